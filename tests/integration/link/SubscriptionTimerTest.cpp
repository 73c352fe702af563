/*
 * Runs the subscription timer and the reconnect manager against a local backend with scripted
 * answers, and judges them by their log lines, the requests received and the alerts recorded. Two
 * clocks are at work: timers move when a test calls advance, while the HTTP calls they start take
 * real time on loopback. Timer tests therefore move virtual time in steps and let the calls finish
 * in between. The reconnect tests build on the same signed-in fixture but wait on the manager's
 * isRunning, since advance knows only about subscription calls.
 */
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceReconnectManager.h"
#include "app/services/ServiceTerminals.h"
#include "support/backend/Backend.h"
#include "terminal-sim/fakes/FakeResponse.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using std::chrono::minutes;

// Virtual time for the timers, real loopback HTTP for the calls they make.
class SubscriptionTimerTest : public ::testing::Test {
protected:
    // Puts the services in the state of a paired and registered display: signed in, pairing
    // payload set, and the connect response handed to ServiceTerminals directly rather than
    // fetched.
    SubscriptionTimerTest() {
        backend.signIn();
        service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload("plugin-terminal")));
        terminals = service<ServiceTerminals>();
        terminals->init();
        terminals->setData(ConnectResponse::fromJson(
            Json{{"id", "c1"},
                 {"number", 1},
                 {"rabbit_mq_config", {{"user", "u"}, {"password", "p"}, {"vhost", "/"}, {"host", "h"}, {"port", "1"}}},
                 {"config", Json::object()},
                 {"attributes", Json::array()},
                 {"tasks", Json::array()}}));
    }

    int taskRequests() const {
        return static_cast<int>(std::count_if(backend.terminals.requests().begin(), backend.terminals.requests().end(),
                                              [](const auto& r) { return r.path.endsWith("/tasks"); }));
    }

    // Moves virtual time on, then lets the event loop finish whatever HTTP call a timer started.
    void advance(Milliseconds by) {
        // A timer that fires in here must log its start before this returns, or the wait below
        // would see no call in flight and end at once.
        backend.services.advance(by);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !callInFlight(); }, 10000)) << "a subscription call never ended";
    }
    // A check logs its start before it sends, and its answer or failure when the call ends.
    bool callInFlight() {
        // Compares totals over the whole log, so the lines must be kept for the length of a test:
        // 2 starts with 1 answer and 0 failures means that one call is still running.
        const QStringList& lines = backend.services.log().lines;
        return lines.filter("sendSubscribe[таймер] старт").size() !=
               lines.filter("sendSubscribe[таймер] ответ status").size() +
                   lines.filter("sendSubscribe[таймер] ошибка запроса").size();
    }

    test::Backend backend;
    std::shared_ptr<ServiceTerminals> terminals;
};

TEST_F(SubscriptionTimerTest, ChecksEveryMinuteAndRenewsAtThreeQuartersOfTheSessionTimeout) {
    terminals->updateSubscribedAt();
    advance(Milliseconds(5)); // as in real time, the timer starts a moment after the success
    terminals->startSubscriptionTimer();
    EXPECT_TRUE(backend.services.log().contains("[ServiceTerminals.startSubscriptionTimer] Запуск таймера подписки "
                                                "через [60] сек последнееОбновление[2024-03-05T14:07:09.042]"));

    // At the 179th check the threshold, now minus 180 minutes, is 14:06:09.047. That is still
    // earlier than the success at 14:07:09.042, so no request goes out.
    advance(minutes(179));
    EXPECT_EQ(taskRequests(), 0);
    EXPECT_EQ(backend.services.log().lines.filter("подписка еще актуальна").size(), 179);
    EXPECT_TRUE(terminals->isSubscriptionTimerActive());

    // The 180th check has its threshold at 14:07:09.047, 5 ms past the success, so the
    // subscription counts as outdated. The 5 ms added above make this a clear case rather than a
    // tie.
    advance(minutes(1));
    EXPECT_EQ(taskRequests(), 1);
    EXPECT_TRUE(backend.services.log().contains("таймаутСессииМинут[180] порогВремени[2024-03-05T14:07:09.047]"));
    EXPECT_TRUE(backend.services.log().contains("sendSubscribe[таймер] ответ status[3]"));
    EXPECT_TRUE(terminals->isSubscriptionTimerActive()); // the chain goes on
}

