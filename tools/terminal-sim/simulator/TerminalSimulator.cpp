/*
 * Ties the fake services, the scenario player and the broker publisher together into one terminal.
 * A display's registration reaches prepareDisplay through a hook, which creates the display's
 * queue, remembers the display and, unless the scenario plays once, starts the player. In the
 * play-once case a subscription hook starts it instead. The player then calls show for each step,
 * which stamps the context with the terminal id, hands it to the terminals service and publishes
 * it to the queue. The remembered display is shared state: sending depends on it, and a later
 * registration with another queue replaces it.
 */
#include "terminal-sim/simulator/TerminalSimulator.h"

#include "terminal-sim/amqp/QueueEnvelopes.h"
#include "terminal-sim/simulator/PictureLinks.h"
#include "terminal-sim/simulator/Scenario.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace gs::sim {

namespace {

const char* const kPluginTerminalId = "5b8e2c1a-7d4f-4e9b-a6c3-0f1d2e3a4b5c";

Json pluginPayload() {
    return Json{{"connection", {{"terminal_id", kPluginTerminalId}, {"component_name", "pos-plugin"}}},
                {"terminal_info",
                 {{"terminal", {{"id", "pos-terminal-1"}, {"name", "Касса 1"}}},
                  {"terminal_group", {{"id", "hall-1"}, {"name", "Основной зал"}}},
                  {"restaurant",
                   {{"name", "Кофейня «Симулятор»"},
                    {"company_name", "ООО «Пример»"},
                    {"address", "Москва, Примерная улица, 1"}}}}}};
}

// What the terminals service tells a registered display about the broker.
Json rabbitMqConfig(const AmqpSettings& broker) {
    // The port goes out as text, so 5672 becomes "5672".
    return Json{{"user", broker.user},
                {"password", broker.password},
                {"vhost", broker.virtualHost},
                {"host", broker.host},
                {"port", QString::number(broker.port)}};
}

// The publisher talks only when a step changes, which may be later than the broker's heartbeat
// limit; without heartbeats its idle connection stays open.
AmqpSettings withoutHeartbeats(AmqpSettings broker) {
    broker.heartbeat = std::chrono::seconds(0);
    return broker;
}

// The scene's context as this terminal sends it: its own terminal id first.
Json fromThisTerminal(const Json& context) {
    Json stamped{{"terminalId", kPluginTerminalId}};
    for (const auto& [key, value] : context.items()) stamped[key] = value;
    return stamped;
}

} // namespace

// Members are initialised in the order the class declares them, and the player's steps need
// picture addresses, so the picture server has to stay declared before the player. `m_playsOnce`
// comes after the player, which is why `roundPlayed` takes the flag as an argument. The callbacks
// capture `this`, so the object must stay where it was built.
TerminalSimulator::TerminalSimulator(SimulatorOptions options, Report report)
    : m_report(std::move(report)),
      m_player(
          loadSteps(options), [this](const ScenarioStep& step, std::size_t index) { show(step, index); },
          roundPlayed(options.once)),
      m_auth(QStringLiteral("master"), QStringLiteral("guest-screen-app"), options.authPassword),
      m_router(options.port, m_auth, m_payloads, m_terminals), m_publisher(withoutHeartbeats(options.broker)),
      m_connectCode(QString::number(QRandomGenerator::global()->bounded(100000, 1000000))),
      m_pairingPayload(pluginPayload()), m_playsOnce(options.once) {
    // The upper bound of the draw is exclusive, so the code runs from 100000 to 999999 and has six
    // digits with no leading zero.
    m_payloads.addPayload(m_connectCode, Json{{"seconds_left", 600}, {"payload", m_pairingPayload}});
    m_terminals.setRabbitConfig(rabbitMqConfig(options.broker));
    m_terminals.setConnectHook(
        [this](const QString& terminalId, const QString& componentKey) { prepareDisplay(terminalId, componentKey); });
    if (m_playsOnce)
        m_terminals.setSubscribeHook([this] {
            // A subscription that comes before any registration is passed over, because `show`
            // needs a display. Later subscriptions do not replay the round, since the player
            // ignores them.
            if (m_display) m_player.start();
        });
    if (!options.brokerFolder.isEmpty()) m_brokerRestart.emplace(options.brokerScript, options.brokerFolder);
}

// Runs while the player member is being initialised, so it may use only members declared before
// the player.
std::vector<ScenarioStep> TerminalSimulator::loadSteps(const SimulatorOptions& options) const {
    std::vector<ScenarioStep> steps = Scenario::load(options.scenarioPath, DemoPictures::names()).steps;
    for (ScenarioStep& step : steps) {
        step.context = withPictureUrls(step.context, [this](const QString& name) { return pictureUrl(name); });
        // A step time of 200 ms, for example, replaces a step's own 5 seconds.
        if (options.stepTime) step.duration = *options.stepTime;
    }
    return steps;
}

