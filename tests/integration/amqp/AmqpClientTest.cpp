/*
 * Runs the AMQP client against a live broker and checks what a caller gets from it: messages, an
 * error thrown out of an awaited request, or a report to a listener. A separate publisher creates
 * the queues and fills them, and has to do so first, because the client declares its queues
 * passively and a missing one fails. Callbacks reach a Recorder while the test thread runs its
 * event loop, so the tests wait with qWaitFor rather than block. One fixture shares a broker with
 * other tests; the second owns one that it can freeze and stop. Clients are closed before a test
 * ends, since their callbacks write into the Recorder.
 */
#include "platform/amqp/AmqpClient.h"
#include "support/RefusingPort.h"
#include "support/TestBroker.h"
#include "support/TestServices.h"
#include "terminal-sim/amqp/AmqpPublisher.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gs {
namespace {

using namespace std::chrono_literals;

constexpr int kWaitLimitMs = 30000; // a bound against hanging, not a speed requirement

// The flags the display declares its queue with; passive, so the broker only checks it exists.
const AmqpQueueOptions kDisplayQueue{.passive = true, .durable = true, .exclusive = false, .autoDelete = true};

// A new name on each call keeps tests that share a broker from reading each other's messages.
QString uniqueQueue() { return QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A loopback port that never completes a TCP handshake: its one-place accept queue is full and nothing
// accepts, so the system drops further connection requests, as a host behind a silent firewall does.
class SilentPort {
public:
    // The backlog has to be set before listen(), which hands it to the system; set later, it would
    // not shape this listener's queue.
    SilentPort() {
        m_listener.setListenBacklogSize(0);
        m_listener.setMaxPendingConnections(0);
        m_listener.listen(QHostAddress::LocalHost);
        m_listener.pauseAccepting();
        // connectToHost only starts a connection and returns at once. The handshakes proceed while
        // the wait below runs the event loop.
        for (QTcpSocket& filler : m_fillers) filler.connectToHost(QHostAddress::LocalHost, m_listener.serverPort());
        QTest::qWait(200); // the fillers' handshakes settle in the queue
    }
    int port() const { return m_listener.serverPort(); }

private:
    QTcpServer m_listener;
    // Three connections for one place, so that the queue is full before a test uses the port. As
    // members they hold their places for as long as the port object lives.
    QTcpSocket m_fillers[3];
};

// Awaits the task and turns a thrown AmqpError into a value, so that a test can examine its kind
// and reply code. An empty result means the task completed, and its own result is dropped. An
// exception of another type passes through and fails the test.
template <typename T> std::optional<AmqpError> failureOf(QCoro::Task<T>&& task) {
    try {
        test::await(std::move(task));
    } catch (const AmqpError& error) {
        return error;
    }
    return std::nullopt;
}

// What a client and its consumer reported, in the order it arrived.
struct Recorder {
    // Errors of the client as a whole. A failed request does not belong here: it is thrown to
    // whoever awaits it, and several tests check that this list stays empty.
    std::vector<AmqpError> clientErrors;
    std::vector<AmqpMessage> messages;
    // Together with streamError this tells how a consumer ended: done for an orderly end such as a
    // deleted queue or a close, streamError for a lost connection.
    bool done = false;
    std::optional<AmqpError> streamError;

    // The callback captures this, so the recorder must neither move nor go away while the client
    // can still report. The same holds for listen().
    void watch(AmqpClient& client) {
        client.setErrorListener([this](const AmqpError& error) { clientErrors.push_back(error); });
    }
    void listen(AmqpConsumer& consumer) {
        consumer.listen([this](const AmqpMessage& message) { messages.push_back(message); }, [this] { done = true; },
                        [this](const AmqpError& error) { streamError = error; });
    }
};

class AmqpClientTest : public ::testing::Test {
protected:
    AmqpSettings settings = test::TestBroker::shared().settings();
    // Built from settings, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    sim::AmqpPublisher publisher{settings};
    Recorder recorder;

    // The error listener is set before the first request, so an error during connecting would be
    // recorded too. A refused login or an unreachable port shows up only when openChannel is
    // awaited.
    std::shared_ptr<AmqpClient> newClient(const AmqpSettings& with) {
        auto client = AmqpClient::create(with);
        recorder.watch(*client);
        return client;
    }

    // Opens a channel, checks that the queue exists and starts consuming, with the queue's name
    // also serving as the consumer tag. Several tests ignore the returned consumer and the channel
    // handle ends here, yet messages must keep arriving, so delivery may not depend on the caller
    // holding either.
    std::shared_ptr<AmqpConsumer> consume(AmqpClient& client, const QString& queue) {
        auto channel = test::await(client.openChannel());
        test::await(channel->declareQueue(queue, kDisplayQueue));
        auto consumer = test::await(channel->consume(queue, queue));
        recorder.listen(*consumer);
        return consumer;
    }
};

// Sends a plain text, a JSON object and an empty body, the first of them before there is a
// consumer, and expects them in the order of publishing.
TEST_F(AmqpClientTest, ConsumesWhatIsPublishedToAnExistingQueue) {
    const QString queue = uniqueQueue();
    publisher.createQueue(queue);
    publisher.publish(queue, QByteArray("before the consumer")); // waits in the queue
    auto client = newClient(settings);
    consume(*client, queue);
    publisher.publish(queue, Json{{"method", "update_config"}});
    publisher.publish(queue, QByteArray());

    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.messages.size() == 3; }, kWaitLimitMs));
    EXPECT_EQ(recorder.messages[0].text(), QStringLiteral("before the consumer"));
    EXPECT_EQ(recorder.messages[1].json(), (Json{{"method", "update_config"}}));
    // An empty body reads as an empty object, whereas the plain text of the first message makes
    // json() throw.
    EXPECT_EQ(recorder.messages[2].json(), Json::object());
    EXPECT_THROW(recorder.messages[0].json(), JsonError);
    EXPECT_EQ(recorder.messages[1].consumerTag, queue);
    EXPECT_EQ(recorder.messages[1].routingKey, queue);
    EXPECT_TRUE(recorder.clientErrors.empty());
    test::await(client->close());
}

