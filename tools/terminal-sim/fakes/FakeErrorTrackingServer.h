#pragma once

#include "terminal-sim/fakes/FakeServer.h"

namespace gs::sim {

// The error-tracking service's store endpoint for one project; keeps every event it accepts.
class FakeErrorTrackingServer final : public FakeServer {
public:
    explicit FakeErrorTrackingServer(QString projectId = QStringLiteral("42"),
                                     QString publicKey = QStringLiteral("public-key"))
        : m_projectId(std::move(projectId)), m_publicKey(std::move(publicKey)) {}

    // The client key that sends events here.
    QString dsn() const;
    const std::vector<Json>& events() const { return m_events; }

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    QString m_projectId;
    QString m_publicKey;
    std::vector<Json> m_events;
};

} // namespace gs::sim
