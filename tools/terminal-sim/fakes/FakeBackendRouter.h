#pragma once

#include "terminal-sim/fakes/FakeServer.h"

namespace gs::sim {

// One address for the auth, payloads and terminals fakes: each request goes, by its path, to the
// fake that serves it, which records and answers it as if it had come on its own port.
class FakeBackendRouter final : public FakeServer {
public:
    FakeBackendRouter(quint16 port, FakeServer& auth, FakeServer& payloads, FakeServer& terminals)
        : FakeServer(port), m_auth(auth), m_payloads(payloads), m_terminals(terminals) {}

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    FakeServer& m_auth;
    FakeServer& m_payloads;
    FakeServer& m_terminals;
};

} // namespace gs::sim
