/*
 * Tests the watch that marks the order on screen as possibly stale once the link has been down for
 * more than about 40 seconds. Steps report link changes to the connection health service or store
 * a new context, and the watch reacts to them without being called directly. Two things are needed
 * to remove the mark: the link is back, and a context arrives after that. Time is virtual, so the
 * steps give exact seconds and the tests run without waiting.
 */
#include "app/services/ServiceLinkWatch.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "support/TestServices.h"
#include "support/events/ToolsEventBus.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gs {
namespace {

using namespace std::chrono_literals;

// The link events a step can cause. Nothing only lets time pass.
enum class Act { Nothing, BrokerLost, BrokerError, BrokerUp, SubscribeFailed, SubscribeOk, ReconnectFailed, Context };

struct Step {
    int second; // since the case began
    Act act;
    // The expected mark right after the act, at the same second.
    bool markAfter;
};

// Goes through the services of the current registry, so the same call works for the fixture and
// for the registries made per case in the table test.
void perform(Act act) {
    const auto health = service<ServiceConnectionHealth>();
    const std::runtime_error failure("boom");
    switch (act) {
    case Act::Nothing: break;
    case Act::BrokerLost: health->markRabbitDisconnected(); break;
    case Act::BrokerError: health->markRabbitError(failure); break;
    case Act::BrokerUp: health->markRabbitConnected(); break;
    case Act::SubscribeFailed: health->markSubscribeError(failure, QStringLiteral("таймер")); break;
    case Act::SubscribeOk: health->markSubscribeSuccess(QStringLiteral("таймер")); break;
    case Act::ReconnectFailed: health->markReconnectFailed(failure, QStringLiteral("таймер")); break;
    // An empty context is enough: its arrival counts, not what is in it.
    case Act::Context: service<ServiceAppContext>()->setContext(AppContext()); break;
    }
}

class ServiceLinkWatchTest : public ::testing::Test {
protected:
    // The watch has to be started before the first act, otherwise the test would report changes
    // before it has begun watching.
    ServiceLinkWatchTest() { watch->init(); }

    int linesWith(const char* part) {
        return static_cast<int>(services.log().lines.filter(QString::fromUtf8(part)).size());
    }

    // Must stand before watch, whose initialiser looks the service up in this registry.
    test::TestServices services{true};
    std::shared_ptr<ServiceLinkWatch> watch = service<ServiceLinkWatch>();
};

// The steps check 39 s and 41 s, one on either side of the limit. A mark that has appeared
// survives the return of the link until a context comes, and a context over a link still down does
// not remove it.
TEST(ServiceLinkWatch, MarksTheOrderAfterFortySecondsDownUntilTheLinkIsBackAndAContextArrives) {
    using A = Act;
    // An outage that ends early restarts the count: lost again at 30, it is unmarked at 69 (39 s)
    // and marked at 71 (41 s). Overlapping faults count from the first: broker lost at 0 and
    // subscription failing at 10 give a mark at 41, although the broker is back at 20. In that
    // case the broker alone is not enough, and the context at 45 leaves the mark until the
    // subscription works too.
    const struct {
        const char* case_;
        std::vector<Step> steps;
    } cases[] = {
        {"the broker lost",
         {{0, A::BrokerLost, false},
          {39, A::Nothing, false},
          {41, A::Nothing, true},
          {50, A::BrokerUp, true},
          {51, A::Context, false}}},
        {"a consumer error", {{0, A::BrokerError, false}, {39, A::Nothing, false}, {41, A::Nothing, true}}},
        {"the subscription failing",
         {{0, A::SubscribeFailed, false},
          {39, A::Nothing, false},
          {41, A::Nothing, true},
          {60, A::SubscribeOk, true},
          {60, A::Context, false}}},
        {"back within 40 s",
         {{0, A::BrokerLost, false}, {30, A::BrokerUp, false}, {41, A::Nothing, false}, {300, A::Nothing, false}}},
        {"a context over a link still down",
         {{0, A::BrokerLost, false},
          {41, A::Nothing, true},
          {42, A::Context, true},
          {43, A::BrokerUp, true},
          {44, A::Context, false}}},
        {"down again counts anew",
         {{0, A::BrokerLost, false},
          {20, A::BrokerUp, false},
          {30, A::BrokerLost, false},
          {69, A::Nothing, false},
          {71, A::Nothing, true}}},
        {"the broker up under a failing subscription",
         {{0, A::BrokerLost, false},
          {10, A::SubscribeFailed, false},
          {20, A::BrokerUp, false},
          {41, A::Nothing, true},
          {45, A::Context, true},
          {50, A::SubscribeOk, true},
          {51, A::Context, false}}},
        {"a full reconnect that failed",
         {{0, A::BrokerLost, false},
          {5, A::BrokerUp, false},
          {6, A::ReconnectFailed, false},
          {45, A::Nothing, false},
          {47, A::Nothing, true}}},
        {"lost again while marked",
         {{0, A::BrokerLost, false},
          {41, A::Nothing, true},
          {42, A::BrokerUp, true},
          {43, A::BrokerLost, true},
          {44, A::Context, true},
          {100, A::Nothing, true}}},
        {"nothing lost yet", {{0, A::Context, false}, {300, A::Nothing, false}}},
    };
    for (const auto& c : cases) {
        // Fresh services for each case, so time, link state and mark do not carry over from the
        // case before.
        test::TestServices services(true);
        const auto watch = service<ServiceLinkWatch>();
        watch->init();
        int now = 0;
        for (const Step& step : c.steps) {
            // Seconds in the table count from the start of the case, so only the difference is
            // advanced. Two steps at second 60 advance by zero and run one after the other.
            services.advance(std::chrono::seconds(step.second - now));
            now = step.second;
            perform(step.act);
            EXPECT_EQ(watch->orderMayBeStale(), step.markAfter) << c.case_ << " at " << step.second << " s";
        }
    }
}

// Only changes are announced. The second loss, at 41 s, neither repeats the line nor moves the
// start of the outage, and the second context finds no mark to remove.
TEST_F(ServiceLinkWatchTest, TellsTheLogAndTheViewsOnceWhenTheMarkAppearsAndOnceWhenItGoes) {
    int events = 0;
    const auto subscriber = service<ToolsEventBus>()->subscribe<EventLinkWatchChanged>([&](const auto&) { ++events; });
    perform(Act::BrokerLost);
    services.advance(41s);
    perform(Act::BrokerLost);
    services.advance(20s);
    perform(Act::BrokerUp);
    perform(Act::Context);
    perform(Act::Context);

    EXPECT_EQ(events, 2);
    EXPECT_EQ(linesWith("Нет связи с кассой с [2024-03-05T14:07:09.042], заказ на экране может быть устаревшим: "
                        "показана отметка attemptРеконнекта[0]"),
              1);
    // The 61 seconds are 41 + 20, counted from the first loss until the context that removes the
    // mark.
    EXPECT_EQ(linesWith("Связь с кассой восстановлена, контекст получен: отметка скрыта нетСвязиСек[61]"), 1);
}

} // namespace
} // namespace gs
