#pragma once

#include "terminal-sim/fakes/FakeAuthServer.h"

namespace gs::sim {

// The terminals service: PUT .../components/<key>/connect registers a component and answers the
// broker settings and terminal configuration; POST .../components/<key>/tasks stores a task and
// answers it done (status 3) with the configured result.
class FakeTerminalsServer final : public FakeServer {
public:
    // With auth, only its newest token is accepted; other requests get 401.
    explicit FakeTerminalsServer(const FakeAuthServer* auth = nullptr);

    void setRabbitConfig(const Json& config) { m_rabbitConfig = config; }
    // The configuration's "data"; null leaves it out.
    void setConfigData(const Json& data) { m_configData = data; }
    // The "result" of answered tasks; null leaves it out.
    void setTaskResult(const Json& result) { m_taskResult = result; }

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    const FakeAuthServer* m_auth;
    Json m_rabbitConfig;
    Json m_configData;
    Json m_taskResult;
    int m_counter = 0;
};

} // namespace gs::sim