TEST_F(SubscriptionTimerTest, FailuresRetryEveryFiveMinutesThenOpenTheAlertAfterAnHour) {
    for (int i = 0; i < 30; ++i) backend.terminals.script(sim::FakeResponse::json(500, Json{{"detail", "down"}}));
    terminals->startSubscriptionTimer(); // never subscribed: the first check posts

    advance(minutes(1));
    EXPECT_EQ(taskRequests(), 1);
    EXPECT_TRUE(backend.services.log().contains(
        "Восстановление _onSubscriptionTimerFire: повтор через [5] минут elapsedМинут[0] лимитМинут[60]"));
    EXPECT_TRUE(backend.alerts->alerts.empty()); // the timer path shows no default alert

    // After the failure at minute 1 the checks come five minutes apart: nothing by minute 5, the
    // second request at minute 6.
    advance(minutes(4));
    EXPECT_EQ(taskRequests(), 1);
    advance(minutes(1));
    EXPECT_EQ(taskRequests(), 2);

    // Five minutes at a time, because the next retry is set after a failure that arrives in real
    // time; one jump of 55 minutes would leave no room for those answers. The retries fall at
    // minutes 11, 16 and so on to 61, which makes 2 + 11 = 13 requests.
    for (int i = 0; i < 11; ++i) advance(minutes(5)); // the eleventh retry comes 60 minutes after the first failure
    EXPECT_EQ(taskRequests(), 13);
    EXPECT_TRUE(backend.services.log().contains(
        "Ошибка _onSubscriptionTimerFire не устранена за [60] минут, показываем popup"));
    ASSERT_EQ(backend.alerts->alerts.size(), 1u);
    EXPECT_TRUE(terminals->isSubscriptionPopupShown());
    EXPECT_FALSE(terminals->isSubscriptionTimerActive());

    advance(minutes(30)); // nothing runs until the alert's button is pressed
    EXPECT_EQ(taskRequests(), 13);

    backend.alerts->pressRetry();
    // The count is part of the condition because no call may have started right after the press,
    // and callInFlight alone would then end the wait too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !callInFlight() && taskRequests() == 14; }, 5000));
    EXPECT_EQ(taskRequests(), 14);
    EXPECT_EQ(backend.alerts->alerts.size(), 2u); // still failing: the alert opens again at once
}

TEST_F(SubscriptionTimerTest, WithoutAWindowTheAlertIsSkippedAndTheCheckRetriedLater) {
    backend.alerts->hasWindow = false;
    for (int i = 0; i < 30; ++i) backend.terminals.script(sim::FakeResponse::json(500, Json{{"detail", "down"}}));
    terminals->startSubscriptionTimer();
    advance(minutes(1));
    // One minute plus twelve times five gives minute 61, an hour after the first failure, when the
    // alert would open.
    for (int i = 0; i < 12; ++i) advance(minutes(5));
    EXPECT_TRUE(backend.services.log().contains("Не удалось показать popup: отсутствует контекст"));
    EXPECT_TRUE(backend.alerts->alerts.empty());
    const int before = taskRequests();
    advance(minutes(5));
    EXPECT_EQ(taskRequests(), before + 1);
}

// Status 4 inside an HTTP 200 answer is a failure of the task itself, so the error comes from the
// body and not from the HTTP status.
TEST_F(SubscriptionTimerTest, AFailedTaskStatusCarriesTheTerminalsMessage) {
    backend.terminals.script(sim::FakeResponse::json(200, Json{{"id", "t"},
                                                               {"terminal_id", "x"},
                                                               {"component_key", "plugin"},
                                                               {"relative_expiration", 60},
                                                               {"method", "guest_screen_subscribe"},
                                                               {"status", 4},
                                                               {"result", {{"message", "plugin offline"}}},
                                                               {"updated_at", "u"},
                                                               {"created_at", "c"}}));
    std::string error;
    // The lambda needs a name: a coroutine lambda reaches its captures through the lambda object,
    // which must live until test::await has run the coroutine to its end. If nothing is thrown,
    // the error text stays empty and the comparison below fails.
    auto subscribe = [&]() -> QCoro::Task<void> {
        try {
            auto sending = terminals->sendSubscribe(false);
            co_await std::move(sending);
        } catch (const FailedSubscribeError& e) {
            error = e.what();
        }
    };
    test::await(subscribe());
    EXPECT_EQ(error, "FailedSubscribeError: plugin offline");
}

// A string result is the message itself, an object gives its message field, and an object without
// that field is written out whole as compact JSON. A message field that is null gives nothing
// rather than the whole object.
TEST(TaskErrorMessage, ReadsTextObjectMessageOrTheWholeResult) {
    const std::vector<std::pair<std::optional<Json>, std::optional<QString>>> cases{
        {std::nullopt, std::nullopt},
        {Json("plain text"), QStringLiteral("plain text")},
        {Json{{"message", "why"}}, QStringLiteral("why")},
        {Json{{"message", nullptr}}, std::nullopt},
        {Json{{"code", 7}}, QStringLiteral("{\"code\":7}")},
    };
    for (const auto& [result, message] : cases) EXPECT_EQ(ServiceTerminals::extractTaskErrorMessage(result), message);
}