// The passive declare names a queue nobody created, so the broker answers 404 and closes the
// channel. The error must reach the awaiting caller, and the connection must stay usable.
TEST_F(AmqpClientTest, AMissingQueueFailsWithQueueNotFoundAndClosesOnlyThatChannel) {
    auto client = newClient(settings);
    auto channel = test::await(client->openChannel());
    const auto error = failureOf(channel->declareQueue(uniqueQueue(), kDisplayQueue));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), AmqpErrorKind::QueueNotFound);
    EXPECT_EQ(error->replyCode(), 404);
    EXPECT_TRUE(error->countsAsDisconnect());
    EXPECT_FALSE(channel->isOpen());
    // A request on the closed channel fails with Closed, not with a second QueueNotFound, so
    // callers can tell a dead channel from a missing queue.
    EXPECT_EQ(failureOf(channel->consume(QStringLiteral("any"), QStringLiteral("any")))->kind(), AmqpErrorKind::Closed);

    // The connection lives on: another channel works.
    const QString queue = uniqueQueue();
    publisher.createQueue(queue);
    auto another = test::await(client->openChannel());
    // The closed channel is still held here, and the new one must not take over its number.
    EXPECT_NE(another->number(), channel->number());
    EXPECT_FALSE(failureOf(another->declareQueue(queue, kDisplayQueue)));
    EXPECT_TRUE(recorder.clientErrors.empty()) << "a failed operation is not a client error";
    test::await(client->close());
}

// Two cases are refused by the broker during login and carry its reply code. The other two never
// get a connection, so their reply code is 0 and the text tells how many attempts were made.
TEST_F(AmqpClientTest, FailuresToConnectAreToldApartAndOnlyFailTheRequest) {
    const test::RefusingPort refusing;
    const int nothingListens = refusing.port();
    // Has to live through the whole loop, because its waiting connections are what keeps the port
    // silent.
    const SilentPort silent;

    struct Case {
        const char* name;
        // Changes a copy of the fixture's settings, so one case's values do not leak into the
        // next.
        std::function<void(AmqpSettings&)> change;
        AmqpErrorKind kind;
        int replyCode;
    };
    const std::vector<Case> cases{
        {"wrong password", [](AmqpSettings& s) { s.password += QStringLiteral("x"); }, AmqpErrorKind::LoginRefused,
         403},
        {"unknown virtual host", [](AmqpSettings& s) { s.virtualHost = QStringLiteral("nowhere"); },
         AmqpErrorKind::LoginRefused, 530},
        {"nothing listens",
         [&](AmqpSettings& s) {
             s.port = nothingListens;
             // Two attempts are enough to show that the client retries, and the check for "after 2
             // attempts" below depends on this number.
             s.maxConnectionAttempts = 2;
             s.reconnectWait = 100ms;
         },
         AmqpErrorKind::ConnectionFailed, 0},
        {"a silent address",
         [&](AmqpSettings& s) {
             s.port = silent.port();
             s.maxConnectionAttempts = 2;
             // A silent port gives no refusal to react to, so only this limit ends an attempt. Two
             // attempts of 300 ms and a wait of 100 ms keep the case under about a second.
             s.attemptTimeout = 300ms;
             s.reconnectWait = 100ms;
         },
         AmqpErrorKind::ConnectionFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AmqpSettings changed = settings;
        c.change(changed);
        auto client = newClient(changed);
        const auto error = failureOf(client->openChannel());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), c.kind) << error->what();
        if (c.kind == AmqpErrorKind::ConnectionFailed) {
            EXPECT_THAT(error->what(), testing::HasSubstr("after 2 attempts"));
        }
        EXPECT_EQ(error->replyCode(), c.replyCode);
        EXPECT_TRUE(error->countsAsDisconnect());
        // Closing must also complete for a client that never got a connection.
        test::await(client->close());
    }
    EXPECT_TRUE(recorder.clientErrors.empty());
}

