#include "app/services/AmqpService.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceReconnectManager.h"
#include "app/services/ServiceTerminals.h"
#include "support/TestBroker.h"
#include "support/backend/Backend.h"
#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"
#include "terminal-sim/fakes/FakeResponse.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr int kWaitMs = 30000;
const QString kPlugin = QStringLiteral("plugin-terminal");

// The display against a real broker: registration through the loopback terminals fake, the
// listener's own timers in virtual time.
class LiveLinkBrokerTest : public ::testing::Test {
protected:
    void SetUpWith(const AmqpSettings& broker) {
        settings = broker;
        backend.signIn();
        service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload(kPlugin)));
        terminals->init();
        backend.terminals.setRabbitConfig(Json{{"user", settings.user},
                                               {"password", settings.password},
                                               {"vhost", settings.virtualHost},
                                               {"host", settings.host},
                                               {"port", QString::number(settings.port)}});
        queue = terminals->terminalId() + QStringLiteral("-guest-screen-app");
    }

    // The link up on a broker of the test's own, which the test may stop and start.
    void linkUpOn(test::TestBroker& broker) {
        broker.start();
        SetUpWith(broker.settings());
        sim::AmqpPublisher(settings).createQueue(queue);
        ASSERT_FALSE(connect());
    }

    void TearDown() override {
        service<ServiceReconnectManager>()->onDispose();
        test::await(rabbit->onDispose());
    }

    // Runs registration to its end, moving virtual time for the listener's 2-second queue delay.
    std::exception_ptr connect() {
        bool done = false;
        std::exception_ptr failure;
        auto run = [](std::shared_ptr<ServiceTerminals> terminals, bool& done,
                      std::exception_ptr& failure) -> QCoro::Task<void> {
            try {
                auto connecting = terminals->sendConnect(false);
                co_await std::move(connecting);
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
        };
        run(terminals, done, failure);
        runVirtualTimeUntil([&] { return done; });
        return failure;
    }

    // Lets real I/O and virtual timers both move until the condition holds.
    bool runVirtualTimeUntil(const std::function<bool()>& condition, Milliseconds step = Milliseconds(500)) {
        for (int turn = 0; turn < kWaitMs / 50 && !condition(); ++turn) {
            QTest::qWait(40);
            backend.services.advance(step);
        }
        return condition();
    }

    qsizetype logCount(const QString& text) { return backend.services.log().lines.filter(text).size(); }

    void publishContext(const QString& screen) {
        sim::AmqpPublisher(settings).publish(
            queue,
            sim::contextEnvelope(sim::DisplayAddress{terminals->terminalId(), QStringLiteral("guest-screen-app")},
                                 Json{{"terminalId", kPlugin}, {"currentIikoScreen", screen}}, std::nullopt));
    }

    // A delivered context is applied on the listener's next turn, which runs in virtual time.
    bool contextArrives(const QString& screen) {
        return runVirtualTimeUntil(
            [&] {
                auto context = service<ServiceAppContext>()->context();
                return context && context->currentIikoScreen == screen;
            },
            ServiceRabbit::kContextSpacing);
    }

    test::Backend backend;
    std::shared_ptr<ServiceTerminals> terminals = service<ServiceTerminals>();
    std::shared_ptr<ServiceRabbit> rabbit = service<ServiceRabbit>();
    AmqpSettings settings;
    QString queue;
};

TEST_F(LiveLinkBrokerTest, RegistrationStartsTheListenerAndAPublishedContextIsShown) {
    SetUpWith(test::TestBroker::shared().settings());
    sim::AmqpPublisher(settings).createQueue(queue);

    EXPECT_FALSE(connect());
    EXPECT_TRUE(rabbit->isConnected());
    EXPECT_TRUE(backend.services.log().contains("onConsumer Channel "));
    EXPECT_TRUE(backend.services.log().contains(" queue " + queue));

    publishContext("ORDER");
    EXPECT_TRUE(contextArrives("ORDER"));
}

TEST_F(LiveLinkBrokerTest, AMissingQueueFailsTheStartAndAsksForAFullReconnect) {
    SetUpWith(test::TestBroker::shared().settings());
    const std::exception_ptr failure = connect();
    ASSERT_TRUE(failure);
    EXPECT_FALSE(rabbit->isConnected());
    EXPECT_TRUE(backend.services.log().contains(
        "[E] [ServiceRabbit.onConnected] Ошибка declare/consume очереди queue[" + queue + "]"));
    EXPECT_TRUE(backend.services.log().contains(
        "ServiceReconnectManager[rabbit_queue_setup_error]: запрос полного реконнекта"));
}

