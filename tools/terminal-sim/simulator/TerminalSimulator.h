#pragma once

#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/DisplayAddress.h"
#include "terminal-sim/fakes/FakeAuthServer.h"
#include "terminal-sim/fakes/FakeBackendRouter.h"
#include "terminal-sim/fakes/FakePayloadsServer.h"
#include "terminal-sim/fakes/FakeTerminalsServer.h"
#include "terminal-sim/simulator/ScenarioPlayer.h"
#include "terminal-sim/simulator/SimulatorOptions.h"

#include <functional>
#include <optional>

namespace gs::sim {

// A POS terminal with its plugin, as a display sees it: the auth, payloads and terminals services
// on one loopback address, a connect code resolving to the pairing payload, and, once a display has
// registered, a scenario played into that display's queue.
class TerminalSimulator {
public:
    // Receives one line for each thing that happens (a display registered, a step sent or not).
    using Report = std::function<void(const QString& line)>;

    // Throws std::runtime_error when the scenario cannot be read or the port cannot be taken.
    explicit TerminalSimulator(SimulatorOptions options, Report report = {});

    QString baseUrl() const { return m_router.baseUrl(); }
    QString connectCode() const { return m_connectCode; }
    // The plugin's pairing payload (connection and terminal information), as the display takes it
    // on its command line.
    const Json& pairingPayload() const { return m_pairingPayload; }
    // The plugin's terminal id, which every context of the scenario carries.
    QString pluginTerminalId() const;
    // The display registered last, if any.
    const std::optional<DisplayAddress>& display() const { return m_display; }

private:
    void prepareDisplay(const QString& terminalId, const QString& componentKey);
    void show(const ScenarioStep& step, std::size_t index);
    void report(const QString& line) const;

    Report m_report;
    ScenarioPlayer m_player;
    FakeAuthServer m_auth;
    FakePayloadsServer m_payloads{&m_auth};
    FakeTerminalsServer m_terminals{&m_auth};
    FakeBackendRouter m_router;
    AmqpPublisher m_publisher;
    QString m_connectCode;
    Json m_pairingPayload;
    std::optional<DisplayAddress> m_display;
};

} // namespace gs::sim
