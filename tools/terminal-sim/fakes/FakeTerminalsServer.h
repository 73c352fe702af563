#pragma once

#include "terminal-sim/fakes/FakeAuthServer.h"

#include <functional>

namespace gs::sim {

// The terminals service: PUT .../components/<key>/connect registers a component and answers the
// broker settings and terminal configuration; POST .../components/<key>/tasks stores a task and
// answers it done (status 3) with the configured result, a subscription with the current context.
class FakeTerminalsServer final : public FakeServer {
public:
    // Prepares what a registered display needs before the answer, as the real service creates the
    // display's queue "<terminalId>-<componentKey>" on the broker. Throwing fails the registration.
    using ConnectHook = std::function<void(const QString& terminalId, const QString& componentKey)>;
    // Told of each subscription once its answer is made, so a context set from here on comes with the
    // next answer, not this one.
    using SubscribeHook = std::function<void()>;

    // With auth, only its newest token is accepted; other requests get 401.
    explicit FakeTerminalsServer(const FakeAuthServer* auth = nullptr);

    void setRabbitConfig(const Json& config) { m_rabbitConfig = config; }
    // The configuration's "data"; null leaves it out.
    void setConfigData(const Json& data) { m_configData = data; }
    // The "result" of answered tasks; null leaves it out.
    void setTaskResult(const Json& result) { m_taskResult = result; }
    // The terminal's current context, the "result" of a subscription task ("guest_screen_subscribe");
    // null answers a subscription like any other task.
    void setContext(const Json& context) { m_context = context; }
    void setConnectHook(ConnectHook hook) { m_connectHook = std::move(hook); }
    void setSubscribeHook(SubscribeHook hook) { m_subscribeHook = std::move(hook); }

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    const FakeAuthServer* m_auth;
    Json m_rabbitConfig;
    Json m_configData;
    Json m_taskResult;
    Json m_context;
    ConnectHook m_connectHook;
    SubscribeHook m_subscribeHook;
    int m_counter = 0;
};

} // namespace gs::sim
