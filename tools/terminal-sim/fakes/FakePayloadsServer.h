#pragma once

#include "terminal-sim/fakes/FakeAuthServer.h"

#include <QHash>

namespace gs::sim {

// The payloads service: GET /api/v1/payload/<code> answers the pairing payload published for it.
class FakePayloadsServer final : public FakeServer {
public:
    // With auth, only its newest token is accepted; other requests get 401.
    explicit FakePayloadsServer(const FakeAuthServer* auth = nullptr) : m_auth(auth) {}

    void addPayload(const QString& code, const Json& rootPayload) { m_payloads.insert(code, rootPayload); }

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    const FakeAuthServer* m_auth;
    QHash<QString, Json> m_payloads;
};

} // namespace gs::sim
