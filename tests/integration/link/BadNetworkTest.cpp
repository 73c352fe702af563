#include "integration/link/LiveLinkFixture.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace gs {
namespace {

using std::chrono::seconds;

// Set for the run inside the namespaces: their common name.
constexpr const char* kInsideVariable = "GS_BAD_NETWORK_INSIDE";

// Runs scripts/test-netns.sh; the reason of a failure is its output.
bool netns(const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), QStringList{QStringLiteral(GS_TEST_NETNS_SCRIPT)} + arguments);
    const bool finished = process.waitForFinished(60000);
    if (output) *output = QString::fromUtf8(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The shortest of a few TCP handshakes with the broker, each one round trip; a lost packet stretches
// some of them, not all. Real time, for the report only. Negative when none completed.
double roundTripMs(const AmqpSettings& broker) {
    constexpr int kHandshakes = 5;
    double shortest = -1;
    for (int i = 0; i < kHandshakes; ++i) {
        QTcpSocket socket;
        QElapsedTimer timer;
        timer.start();
        socket.connectToHost(broker.host, broker.port);
        if (!socket.waitForConnected(10000)) continue;
        const double took = timer.nsecsElapsed() / 1e6;
        if (shortest < 0 || took < shortest) shortest = took;
    }
    return shortest;
}

// The display in one namespace, its broker in another, the link between them made bad and good again by
// the test. The run itself happens inside the display's namespace, in a second run of this program.
TEST(BadNetwork, EveryContextIsShownInOrderAndTheLinkComesBackWithinTheSchedule) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
    const QString name = QStringLiteral("gs%1").arg(QCoreApplication::applicationPid());
    QString reason;
    if (!netns({QStringLiteral("up"), name}, &reason)) {
        netns({QStringLiteral("down"), name});
        GTEST_SKIP() << "the bad network cannot be made here (" << reason.toStdString()
                     << "); run as root with iproute2, nftables and vde2 or tc netem";
    }
    QString method;
    netns({QStringLiteral("method"), name}, &method);
    std::printf("The slow link's latency comes from %s\n", qPrintable(method));
    RecordProperty("latency", "300 ms round trip by " + method.toStdString());

    QTemporaryDir folder;
    qputenv("GS_TEST_BROKER_ADDRESS", "0.0.0.0"); // every interface of the broker's own namespace
    test::TestBroker broker(folder.path(), {"ip", "netns", "exec", name + "-broker"});
    QProcess inside;
    try {
        broker.start();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kInsideVariable, name);
        environment.insert(QStringLiteral("GS_TEST_BROKER_DIR"), folder.path());
        inside.setProcessEnvironment(environment);
        inside.setProcessChannelMode(QProcess::MergedChannels);
        inside.start(QStringLiteral("ip"), {"netns", "exec", name + "-display", QCoreApplication::applicationFilePath(),
                                            "--gtest_filter=BadNetworkInside.*"});
        inside.waitForFinished(15 * 60 * 1000);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    const QByteArray output = inside.readAll();
    std::printf("%s\n", output.constData());
    EXPECT_EQ(inside.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(inside.exitCode(), 0);
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << "the run inside the namespaces did not pass";
    netns({QStringLiteral("down"), name});
}

class BadNetworkInside : public test::LiveLinkFixture {
protected:
    void SetUp() override {
        name = qEnvironmentVariable(kInsideVariable);
        if (name.isEmpty()) GTEST_SKIP() << "runs inside the namespaces that BadNetwork.* makes";
        AmqpSettings broker = test::TestBroker::shared().settings();
        broker.host = QStringLiteral("10.213.0.1");
        SetUpWith(broker);
        terminalSide.host = QStringLiteral("10.213.1.1");
        sim::AmqpPublisher(terminalSide).createQueue(queue);
        // The terminals service prepares the queue at each registration, over the terminal's own link.
        backend.terminals.setConnectHook(
            [this](const QString&, const QString&) { sim::AmqpPublisher(terminalSide).createQueue(queue); });
        followShownContexts();
        ASSERT_FALSE(connect());
    }

    void setLink(const char* state) {
        QString output;
        ASSERT_TRUE(netns({QStringLiteral("link"), name, QString::fromLatin1(state)}, &output)) << output.toStdString();
    }

    void reportRoundTrip(const char* state) {
        const double roundTrip = roundTripMs(settings);
        if (roundTrip < 0)
            std::printf("Round trip on the %s link: no TCP handshake with the broker completed\n", state);
        else
            std::printf("Round trip on the %s link: %.1f ms (shortest of 5 TCP handshakes with the broker)\n", state,
                        roundTrip);
    }

    QString name;
};

TEST_F(BadNetworkInside, EveryContextIsShownInOrderAndTheLinkComesBackWithinTheSchedule) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(arrives(publishNext()));
    reportRoundTrip("healthy");

    // Slow and lossy: contexts that wait together give way to the newest, so what shows keeps the
    // published order and ends on the last one, and the link holds.
    ASSERT_NO_FATAL_FAILURE(setLink("slow"));
    reportRoundTrip("slow");
    QStringList slow;
    for (int i = 0; i < 10; ++i) slow << publishNext();
    ASSERT_TRUE(arrives(slow.last()));
    EXPECT_TRUE(seenInOrder()) << seen.join(' ').toStdString();
    EXPECT_EQ(seen.last(), slow.last());
    EXPECT_EQ(losses(), 0);

    // A minute of silence: the terminal goes on publishing over its own link.
    ASSERT_NO_FATAL_FAILURE(setLink("blackhole"));
    for (int i = 0; i < 3; ++i) {
        publishNext();
        keepRunningFor(seconds(20));
    }
    EXPECT_GT(losses(), 0);

    ASSERT_NO_FATAL_FAILURE(setLink("healthy"));
    const Milliseconds healedAt = backend.services.scheduler().elapsed();
    QElapsedTimer real;
    real.start();
    ASSERT_TRUE(runVirtualTimeUntil([&] { return isBack(); }, Milliseconds(500), 180000));
    const Milliseconds recovery = backend.services.scheduler().elapsed() - healedAt;
    EXPECT_LE(recovery, kRecoveryBound);
    ASSERT_TRUE(arrives(publishNext()));

    EXPECT_TRUE(seenInOrder()) << seen.join(' ').toStdString();
    std::printf("Link back %.1f s of the display's time (%.1f s real) after the blackhole; %lld contexts shown of "
                "%d published\n",
                recovery.count() / 1000.0, real.elapsed() / 1000.0, static_cast<long long>(seen.size()), published);
}

} // namespace
} // namespace gs
