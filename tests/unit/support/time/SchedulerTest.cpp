/*
 * Checks one-shot timers, their handles, a periodic timer, coroutine timeouts and detached
 * coroutines, mostly on a manual clock that a test moves with advance. Due callbacks and resumed
 * coroutines run inside advance, so an expectation can follow it directly. Only the handle test
 * also uses the Qt scheduler, where real time has to pass. Tests that look up services create
 * TestServices first and advance time through it.
 */
#include "support/TestServices.h"
#include "support/async/Async.h"
#include "support/time/QtScheduler.h"
#include "support/utils/UtilsTimer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ManualScheduler, FiresTimersInDueOrderAndMovesTheClock) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    const QDateTime start = clock.now();
    std::vector<int> fired;
    // The handles need names that live to the end of the test, because a dropped handle cancels
    // its timer.
    auto third = scheduler.singleShot(Milliseconds(300), [&] { fired.push_back(3); });
    auto first = scheduler.singleShot(Milliseconds(100), [&] { fired.push_back(1); });
    auto cancelled = scheduler.singleShot(Milliseconds(200), [&] { fired.push_back(2); });
    cancelled.cancel();
    // Passes the due times 100 and 200 but not 300. The clock must end at the full 250, not at the
    // last timer that fired.
    scheduler.advance(Milliseconds(250));
    EXPECT_EQ(fired, std::vector<int>{1});
    EXPECT_EQ(start.msecsTo(clock.now()), 250);
    // Reaches exactly 300, and a timer fires at its due instant, not after it.
    scheduler.advance(Milliseconds(50));
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
}

TEST(TimerHandle, ADestroyedOrReplacedHandleCancelsItsTimerAndAMovedOneKeepsIt) {
    ManualClock clock;
    ManualScheduler manual(clock);
    QtScheduler real;
    for (Scheduler* scheduler : std::initializer_list<Scheduler*>{&manual, &real}) {
        std::vector<int> fired;
        {
            auto dropped = scheduler->singleShot(Milliseconds(1), [&] { fired.push_back(1); });
        }
        auto replaced = scheduler->singleShot(Milliseconds(1), [&] { fired.push_back(2); });
        // The replacing timer is the slowest, 5 ms against 1 ms, so a dropped or replaced timer
        // that survived would normally be in the list before 3.
        replaced = scheduler->singleShot(Milliseconds(5), [&] { fired.push_back(3); });
        const TimerHandle kept = std::move(replaced);
        EXPECT_FALSE(replaced.isActive());
        EXPECT_TRUE(kept.isActive());
        if (scheduler == &manual)
            manual.advance(Milliseconds(10));
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return !fired.empty(); }));
        EXPECT_EQ(fired, std::vector<int>{3});
    }
}

TEST(UtilsTimer, RunsEveryPeriodUntilCancelledAndRestartsFromNow) {
    test::TestServices services;
    int calls = 0;
    auto timer = service<UtilsTimer>(Milliseconds(1000), UtilsTimer::Callback([&](UtilsTimer&) { ++calls; }));
    services.advance(Milliseconds(2500));
    EXPECT_EQ(calls, 2);
    timer->start(); // restart at 2500: next call at 3500
    // Stands at 3400 now. The period from before the restart would have fired at 3000.
    services.advance(Milliseconds(900));
    EXPECT_EQ(calls, 2);
    services.advance(Milliseconds(100));
    EXPECT_EQ(calls, 3);
    timer->cancel();
    services.advance(Milliseconds(5000));
    EXPECT_EQ(calls, 3);
}

// The scheduler is held by reference across the suspension, so it must outlive the task.
QCoro::Task<int> slowAnswer(Scheduler& scheduler, Milliseconds after) {
    co_await scheduler.sleep(after);
    co_return 42;
}

TEST(WithTimeout, ReturnsTheResultInTimeAndThrowsAfterTheLimit) {
    test::TestServices services;
    auto& scheduler = services.scheduler();

    std::optional<int> result;
    // Coroutine lambdas are named so their captures outlive the suspension.
    auto inTime = [&]() -> QCoro::Task<void> {
        result = co_await withTimeout(slowAnswer(scheduler, Milliseconds(100)), scheduler, Milliseconds(200));
    };
    inTime();
    services.advance(Milliseconds(100));
    EXPECT_EQ(result, 42);

    bool timedOut = false;
    auto tooSlow = [&]() -> QCoro::Task<void> {
        try {
            co_await withTimeout(slowAnswer(scheduler, Milliseconds(500)), scheduler, Milliseconds(200));
        } catch (const TimeoutError&) {
            timedOut = true;
        }
    };
    tooSlow();
    services.advance(Milliseconds(200));
    EXPECT_TRUE(timedOut);
    services.advance(Milliseconds(300)); // the late result is dropped quietly
}

TEST(StartDetached, AnEscapingExceptionReachesTheUnhandledErrorHandler) {
    QString reported;
    UnhandledErrors::setHandler([&](const QString& e) { reported = e; });
    startDetached([]() -> QCoro::Task<void> {
        throw std::runtime_error("boom");
        // The co_return makes this lambda a coroutine, so the exception lands in the task instead
        // of leaving the call itself.
        co_return;
    }());
    // The handler refers to the local string, so it is removed before that string goes away.
    UnhandledErrors::setHandler({});
    EXPECT_EQ(reported, "boom");
}

} // namespace
} // namespace gs
