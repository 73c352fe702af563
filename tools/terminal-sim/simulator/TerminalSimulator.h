#pragma once

#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/DisplayAddress.h"
#include "terminal-sim/fakes/FakeAuthServer.h"
#include "terminal-sim/fakes/FakeBackendRouter.h"
#include "terminal-sim/fakes/FakePayloadsServer.h"
#include "terminal-sim/fakes/FakePictureServer.h"
#include "terminal-sim/fakes/FakeTerminalsServer.h"
#include "terminal-sim/simulator/BrokerRestart.h"
#include "terminal-sim/simulator/DemoPictures.h"
#include "terminal-sim/simulator/ScenarioPlayer.h"
#include "terminal-sim/simulator/SimulatorOptions.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace gs::sim {

// A POS terminal with its plugin, as a display sees it: the auth, payloads and terminals services
// on one loopback address, a connect code resolving to the pairing payload, the scenario's pictures
// on another, and, once a display has registered (subscribed, when the scenario plays once), a
// scenario played into that display's queue.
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
    // The scenario's steps as they are sent: pictures named by their addresses, without a terminal id.
    const std::vector<ScenarioStep>& steps() const { return m_player.steps(); }
    QString pictureUrl(const QString& name) const { return m_pictureServer.url(DemoPictures::fileName(name)); }

    // The context of the step on screen, with this terminal's id; null before a display registered.
    const Json& contextOnScreen() const { return m_contextOnScreen; }
    // When the step on screen was sent.
    std::optional<QDateTime> lastSentAt() const { return m_lastSentAt; }

    // Puts a message on the registered display's queue and reports it as `what`, sent or not.
    void publish(const QByteArray& body, const QString& what);
    // The terminal's new configuration data: answered to registrations from now on and sent to the display.
    void updateConfig(const Json& configData);
    // Restarts the broker in the background; steps are not sent meanwhile.
    void restartBroker();
    void report(const QString& line) const;

private:
    std::vector<ScenarioStep> loadSteps(const SimulatorOptions& options) const;
    void prepareDisplay(const QString& terminalId, const QString& componentKey);
    // What the player calls after its one round, when it plays only one.
    std::function<void()> roundPlayed(bool once);
    void show(const ScenarioStep& step, std::size_t index);

    Report m_report;
    DemoPictures m_pictures;
    FakePictureServer m_pictureServer{m_pictures.folder()};
    ScenarioPlayer m_player;
    FakeAuthServer m_auth;
    FakePayloadsServer m_payloads{&m_auth};
    FakeTerminalsServer m_terminals{&m_auth};
    FakeBackendRouter m_router;
    AmqpPublisher m_publisher;
    std::optional<BrokerRestart> m_brokerRestart;
    QString m_connectCode;
    Json m_pairingPayload;
    bool m_playsOnce;
    std::optional<DisplayAddress> m_display;
    Json m_contextOnScreen;
    std::optional<QDateTime> m_lastSentAt;
};

} // namespace gs::sim