TEST_F(LiveLinkBrokerTest, ALateChannelOfAReplacedClientIsClosedAndItsErrorsIgnored) {
    SetUpWith(test::TestBroker::shared().settings());
    auto amqp = std::make_shared<AmqpService>();
    int connected = 0, errors = 0;
    amqp->setCallbacks([&] { ++connected; }, [] {}, [&](std::exception_ptr) { ++errors; });

    // The first client reaches the broker only after a newer client replaced it.
    amqp->installClient(settings);
    auto late = amqp->connect();
    amqp->installClient(settings);
    test::await(std::move(late));
    EXPECT_EQ(connected, 0);
    EXPECT_FALSE(amqp->channel());

    // A replaced client that cannot connect: its failure reaches its caller, not the callbacks.
    AmqpSettings unreachable = settings;
    unreachable.port = 1;
    unreachable.maxConnectionAttempts = 1;
    amqp->installClient(unreachable);
    auto failing = amqp->connect();
    amqp->installClient(settings);
    EXPECT_THROW(test::await(std::move(failing)), AmqpError);
    EXPECT_EQ(errors, 0);

    test::await(amqp->connect());
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(amqp->channel());
    test::await(amqp->close());
}

TEST_F(LiveLinkBrokerTest, ABrokerRestartEndsInAFullReconnectAndTheNextContextArrives) {
    QTemporaryDir folder;
    test::TestBroker broker(folder.path());
    ASSERT_NO_FATAL_FAILURE(linkUpOn(broker));

    broker.stop();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return !rabbit->isConnected(); }));
    broker.start();
    sim::AmqpPublisher(settings).createQueue(queue); // the terminals service recreates it on connect

    // The debounced request and, when the broker was not back in time, its retries.
    ASSERT_TRUE(
        runVirtualTimeUntil([&] { return rabbit->isConnected() && !service<ServiceReconnectManager>()->isRunning(); }));
    EXPECT_TRUE(backend.services.log().contains("полный реконнект успешен"));
    publishContext("AFTER_RESTART");
    EXPECT_TRUE(contextArrives("AFTER_RESTART"));
    broker.stop();
}

TEST_F(LiveLinkBrokerTest, ALossWhileAFullReconnectSubscribesIsRepairedByAnotherRun) {
    QTemporaryDir folder;
    test::TestBroker broker(folder.path());
    ASSERT_NO_FATAL_FAILURE(linkUpOn(broker));

    // Registration recreates the queue, as the terminals service does; the first one of the
    // rebuild also holds back the subscription answer that follows it.
    constexpr std::chrono::milliseconds kHeldAnswer{4000};
    bool holding = false;
    AmqpSettings oneAttempt = settings; // a stopped broker fails the registration at once
    oneAttempt.maxConnectionAttempts = 1;
    backend.terminals.setConnectHook([&](const QString& terminalId, const QString&) {
        sim::AmqpPublisher(oneAttempt).createQueue(queue);
        if (std::exchange(holding, true)) return;
        backend.terminals.script(sim::FakeResponse::json(200,
                                                         Json{{"id", "task-held"},
                                                              {"terminal_id", terminalId},
                                                              {"component_key", "guest-screen-app"},
                                                              {"relative_expiration", 60},
                                                              {"method", "guest_screen_subscribe"},
                                                              {"payload", Json::object()},
                                                              {"status", 3},
                                                              {"created_at", "2024-03-05T10:00:00.000Z"},
                                                              {"updated_at", "2024-03-05T10:00:00.000Z"}},
                                                         kHeldAnswer));
    });
    const auto losses = [&] {
        return logCount(QStringLiteral("Ошибка потока Rabbit consumer queue[")) +
               logCount(QStringLiteral("Rabbit consumer завершен queue["));
    };

    broker.stop();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return !rabbit->isConnected(); }));
    broker.start();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return logCount(QStringLiteral("шаг[guest_screen_subscribe] старт")) > 0; }));

    // The second loss arrives while the rebuild waits for its subscription answer.
    const qsizetype lossesBefore = losses();
    broker.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return losses() > lossesBefore; }, kWaitMs));
    // Small virtual steps, so the held answer arrives before the request's own time-out.
    ASSERT_TRUE(
        runVirtualTimeUntil([&] { return !service<ServiceReconnectManager>()->isRunning(); }, Milliseconds(100)));
    EXPECT_FALSE(rabbit->isConnected());
    EXPECT_TRUE(backend.services.log().contains("ошибка полного реконнекта"));
    EXPECT_TRUE(backend.services.log().contains("AMQP-соединение потеряно во время полного реконнекта"));

    broker.start();
    ASSERT_TRUE(
        runVirtualTimeUntil([&] { return rabbit->isConnected() && !service<ServiceReconnectManager>()->isRunning(); }));
    publishContext("AFTER_SECOND_LOSS");
    EXPECT_TRUE(contextArrives("AFTER_SECOND_LOSS"));
    broker.stop();
}

} // namespace
} // namespace gs
