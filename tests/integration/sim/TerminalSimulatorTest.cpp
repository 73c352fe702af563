/*
 * Runs the terminal simulator and approaches it as a display would: get a token, trade the connect
 * code for the pairing payload, register, read the queue, subscribe. The app's own REST clients
 * are pointed at the simulator through Config, and the queues live on the shared test broker.
 * Registration has to come before the queue is looked up, since it creates the queue and, unless
 * the scenario is played once, sends the first scene. Played once, the steps wait for the first
 * subscription instead.
 */
#include "terminal-sim/simulator/TerminalSimulator.h"
#include "app/api/PayloadsRestClient.h"
#include "app/api/TerminalsRestClient.h"
#include "app/models/AppContext.h"
#include "app/services/ServiceAuth.h"
#include "config/ConfigProduct.h"
#include "platform/HttpError.h"
#include "platform/amqp/AmqpClient.h"
#include "support/TestBroker.h"
#include "support/TestServices.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr int kWaitLimitMs = 30000; // a bound against hanging, not a speed requirement

// How the display looks for its queue: passive, so the broker only checks that it exists.
const AmqpQueueOptions kDisplayQueue{.passive = true, .durable = true, .exclusive = false, .autoDelete = true};

const QString kComponentKey = QStringLiteral("guest-screen-app");

sim::SimulatorOptions simulatorOptions(const AmqpSettings& broker) {
    sim::SimulatorOptions options;
    // Port 0 lets the system pick a free port; baseUrl then gives the address to use.
    options.port = 0;
    options.broker = broker;
    options.scenarioPath = QStringLiteral(GS_SIM_SCENARIO_DIR "/order-demo.json");
    return options;
}

// The contexts of the scenario as the simulator sends them.
std::vector<Json> sentContexts(const sim::TerminalSimulator& simulator) {
    std::vector<Json> contexts;
    for (const sim::ScenarioStep& step : simulator.steps()) {
        // The paired terminal's id goes in first and the step's keys are copied after it. They
        // cannot clash, as the loader refuses a step that brings its own terminalId.
        Json context{{"terminalId", simulator.pluginTerminalId()}};
        for (const auto& [key, value] : step.context.items()) context[key] = value;
        contexts.push_back(context);
    }
    return contexts;
}

// The display's REST clients, with its default service-account password, all reach the simulator.
void useSimulator(test::TestServices& services, const sim::TerminalSimulator& simulator) {
    InstallationSettings settings;
    settings.home = services.home();
    settings.logToStderr = false;
    settings.authBaseUrl = simulator.baseUrl();
    settings.payloadsBaseUrl = simulator.baseUrl();
    settings.terminalsBaseUrl = simulator.baseUrl();
    // The Config in place is taken out before the new one goes in. The tests do this before they
    // ask for a client, so the first call already goes to the simulator.
    services.registry().unregister<Config>();
    services.registry().registerSingleton<Config>(std::make_shared<ConfigProduct>(settings));
}

class TerminalSimulatorTest : public ::testing::Test {
protected:
    // The members are built before this body runs, in the order they are declared: the broker
    // settings come first because the simulator takes them.
    TerminalSimulatorTest() { useSimulator(services, simulator); }

    ConnectResponse connect() {
        return test::await(service<TerminalsRestClient>()->sendConnect(kComponentKey, ConnectData{}, displayId));
    }

    // The task goes to the plugin on the paired terminal, while its payload names the display that
    // wants the contexts.
    TaskResponse subscribe(const Connection& plugin) {
        return test::await(service<TerminalsRestClient>()->sendTask(
            plugin.component_name,
            TaskData{QStringLiteral("guest_screen_subscribe"), 60,
                     TaskPayload{displayId, QStringLiteral("Экран"), kComponentKey}},
            true, plugin.terminalId));
    }