TEST_F(AmqpClientTest, AnIdleConnectionOutlivesManyHeartbeatPeriods) {
    // The broker drops a connection after two silent heartbeat periods; the worker must keep
    // talking while nothing happens.
    AmqpSettings quick = settings;
    // With a one-second period the five idle seconds below span five periods, well past the two
    // after which the broker would drop a silent client.
    quick.heartbeat = 1s;
    const QString queue = uniqueQueue();
    publisher.createQueue(queue);
    auto client = newClient(quick);
    consume(*client, queue);

    QTest::qWait(5000);
    publisher.publish(queue, QByteArray("still here"));
    // Also stops on a stream error, so a dropped connection fails the test at once and not after
    // the full wait limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.messages.size() == 1 || recorder.streamError; }, kWaitLimitMs));
    EXPECT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.clientErrors.empty());
    test::await(client->close());
}

// The broker ends the consumer from its side here. That counts as an orderly end, so done is
// called and neither error path is used.
TEST_F(AmqpClientTest, ADeletedQueueEndsItsConsumerWithDone) {
    const QString queue = uniqueQueue();
    publisher.createQueue(queue);
    auto client = newClient(settings);
    auto consumer = consume(*client, queue);
    publisher.deleteQueue(queue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return consumer->hasEnded(); }, kWaitLimitMs));
    EXPECT_TRUE(recorder.done);
    EXPECT_FALSE(recorder.streamError);
    EXPECT_TRUE(recorder.clientErrors.empty());
    test::await(client->close());
}

TEST_F(AmqpClientTest, ClosingEndsChannelsAndConsumersAndRefusesLaterRequests) {
    const QString queue = uniqueQueue();
    publisher.createQueue(queue);
    auto client = newClient(settings);
    auto consumer = consume(*client, queue);
    auto idleChannel = test::await(client->openChannel());

    test::await(client->close());
    // Checked without a further wait: once close() completes, the consumer's end must already have
    // been delivered.
    EXPECT_TRUE(recorder.done);
    EXPECT_FALSE(recorder.streamError);
    EXPECT_FALSE(idleChannel->isOpen());
    EXPECT_EQ(failureOf(client->openChannel())->kind(), AmqpErrorKind::Closed);
    test::await(client->close()); // a second close completes too
    // Closing a channel that went down with its client must complete as well, not throw Closed.
    test::await(idleChannel->close());
    EXPECT_TRUE(recorder.clientErrors.empty());
}