QString TerminalSimulator::pluginTerminalId() const { return QString::fromLatin1(kPluginTerminalId); }

// The queue is created before the display is remembered, so that steps are addressed to a queue
// that exists. If creation fails, the display registered earlier, if any, stays in place and the
// player is not started.
void TerminalSimulator::prepareDisplay(const QString& terminalId, const QString& componentKey) {
    const DisplayAddress display{terminalId, componentKey};
    try {
        // Thrown inside the try block so that a restart under way is reported and passed on like a
        // failed queue creation.
        if (m_brokerRestart && m_brokerRestart->isRunning()) throw std::runtime_error("the broker is restarting");
        m_publisher.createQueue(display.queueName());
    } catch (const std::exception& error) {
        report(QStringLiteral("Display %1 not registered: its queue could not be created: %2")
                   .arg(terminalId, QString::fromUtf8(error.what())));
        // Passed on so that the caller of the hook learns of the failure too.
        throw;
    }
    // Registering again with the same queue adds no second report line; another queue takes over,
    // and the following steps go there.
    if (!m_display || m_display->queueName() != display.queueName()) {
        m_display = display;
        report(QStringLiteral("Display registered: terminal id %1, queue %2").arg(terminalId, display.queueName()));
    }
    // A player already running goes on, so a display that registers during step 3 next receives
    // step 4, not step 1.
    if (!m_playsOnce) m_player.start();
}

// An empty function makes the player go round and round. The step count is read when the round
// ends, because the player is still being built when this function is called.
std::function<void()> TerminalSimulator::roundPlayed(bool once) {
    if (!once) return {};
    return [this] { report(QStringLiteral("Scenario played once: %1 steps").arg(m_player.stepCount())); };
}

// Dereferences `m_display` unchecked: both places that start the player do so with a display set,
// and nothing clears it afterwards.
void TerminalSimulator::show(const ScenarioStep& step, std::size_t index) {
    m_contextOnScreen = fromThisTerminal(step.context);
    m_terminals.setContext(m_contextOnScreen);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The index counts from 0, so the first of three steps reads "Step 1/3". The name is filled in
    // last, so a "%1" inside it is not taken for a placeholder.
    const QString scene = QStringLiteral("Step %1/%2 \"%3\"").arg(index + 1).arg(m_player.stepCount()).arg(step.name);
    publish(QByteArray::fromStdString(contextEnvelope(*m_display, m_contextOnScreen, now).dump()), scene);
    m_lastSentAt = now;
}

// Failures end as report lines, not exceptions, so a step that cannot be sent does not interrupt
// the player's run.
void TerminalSimulator::publish(const QByteArray& body, const QString& what) {
    if (!m_display) return report(what + QStringLiteral(" not sent: no display has registered yet"));
    if (m_brokerRestart && m_brokerRestart->isRunning())
        return report(what + QStringLiteral(" not sent: the broker is restarting"));
    try {
        m_publisher.publish(m_display->queueName(), body);
        report(what + QStringLiteral(" sent to ") + m_display->queueName());
    } catch (const std::exception& error) {
        // The broker may have gone; the next message tries again.
        report(what + QStringLiteral(" not sent: ") + QString::fromUtf8(error.what()));
    }
}

// The data is stored before the check for a display, so an update made before any registration
// still reaches the terminals service. The check is repeated here because building the envelope
// already needs the display.
void TerminalSimulator::updateConfig(const Json& configData) {
    m_terminals.setConfigData(configData);
    const QString what = QStringLiteral("Configuration update");
    if (!m_display) return report(what + QStringLiteral(" not sent: no display has registered yet"));
    publish(QByteArray::fromStdString(configEnvelope(*m_display, configData).dump()), what);
}

void TerminalSimulator::restartBroker() {
    if (!m_brokerRestart) return report(QStringLiteral("Broker restart: not possible, no broker folder was given"));
    // Its connection would not survive the restart; the next message opens a new one.
    m_publisher.close();
    // A false result is reported as a restart already under way. Otherwise the outcome arrives
    // later through the callback, which closes the publisher again so that the next message opens
    // its connection to the restarted broker.
    const bool started = m_brokerRestart->start([this](bool ok, const QString& detail) {
        m_publisher.close();
        report((ok ? QStringLiteral("Broker restarted: ") : QStringLiteral("Broker restart failed: ")) + detail);
    });
    report(started ? QStringLiteral("Broker restart: stopping and starting the broker; steps are not sent meanwhile")
                   : QStringLiteral("Broker restart: already under way"));
}

// The report function is empty by default, and calling an empty std::function throws.
void TerminalSimulator::report(const QString& line) const {
    if (m_report) m_report(line);
}

} // namespace gs::sim