    AmqpSettings broker = test::TestBroker::shared().settings();
    sim::TerminalSimulator simulator{simulatorOptions(broker)};
    test::TestServices services{true};
    // New for each test, because the queue name is made from it and the broker is shared; with a
    // fixed id, tests could read each other's messages.
    QString displayId = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(TerminalSimulatorTest, ADisplayPairedByTheCodeRegistersAndItsQueueReceivesTheScenario) {
    test::await(service<ServiceAuth>()->getNewToken(false));
    const RootPayload pairing = test::await(service<PayloadsRestClient>()->getPayload(simulator.connectCode()));
    // The payload has been read into the app's model and is written back here, so equality also
    // shows that no field was lost on the way.
    EXPECT_EQ(pairing.payload.toJson(), simulator.pairingPayload());
    EXPECT_EQ(pairing.payload.connection.terminalId, simulator.pluginTerminalId());

    const ConnectResponse connected = connect();
    EXPECT_EQ(connected.rabbit_mq_config.host, broker.host);
    // The response carries the port as text, the settings as a number.
    EXPECT_EQ(connected.rabbit_mq_config.port, QString::number(broker.port));
    EXPECT_EQ(connected.rabbit_mq_config.vhost, broker.virtualHost);
    EXPECT_EQ(connected.rabbit_mq_config.user, broker.user);
    EXPECT_EQ(connected.rabbit_mq_config.password, broker.password);
    const QString queue = displayId + QStringLiteral("-guest-screen-app");
    // Set once a registration has worked; the last test shows it empty after a failed one.
    ASSERT_TRUE(simulator.display());
    EXPECT_EQ(simulator.display()->queueName(), queue);

    // The display's own way in: the queue must already exist.
    auto client = AmqpClient::create(broker);
    auto channel = test::await(client->openChannel());
    test::await(channel->declareQueue(queue, kDisplayQueue));
    auto consumer = test::await(channel->consume(queue, queue));
    std::vector<AmqpMessage> messages;
    consumer->listen([&](const AmqpMessage& message) { messages.push_back(message); }, [] {}, [](const AmqpError&) {});
    // The probe lines up behind what registration has already sent. The queue hands messages out
    // in order, so once the probe is here the first scene is too, and it is the first element of
    // messages.
    sim::AmqpPublisher(broker).publish(queue, QByteArray("probe"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::any_of(messages.begin(), messages.end(),
                               [](const auto& m) { return m.text() == QStringLiteral("probe"); });
        },
        kWaitLimitMs));

    // The first scene was sent at registration, addressed to the display, from the paired terminal.
    const Json first = messages.front().json();
    EXPECT_EQ(first["method"], "create_task");
    const Json& task = first["data"];
    EXPECT_EQ(task["method"], "gs_update_context");
    EXPECT_EQ(task["terminal_id"], displayId.toStdString());
    EXPECT_EQ(task["component_key"], kComponentKey.toStdString());
    EXPECT_TRUE(task["created_at"].is_string());
    EXPECT_EQ(task["payload"], sentContexts(simulator).front());
    EXPECT_EQ(AppContext::fromJson(task["payload"]).terminalId, pairing.payload.connection.terminalId);
    // Ends the deliveries before messages, which the handler fills by reference, goes out of
    // scope.
    test::await(client->close());
}

TEST_F(TerminalSimulatorTest, TheSubscriptionIsDoneAndCarriesTheContextOnScreen) {
    test::await(service<ServiceAuth>()->getNewToken(false));
    const Connection plugin = PayloadData::fromJson(simulator.pairingPayload()).connection;

    const TaskResponse beforeRegistration = subscribe(plugin);
    // The task is done even with no display registered; the missing result is what tells this case
    // from the one below.
    EXPECT_EQ(beforeRegistration.status, 3);
    EXPECT_FALSE(beforeRegistration.result) << "no scene is on screen before a display registers";

    connect();
    const TaskResponse subscribed = subscribe(plugin);
    EXPECT_EQ(subscribed.status, 3);
    EXPECT_EQ(subscribed.method, "guest_screen_subscribe");
    ASSERT_TRUE(subscribed.result);
    const std::vector<Json> scenes = sentContexts(simulator);
    // The scenario goes on in real time, so the scene on screen may no longer be the first. It is
    // enough that it equals one of those the simulator sends.
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), *subscribed.result), scenes.end()) << subscribed.result->dump();
    EXPECT_EQ(AppContext::fromJson(*subscribed.result).terminalId, plugin.terminalId);
}

