#include "integration/link/LiveLinkFixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <random>

namespace gs {
namespace {

using std::chrono::seconds;

// How many faults the run survives: a few in the test command, more when asked for
// (GS_BROKER_FAULT_ROUNDS=20), each round a different kind of fault at a random moment.
int faultRounds() {
    const int asked = qEnvironmentVariableIntValue("GS_BROKER_FAULT_ROUNDS");
    return asked > 0 ? asked : 3;
}

// The first three make the short run: each kind of fault, and both in the middle of a full reconnect.
enum class Fault { KillDuringReconnect, FreezeDuringReconnect, Freeze, Kill };

const char* faultName(Fault fault) {
    switch (fault) {
    case Fault::Kill: return "killed and restarted";
    case Fault::Freeze: return "frozen for 20 s";
    case Fault::KillDuringReconnect: return "killed and restarted during a full reconnect";
    case Fault::FreezeDuringReconnect: return "frozen during the full reconnect";
    }
    return "";
}

constexpr seconds kFreeze{20};

class BrokerFaultsTest : public test::LiveLinkFixture {
protected:
    void SetUp() override {
        if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
        broker = std::make_unique<test::TestBroker>(folder.path());
        ASSERT_NO_FATAL_FAILURE(linkUpOn(*broker));
        // The terminals service prepares the queue at each registration; a frozen broker still holds it,
        // and the display goes on to meet the frozen broker itself.
        backend.terminals.setConnectHook([this](const QString&, const QString&) {
            if (frozen) return;
            AmqpSettings once = terminalSide;
            once.maxConnectionAttempts = 1;
            sim::AmqpPublisher(once).createQueue(queue);
        });
        followShownContexts();
    }
    void TearDown() override {
        LiveLinkFixture::TearDown();
        if (!broker) return; // skipped
        if (frozen) broker->resume();
        broker->stop();
    }

    void freezeFor(seconds duration) {
        broker->pause();
        frozen = true;
        keepRunningFor(duration);
        broker->resume();
        frozen = false;
    }
    // The broker comes back while the display goes on trying.
    void killAndRestart() {
        broker->kill();
        const auto starting = broker->startInBackground();
        ASSERT_TRUE(
            runVirtualTimeUntil([&] { return starting->state() == QProcess::NotRunning; }, Milliseconds(500), 180000));
        ASSERT_EQ(starting->exitCode(), 0) << starting->readAll().toStdString();
    }
    // A full reconnect under way, started as the subscription check starts one, its registration answer
    // held back a moment so the fault strikes in its middle.
    void reconnectUnderWay() {
        const size_t registrations = backend.terminals.requests().size();
        backend.terminals.setDelay(std::chrono::seconds(2));
        service<ServiceReconnectManager>()->requestFullReconnect(QStringLiteral("таймер"));
        ASSERT_TRUE(runVirtualTimeUntil([&] { return backend.terminals.requests().size() > registrations; },
                                        Milliseconds(100)));
        backend.terminals.setDelay(Milliseconds(0));
        ASSERT_TRUE(service<ServiceReconnectManager>()->isRunning());
    }

    void inject(Fault fault) {
        switch (fault) {
        case Fault::Kill: killAndRestart(); break;
        case Fault::Freeze: freezeFor(kFreeze); break;
        case Fault::KillDuringReconnect:
            ASSERT_NO_FATAL_FAILURE(reconnectUnderWay());
            killAndRestart();
            break;
        case Fault::FreezeDuringReconnect:
            ASSERT_NO_FATAL_FAILURE(reconnectUnderWay());
            freezeFor(kFreeze);
            break;
        }
    }

    QTemporaryDir folder;
    std::unique_ptr<test::TestBroker> broker;
    bool frozen = false;
};

// While contexts flow, the broker is killed or frozen at random moments, also in the middle of a full
// reconnect. Each time the display is back within the reconnect schedule and shows the latest context,
// and the contexts it shows never go back in time.
TEST_F(BrokerFaultsTest, TheDisplayComesBackAfterEveryKillAndFreezeWithTheLatestContext) {
    const unsigned seed = qEnvironmentVariableIsSet("GS_BROKER_FAULT_SEED")
                              ? qEnvironmentVariableIntValue("GS_BROKER_FAULT_SEED")
                              : std::random_device()();
    std::mt19937 random(seed);
    RecordProperty("seed", static_cast<int>(seed));
    Milliseconds longestVirtual{0};
    int noticed = 0;
    qint64 longestRealMs = 0;

    const int rounds = faultRounds();
    for (int round = 0; round < rounds; ++round) {
        const Fault fault = static_cast<Fault>(round % 4);
        SCOPED_TRACE(testing::Message() << "round " << round + 1 << ": " << faultName(fault) << ", seed " << seed);
        // Contexts flow; the fault comes after a random number of them, the last one still on its way.
        const int before = std::uniform_int_distribution(1, 5)(random);
        for (int i = 0; i < before; ++i) ASSERT_TRUE(contextArrives(publishNext()));
        publishNext();
        const qsizetype lossesBefore = losses();
        ASSERT_NO_FATAL_FAILURE(inject(fault));

        // From the moment the broker answers again.
        const Milliseconds backAt = backend.services.scheduler().elapsed();
        QElapsedTimer real;
        real.start();
        // A broker killed under a live link is always noticed; a frozen one only when it outlasts the
        // heartbeat's patience, and otherwise the link simply carries on.
        const bool mustNotice = fault == Fault::Kill;
        ASSERT_TRUE(runVirtualTimeUntil([&] { return (losses() > lossesBefore || !mustNotice) && isBack(); },
                                        Milliseconds(500), 180000));
        noticed += losses() > lossesBefore;
        const Milliseconds recovery = backend.services.scheduler().elapsed() - backAt;
        EXPECT_LE(recovery, kRecoveryBound);
        longestVirtual = std::max(longestVirtual, recovery);
        longestRealMs = std::max(longestRealMs, real.elapsed());
        std::printf("Round %d, broker %s: back after %.1f s of the display's time (%.1f s real)\n", round + 1,
                    faultName(fault), recovery.count() / 1000.0, real.elapsed() / 1000.0);

        const QString latest = publishNext();
        ASSERT_TRUE(arrives(latest)) << "the display's log:\n" << backend.services.log().lines.join('\n').toStdString();
    }

    EXPECT_TRUE(seenInOrder()) << seen.join(' ').toStdString();
    const QString figures =
        QStringLiteral("faults survived %1 (%4 noticed as a loss), longest recovery %2 s of the display's time (%3 s "
                       "real)")
            .arg(rounds)
            .arg(longestVirtual.count() / 1000.0)
            .arg(longestRealMs / 1000.0)
            .arg(noticed);
    RecordProperty("figures", figures.toStdString());
    std::printf("%s\n", qPrintable(figures));
}

} // namespace
} // namespace gs
