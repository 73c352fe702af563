#pragma once

#include "terminal-sim/fakes/FakeRequest.h"
#include "terminal-sim/fakes/FakeResponse.h"

#include <QAbstractHttpServer>

#include <deque>
#include <vector>

namespace gs::sim {

// A fake backend on 127.0.0.1, at a free port unless given one. It records every request and
// answers with the scripted responses first, in order, then with the service's own behaviour.
class FakeServer : public QAbstractHttpServer {
public:
    explicit FakeServer(quint16 port = 0);

    quint16 port() const { return m_port; }
    QString baseUrl() const;

    void script(FakeResponse response) { m_script.push_back(std::move(response)); }
    // How long the service's own answers wait.
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    const std::vector<FakeRequest>& requests() const { return m_requests; }

    // Records the request and decides the answer, as for a request received on this server's port.
    FakeResponse respond(const FakeRequest& request);

protected:
    virtual FakeResponse answer(const FakeRequest& request) = 0;

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    quint16 m_port = 0;
    std::chrono::milliseconds m_delay{0};
    std::deque<FakeResponse> m_script;
    std::vector<FakeRequest> m_requests;
};

} // namespace gs::sim