TEST_F(AmqpClientTest, ClosingAChannelEndsItsConsumerAndLeavesTheOthers) {
    const QString first = uniqueQueue();
    const QString second = uniqueQueue();
    publisher.createQueue(first);
    publisher.createQueue(second);
    auto client = newClient(settings);
    auto channel = test::await(client->openChannel());
    auto closing = test::await(channel->consume(first, first));
    bool closingDone = false;
    // This consumer gets callbacks of its own, because the recorder listens to the second one and
    // its done flag must stay false.
    closing->listen([](const AmqpMessage&) {}, [&] { closingDone = true; }, [](const AmqpError&) {});
    consume(*client, second);

    test::await(channel->close());
    EXPECT_TRUE(closingDone);
    EXPECT_FALSE(channel->isOpen());
    publisher.publish(second, QByteArray("to the other channel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.messages.size() == 1; }, kWaitLimitMs));
    EXPECT_FALSE(recorder.done);
    test::await(client->close());
}

// A broker of its own, so it can be frozen and stopped without disturbing other tests.
class AmqpClientPrivateBrokerTest : public ::testing::Test {
protected:
    // When the broker cannot be driven this leaves both pointers null. SetUp then skips each test
    // before touching the broker, and TearDownTestSuite checks for null.
    static void SetUpTestSuite() {
        if (test::TestBroker::whyItCannotBeDriven()) return;
        folder = std::make_unique<QTemporaryDir>();
        broker = std::make_unique<test::TestBroker>(folder->path());
        broker->start();
    }
    static void TearDownTestSuite() {
        if (broker) broker->stop();
        // The broker goes before the folder it was given, so its directory is not removed while
        // the object still exists.
        broker.reset();
        folder.reset();
    }

    // Leaves each test with a client that is connected and consuming. The one-second heartbeat
    // makes a freeze show within seconds, and the queue is created before the passive declare that
    // needs it.
    void SetUp() override {
        if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
        settings = broker->settings();
        settings.heartbeat = 1s;
        queue = uniqueQueue();
        sim::AmqpPublisher(settings).createQueue(queue);
        client = AmqpClient::create(settings);
        recorder.watch(*client);
        auto channel = test::await(client->openChannel());
        test::await(channel->declareQueue(queue, kDisplayQueue));
        recorder.listen(*test::await(channel->consume(queue, queue)));
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline std::unique_ptr<test::TestBroker> broker;
    AmqpSettings settings;
    QString queue;
    std::shared_ptr<AmqpClient> client;
    Recorder recorder;
};

// A paused broker leaves the connection open but sends nothing, so only the missing heartbeats
// reveal it. Client and consumer both get the error, and unlike a closed connection it does not
// count as a disconnect.
TEST_F(AmqpClientPrivateBrokerTest, AFrozenBrokerIsReportedAsMissedHeartbeats) {
    broker->pause();
    const bool reported = QTest::qWaitFor([&] { return !recorder.clientErrors.empty(); }, kWaitLimitMs);
    // Resumed before the assertion, since a failed ASSERT leaves the test and would keep the
    // broker frozen for the tests after it.
    broker->resume();
    ASSERT_TRUE(reported);
    EXPECT_EQ(recorder.clientErrors.front().kind(), AmqpErrorKind::HeartbeatMissed);
    EXPECT_FALSE(recorder.clientErrors.front().countsAsDisconnect());
    ASSERT_TRUE(recorder.streamError);
    EXPECT_EQ(recorder.streamError->kind(), AmqpErrorKind::HeartbeatMissed);
    test::await(client->close());
}

TEST_F(AmqpClientPrivateBrokerTest, AConnectionSurvivesAFreezeShorterThanTheToleratedMissedHeartbeats) {
    // The display's own heartbeat: a 5-second period, three missed periods tolerated. rabbitmq-c
    // alone would give up after two (10 s, less the broker's last half period).
    AmqpSettings display = broker->settings();
    display.heartbeat = 5s;
    display.missedHeartbeatsTolerated = 3;
    const QString ownQueue = uniqueQueue();
    sim::AmqpPublisher(display).createQueue(ownQueue);
    // A recorder of its own, because the fixture's client with its one-second heartbeat may report
    // errors into the other one during the freeze.
    Recorder watched;
    auto patient = AmqpClient::create(display);
    watched.watch(*patient);
    auto channel = test::await(patient->openChannel());
    test::await(channel->declareQueue(ownQueue, kDisplayQueue));
    watched.listen(*test::await(channel->consume(ownQueue, ownQueue)));

    broker->pause();
    // 11 s lies beyond the 10 s of two missed periods and below the 15 s of three, so only the
    // tolerance set above lets the connection survive.
    QTest::qWait(11000);
    broker->resume();
    sim::AmqpPublisher(display).publish(ownQueue, QByteArray("after the freeze"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.messages.empty() || watched.streamError; }, kWaitLimitMs));
    EXPECT_EQ(watched.messages.size(), 1u);
    // The text after the check is evaluated only if the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(watched.clientErrors.empty()) << watched.clientErrors.front().what();
    test::await(patient->close());
    test::await(client->close()); // the fixture's quick client may have given up meanwhile
}

// The broker stays stopped afterwards and SetUp does not start it again, so tests that need it
// have to run before this one.
TEST_F(AmqpClientPrivateBrokerTest, AStoppedBrokerEndsTheConnectionWhileTheUiThreadRunsOn) {
    // The error arrives as a queued call while this thread runs its own event loop.
    auto stopping = broker->stopInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.clientErrors.empty(); }, kWaitLimitMs));
    const AmqpError& error = recorder.clientErrors.front();
    EXPECT_EQ(error.kind(), AmqpErrorKind::ConnectionClosed) << error.what();
    EXPECT_EQ(error.replyCode(), 320);
    EXPECT_TRUE(error.countsAsDisconnect());
    ASSERT_TRUE(recorder.streamError);
    EXPECT_EQ(recorder.streamError->kind(), AmqpErrorKind::ConnectionClosed);
    test::await(client->close());
    // Waits for the stopping process to end, so that it does not overlap with the stop in
    // TearDownTestSuite.
    ASSERT_TRUE(stopping->waitForFinished(kWaitLimitMs));
    EXPECT_EQ(stopping->exitCode(), 0) << stopping->readAll().toStdString();
}

} // namespace
} // namespace gs