// The manager is fetched after the base constructor has set up the backend, and the destructor
// body runs before the base members go, so the wait there still has a live backend.
class ReconnectTest : public SubscriptionTimerTest {
protected:
    // No run may outlive its test: it would go on against the next test's services.
    ~ReconnectTest() override {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manager->isRunning(); }, 10000));
    }

    std::shared_ptr<ServiceReconnectManager> manager = service<ServiceReconnectManager>();
};

TEST_F(ReconnectTest, RequestsWithinTheDebounceGiveOneRunWithTheLastReason) {
    backend.terminals.script(sim::FakeResponse::json(503, Json{{"detail", "busy"}})); // the run ends quickly
    manager->requestFullReconnect("rabbit_consumer_done");
    // The requests fall at 0, 400 and 800 ms, and the 2000 ms at the end let the debounce run out.
    advance(Milliseconds(400));
    manager->requestFullReconnect("rabbit_consumer_error");
    advance(Milliseconds(400));
    manager->requestFullReconnect("rabbit_queue_setup_error");
    advance(Milliseconds(2000));
    const QStringList starts = backend.services.log().lines.filter("старт полного реконнекта");
    ASSERT_EQ(starts.size(), 1);
    EXPECT_TRUE(starts.first().contains(
        "ServiceReconnectManager[rabbit_queue_setup_error]: старт полного реконнекта attempt[1]"));
    // The run's end needs its own wait, as advance does not follow reconnect calls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager->isRunning(); }, 10000));
}

TEST_F(ReconnectTest, FailedRunsBackOffTwoFourEightSixteenThirtyTwoThenSixtySeconds) {
    // Every registration fails, so every run fails at its second step.
    for (int i = 0; i < 40; ++i) backend.terminals.script(sim::FakeResponse::json(503, Json{{"detail", "busy"}}));
    auto waitForRunEnd = [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->isRunning(); }, 5000)); };
    manager->requestFullReconnect("rabbit_consumer_error");
    advance(Milliseconds(2000));
    waitForRunEnd();
    // The delay is 2 to the power of the attempt number, held at 60: after attempt 5 it is 32
    // seconds, after attempt 6 it is 60 instead of 64.
    for (qint64 delay : {2, 4, 8, 16, 32, 60, 60}) {
        EXPECT_TRUE(backend.services.log().contains(
            QStringLiteral("планируем повтор attempt[%1] delaySec[%2]").arg(manager->attempt()).arg(delay)))
            << delay;
        // Virtual time stands still while a run does its real HTTP work, so the delay can be
        // checked to the millisecond. The attempt number in the next round shows that the run took
        // place.
        advance(Milliseconds(delay * 1000 - 1));
        EXPECT_FALSE(manager->isRunning());
        advance(Milliseconds(1));
        waitForRunEnd();
    }
    EXPECT_EQ(manager->attempt(), 8);
    EXPECT_TRUE(backend.services.log().contains("шаг[sendConnect] старт"));
    EXPECT_TRUE(
        backend.services.log().contains("ServiceReconnectManager[rabbit_consumer_error]: ошибка шага[sendConnect]"));

    // A further retry is waiting after the eighth run. Cancelling drops it, so five minutes bring
    // no request, and the attempt number is kept.
    manager->cancelPending();
    const int requestsBefore = static_cast<int>(backend.terminals.requests().size());
    advance(minutes(5));
    EXPECT_EQ(static_cast<int>(backend.terminals.requests().size()), requestsBefore);
    EXPECT_EQ(manager->attempt(), 8);
}

TEST_F(ReconnectTest, ARequestWhileNotPairedOnlyLogsTheSkip) {
    // Without the pairing payload the display counts as not paired. The 5000 ms go past the
    // debounce, so a run that was merely delayed would show up.
    service<ServicePayloads>()->clear();
    manager->requestFullReconnect("rabbit_consumer_done");
    advance(Milliseconds(5000));
    EXPECT_TRUE(backend.services.log().contains(
        "ServiceReconnectManager[rabbit_consumer_done]: pluginConnectionData == null, пропускаем"));
    EXPECT_TRUE(backend.services.log().lines.filter("старт полного реконнекта").isEmpty());
}

} // namespace
} // namespace gs
