/*
 * Checks the guest display's live link against a real RabbitMQ broker: registration, delivery of a
 * context, a missing queue, a replaced client and losses of the broker. SetUpWith or linkUpOn
 * comes first, because it fills the settings and the queue name that later steps use. connect then
 * registers the display, publishContext sends a message as the terminal would, and contextArrives
 * moves virtual time until the display shows it. Three tests use the run's shared broker; the two
 * that stop and start a broker run their own in a temporary folder.
 */
#include "app/services/AmqpService.h"
#include "integration/link/LiveLinkFixture.h"
#include "terminal-sim/fakes/FakeResponse.h"

#include <QTemporaryDir>

namespace gs {
namespace {

class LiveLinkBrokerTest : public test::LiveLinkFixture {};

TEST_F(LiveLinkBrokerTest, RegistrationStartsTheListenerAndAPublishedContextIsShown) {
    SetUpWith(test::TestBroker::shared().settings());
    // SetUpWith builds the queue name from the terminal id, so this must follow it, and it must
    // precede connect because the listener's start fails on a missing queue.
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
    // No queue was created, so the start fails; connect catches the exception and returns it
    // instead of throwing.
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
    // The task is awaited only after the second installClient, so this client finishes connecting
    // when it is no longer the current one.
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

    // Connects the client installed last; the count going from 0 to 1 shows that the callbacks
    // still work after two replacements during a connect.
    test::await(amqp->connect());
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(amqp->channel());
    test::await(amqp->close());
}

TEST_F(LiveLinkBrokerTest, ABrokerRestartEndsInAFullReconnectAndTheNextContextArrives) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
    QTemporaryDir folder;
    test::TestBroker broker(folder.path());
    // An ASSERT inside linkUpOn only leaves that helper, so this wrapper is what ends the test
    // when the link did not come up.
    ASSERT_NO_FATAL_FAILURE(linkUpOn(broker));

    broker.stop();
    // The loss must be noticed before the broker returns; otherwise isBack could hold at once on
    // the old connection's state.
    ASSERT_TRUE(runVirtualTimeUntil([&] { return !rabbit->isConnected(); }));
    broker.start();
    sim::AmqpPublisher(settings).createQueue(queue); // the terminals service recreates it on connect

    // The debounced request and, when the broker was not back in time, its retries.
    ASSERT_TRUE(runVirtualTimeUntil([&] { return isBack(); }));
    EXPECT_TRUE(backend.services.log().contains("полный реконнект успешен"));
    publishContext("AFTER_RESTART");
    EXPECT_TRUE(contextArrives("AFTER_RESTART"));
    broker.stop();
}

TEST_F(LiveLinkBrokerTest, ALossWhileAFullReconnectSubscribesIsRepairedByAnotherRun) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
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
        // std::exchange returns the old value: false on the first pass, so the held answer is
        // queued, and true afterwards, so later registrations get the ordinary one. If createQueue
        // throws, the flag stays false and the next registration queues it.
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

    broker.stop();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return !rabbit->isConnected(); }));
    broker.start();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return logCount(QStringLiteral("шаг[guest_screen_subscribe] старт")) > 0; }));

    // The second loss arrives while the rebuild waits for its subscription answer.
    const qsizetype lossesBefore = losses();
    broker.stop();
    // qWaitFor runs the event loop without advancing virtual time, so the request's time-out comes
    // no nearer here. Afterwards each turn takes at least 40 ms of real time: 4000 ms is at most
    // 100 turns, or 10 virtual seconds at 100 ms a step, against 50 at the default 500.
    ASSERT_TRUE(QTest::qWaitFor([&] { return losses() > lossesBefore; }, kWaitMs));
    // Small virtual steps, so the held answer arrives before the request's own time-out.
    ASSERT_TRUE(
        runVirtualTimeUntil([&] { return !service<ServiceReconnectManager>()->isRunning(); }, Milliseconds(100)));
    EXPECT_FALSE(rabbit->isConnected());
    EXPECT_TRUE(backend.services.log().contains("ошибка полного реконнекта"));
    EXPECT_TRUE(backend.services.log().contains("AMQP-соединение потеряно во время полного реконнекта"));

    broker.start();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return isBack(); }));
    publishContext("AFTER_SECOND_LOSS");
    EXPECT_TRUE(contextArrives("AFTER_SECOND_LOSS"));
    broker.stop();
}

} // namespace
} // namespace gs