TEST_F(TerminalSimulatorTest, EveryPictureTheScenarioNamesIsServedAsAPicture) {
    QStringList urls;
    for (const Json& context : sentContexts(simulator)) {
        const AppContext read = AppContext::fromJson(context);
        urls << read.greetingPromoImages;
        for (const Promotion& promotion : read.order->loyalty.promotions) urls << promotion.imageUrl;
        for (const Recommendation& dish : read.order->loyalty.recommendations) urls << dish.imageUrl;
        if (read.order->client) urls << read.order->client->imageUrl;
    }
    // Scenes share pictures, so each address is fetched once. The lower bound keeps the loop from
    // passing with little or nothing to fetch.
    urls.removeDuplicates();
    ASSERT_GE(urls.size(), 10);
    QNetworkAccessManager network;
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        // By now the picture names from the scenario file must have become http addresses on this
        // machine.
        ASSERT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:")));
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        ASSERT_TRUE(finished.wait(kWaitLimitMs));
        // The format is given, so bytes that are not a PNG read as a null image.
        const QImage picture = QImage::fromData(reply->readAll(), "PNG");
        EXPECT_FALSE(picture.isNull());
        EXPECT_GE(picture.width(), 200);
        reply->deleteLater();
    }
}

TEST(TerminalSimulator, PlayedOnceTheScenarioStartsAtTheFirstSubscriptionAndEndsWithOneLineAfterItsLastStep) {
    sim::SimulatorOptions options = simulatorOptions(test::TestBroker::shared().settings());
    options.once = true;
    // At 100 ms a step even a hundred steps take ten seconds, well inside the wait limit.
    options.stepTime = std::chrono::milliseconds(100);
    // Declared before the simulator, whose callback writes to it, so that it is destroyed after
    // it.
    QStringList reported;
    sim::TerminalSimulator simulator(options, [&](const QString& line) { reported << line; });
    test::TestServices services(true);
    useSimulator(services, simulator);
    test::await(service<ServiceAuth>()->getNewToken(false));
    const QString displayId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    test::await(service<TerminalsRestClient>()->sendConnect(kComponentKey, ConnectData{}, displayId));
    EXPECT_EQ(reported.filter(QStringLiteral("Step ")), QStringList()) << "a step before the display listens";

    // The display listens by the time it subscribes; the first step reaches it by the queue alone.
    const Connection plugin = PayloadData::fromJson(simulator.pairingPayload()).connection;
    const TaskData subscription{QStringLiteral("guest_screen_subscribe"), 60,
                                TaskPayload{displayId, QStringLiteral("Экран"), kComponentKey}};
    const TaskResponse first = test::await(
        service<TerminalsRestClient>()->sendTask(plugin.component_name, subscription, true, plugin.terminalId));
    EXPECT_FALSE(first.result);

    const QString end = QStringLiteral("Scenario played once: %1 steps").arg(simulator.steps().size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported.contains(end); }, kWaitLimitMs))
        << reported.join('\n').toStdString();
    // The lines expected for the steps, in order. The filter below heeds case, so the closing
    // line, which has a small "steps", is not among them.
    QStringList sent;
    // The step's name and the display's id go in with one arg call, so a percent sign and digit in
    // a name are not taken for a place to fill.
    for (std::size_t i = 0; i < simulator.steps().size(); ++i)
        sent << QStringLiteral("Step %1/%2 \"%3\" sent to %4-guest-screen-app")
                    .arg(i + 1)
                    .arg(simulator.steps().size())
                    .arg(simulator.steps()[i].name, displayId);
    EXPECT_EQ(reported.filter(QStringLiteral("Step ")), sent);
    EXPECT_EQ(reported.last(), end);
}

TEST(TerminalSimulator, ARegistrationWhoseQueueCannotBeCreatedFailsAndSendsNothing) {
    AmqpSettings refused = test::TestBroker::shared().settings();
    // Changes a copy of the shared settings, so the simulator's login is refused while other users
    // of the broker are not affected.
    refused.password += QStringLiteral("-wrong");
    QStringList reported;
    sim::TerminalSimulator simulator(simulatorOptions(refused), [&](const QString& line) { reported << line; });
    test::TestServices services(true);
    useSimulator(services, simulator);
    test::await(service<ServiceAuth>()->getNewToken(false));

    try {
        test::await(
            service<TerminalsRestClient>()->sendConnect(kComponentKey, ConnectData{}, QStringLiteral("display-1")));
        FAIL() << "the registration succeeded without a queue";
    } catch (const HttpError& error) {
        ASSERT_TRUE(error.response());
        // The display learns of the broker's refusal as HTTP 503, instead of getting settings for
        // a queue that does not exist.
        EXPECT_EQ(error.response()->statusCode, 503);
    }
    EXPECT_FALSE(simulator.display());
    // One line in total means that no step was reported as sent. It ends with the reason for the
    // failure, so only its start is compared.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(
        reported[0].startsWith(QStringLiteral("Display display-1 not registered: its queue could not be created: ")));
}

} // namespace
} // namespace gs
