/*
 * Runs the log sender against a fake log server on the loopback address, with real requests but
 * virtual time. Events enter a bounded queue through addLog(), and sendLogs(), called directly or
 * by the timer, pushes the queue as one JSON body with labels taken from the current context. The
 * answer decides whether the batch leaves the queue, stays for the next attempt or loses its
 * oldest events. After an attempt the timer is armed again, so the tests wait for that to know
 * that it has ended.
 */
#include "app/services/ServiceLogSender.h"

#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceTerminals.h"
#include "support/RefusingPort.h"
#include "support/TestServices.h"
#include "support/logger/LogSenderOutput.h"
#include "support/logger/LogTextBytes.h"
#include "support/logger/Logger.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "terminal-sim/fakes/FakeLogServer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using namespace std::chrono_literals;

const QString kUser = QStringLiteral("kiosk-lumora");
// Holds a colon and letters outside ASCII, so the test of the Authorization header also covers the
// UTF-8 encoding and a second colon after the one that ends the user name.
const QString kPassword = QStringLiteral("s3cret:Пароль");
const QString kGuestId = QStringLiteral("guest-7");

// All times lie on one day, and the harness sets its clock to 12:00 of that day. An event at
// utc(11, 0) is thus one hour old.
QDateTime utc(int hour, int minute, int msec = 0) {
    return QDateTime(QDate(2024, 5, 1), QTime(hour, minute, 0, msec), Qt::UTC);
}

LogEvent event(const QString& message, const QDateTime& time) { return LogEvent{LogLevel::Info, message, {}, time}; }

QStringList messages(const std::vector<LogEvent>& events) {
    QStringList result;
    for (const LogEvent& e : events) result << e.message;
    return result;
}

// An entry of "values" is a pair of time and text, and only the text is taken. The body must have
// at least one stream.
QStringList pushedMessages(const sim::Json& body) {
    QStringList result;
    for (const auto& entry : body["streams"][0]["values"])
        result << QString::fromStdString(entry[1].get<std::string>());
    return result;
}

// A sender that pushes to a loopback log server, in a registry of its own with virtual time.
struct Harness {
    // Declared first because the rest of the harness looks its services up in this registry, which
    // therefore has to exist before them and outlive them.
    test::TestServices services{true};
    sim::FakeLogServer server{kUser, kPassword};
    test::RefusingPort refusing;
    std::shared_ptr<ServiceLogSender> sender;

    // fake is the server above, refusing is a port that turns connections away, and none gives an
    // empty address, which switches the sender off.
    enum class Target { fake, none, refusing };

    explicit Harness(Target target = Target::fake) {
        auto& r = services.registry();
        // The id is stored before ServiceTerminals::init() runs, and it comes back as the guest_id
        // label in the pushes.
        service<ToolsStorage>()->putString(QString::fromLatin1(StorageKeys::terminalId), kGuestId);
        service<ServiceTerminals>()->init();
        sender = std::make_shared<ServiceLogSender>(LogPushTarget{baseUrl(target), kUser, kPassword}, service<Clock>(),
                                                    service<Scheduler>());
        // The registered sender is replaced by the one under test, so whoever asks the registry
        // gets the same queue and timer that the test looks at.
        r.unregister<ServiceLogSender>();
        r.registerSingleton<ServiceLogSender>(sender);
        services.clock().set(utc(12, 0));
    }

    QString baseUrl(Target target) const {
        if (target == Target::fake) return server.baseUrl();
        if (target == Target::none) return {};
        return QStringLiteral("http://127.0.0.1:%1").arg(refusing.port());
    }

    void add(const QString& message, const QDateTime& time) { sender->addLog(event(message, time)); }
    void send() { test::await(sender->sendLogs()); }
    // Moves time to the moment the send timer is due (not beyond, where the request's own time-outs
    // would end it) and waits until that attempt has ended.
    bool sendOnTimer(Milliseconds until = ServiceLogSender::kSendDelay) {
        // The count is taken before time moves, so an earlier request is not mistaken for the new
        // one. Both conditions are needed: the request shows that the attempt began, the armed
        // timer that it ended. The 10 seconds are real time, and running out of them gives false.
        const std::size_t before = server.requests().size();
        services.advance(until);
        return QTest::qWaitFor([&] { return server.requests().size() > before && sender->isTimerActive(); }, 10000);
    }
    // Needs at least one push to have arrived, so call it after a send.
    sim::Json lastPush() const { return server.pushes().back(); }
    QString logged() { return services.log().lines.join(QLatin1Char('\n')); }
};

TEST(ServiceLogSender, OnePushMatchesTheWireFormatKeyByKey) {
    Harness h;
    AppContext context;
    context.terminalId = QStringLiteral("term-1");
    Order order;
    order.id = QStringLiteral("order-9");
    order.number = QStringLiteral("17");
    context.order = order;
    service<ServiceAppContext>()->setContext(context);
    h.add(QStringLiteral("first \"quoted\""), utc(9, 30, 123));
    h.add(QStringLiteral("второе"), utc(9, 31));

    h.send();

    ASSERT_EQ(h.server.requests().size(), 1u);
    const sim::FakeRequest& request = h.server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/loki/api/v1/push/mobile");
    QList<QByteArray> ours;
    // Names are compared in lower case but kept as they were sent, so the comparison below also
    // fixes their spelling and order. Headers added by the HTTP library are left out.
    for (const auto& [name, value] : request.headers) {
        const QByteArray lower = name.toLower();
        if (lower == "content-type" || lower == "x-scope-orgid" || lower == "authorization")
            ours << name + ": " + value;
    }
    EXPECT_EQ(ours, (QList<QByteArray>{"Content-Type: application/json", "X-Scope-OrgID: guest-screen",
                                       "Authorization: Basic " + (kUser + ":" + kPassword).toUtf8().toBase64()}));
    // The whole text is compared, which fixes the order of the keys and the absence of spaces. The
    // time is the milliseconds since 1970 with six zeros added: 09:30:00.123 is 1714555800123 ms
    // and becomes 1714555800123000000 ns.
    EXPECT_EQ(request.body.toStdString(),
              R"({"streams":[{"stream":{"guest_id":"guest-7","context_terminalID":"term-1",)"
              R"("context_orderNum":"17","context_orderId":"order-9"},)"
              R"("values":[["1714555800123000000","first \"quoted\""],["1714555860000000000","второе"]]}]})");

    // The same body is checked again by structure: one stream with two keys, and strings
    // throughout. The times must be strings as well, not JSON numbers.
    const sim::Json body = sim::Json::parse(request.body.toStdString());
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(body["streams"].size(), 1u);
    const sim::Json& stream = body["streams"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : stream.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"stream", "values"}));
    for (const auto& [key, value] : stream["stream"].items()) EXPECT_TRUE(value.is_string()) << key;
    for (const auto& entry : stream["values"]) {
        ASSERT_EQ(entry.size(), 2u);
        EXPECT_TRUE(entry[0].is_string());
        EXPECT_TRUE(entry[0].get<std::string>().ends_with("000"));
        EXPECT_TRUE(entry[1].is_string());
    }
}

TEST(ServiceLogSender, ASuccessfulPushRemovesOnlyTheEventsOfItsBatch) {
    Harness h;
    h.add(QStringLiteral("a"), utc(11, 0));
    h.add(QStringLiteral("b"), utc(11, 1));
    auto sending = h.sender->sendLogs(); // runs up to the request, which is now on its way
    // Arrives while the batch is on its way, so it is not in that request. Emptying the whole
    // queue on success would lose it unsent.
    h.add(QStringLiteral("queued meanwhile"), utc(12, 0));
    test::await(std::move(sending));

    EXPECT_EQ(pushedMessages(h.lastPush()), (QStringList{"a", "b"}));
    EXPECT_EQ(messages(h.sender->pendingLogs()), QStringList{"queued meanwhile"});
    // init() was never called here, so it is the finished attempt that armed the timer.
    EXPECT_TRUE(h.sender->isTimerActive());
}

// Only the status counts: any 2xx is a success whatever its body holds, and a redirect is a
// failure like any other. The body of a failed answer is put into the log line as it came, without
// being parsed as JSON.
TEST(ServiceLogSender, AnAnswerOutside2xxKeepsTheBatchAndRetriesItFiveMinutesLater) {
    struct Case {
        const char* name;
        sim::FakeResponse answer;
        bool sent;
        const char* loggedError;
    };
    const std::vector<Case> cases{
        {"204", sim::FakeResponse{204, {}, {}}, true, nullptr},
        {"200 with any body", sim::FakeResponse::text(200, "\x01\xff garbage"), true, nullptr},
        {"500", sim::FakeResponse::text(500, "ingester down"), false,
         "Ошибка при отправке логов в loki [Ошибка отправки логов код(500) [ingester down]]"},
        {"301", sim::FakeResponse::text(301, "moved"), false, "Ошибка отправки логов код(301) ["},
        {"400 of another kind", sim::FakeResponse::text(400, "bad labels"), false,
         "Ошибка отправки логов код(400) [bad labels]"},
        {"502 with garbage JSON", sim::FakeResponse{502, "{\"streams\": [[[", "application/json"}, false,
         "Ошибка отправки логов код(502) [{\"streams\": [[[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.add(QStringLiteral("a"), utc(11, 0));
        h.server.script(c.answer);
        h.sender->init();
        ASSERT_TRUE(h.sendOnTimer());

        // A success empties the queue, a failure leaves the event in it.
        EXPECT_EQ(messages(h.sender->pendingLogs()), c.sent ? QStringList{} : QStringList{"a"});
        if (c.loggedError) {
            EXPECT_TRUE(h.logged().contains(QString::fromUtf8(c.loggedError))) << h.logged().toStdString();
        }
        // The second attempt comes one send delay later and shows what was kept: after a failure
        // the same event goes out again, after a success the push has an empty list.
        ASSERT_TRUE(h.sendOnTimer());
        EXPECT_EQ(pushedMessages(h.lastPush()), c.sent ? QStringList{} : QStringList{"a"});
    }
}

TEST(ServiceLogSender, AServerThatNeverAnswersFailsTheAttemptWhenTheClientGivesUp) {
    Harness h;
    h.add(QStringLiteral("a"), utc(11, 0));
    h.server.stayDumb();
    auto sending = h.sender->sendLogs();
    // Time may move only once the request has reached the server. Then it is an open request that
    // runs into the limit, not one that has yet to start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !h.server.requests().empty(); }, 10000));
    // Exactly the limit of 30000 ms that the log line names. No real waiting is needed, as the
    // time-out follows the virtual clock.
    h.services.advance(30s);
    test::await(std::move(sending));

    EXPECT_TRUE(h.logged().contains(QStringLiteral("Ошибка при отправке логов в loki [HttpError [")));
    EXPECT_TRUE(h.logged().contains(QStringLiteral("took longer than 30000 ms and was aborted.]")));
    EXPECT_EQ(messages(h.sender->pendingLogs()), QStringList{"a"});
    EXPECT_TRUE(h.sender->isTimerActive());
}

TEST(ServiceLogSender, TheCredentialNeverReachesALogLine) {
    Harness h;
    // The server's answer repeats both the encoded pair and the bare password. As failed answers
    // are logged with their body, each of the two has to be masked on its own.
    const QByteArray token = (kUser + ":" + kPassword).toUtf8().toBase64();
    h.server.script(
        sim::FakeResponse::text(401, "bad Authorization: Basic " + token + " (" + kPassword.toUtf8() + ")"));
    h.send();
    // A server that refuses the connection is reported without it too.
    Harness refused(Harness::Target::refusing);
    refused.send();

    for (const QString& text : {h.logged(), refused.logged()}) {
        EXPECT_TRUE(text.contains(QStringLiteral("Ошибка при отправке логов в loki"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(token))) << text.toStdString();
        EXPECT_FALSE(text.contains(kPassword)) << text.toStdString();
    }
    // Shows that the answer was logged with the two texts replaced, so the checks above do not
    // pass merely because the body was left out.
    EXPECT_TRUE(h.logged().contains(QStringLiteral("bad Authorization: Basic ****** (******)")));
}

// The server names the oldest time it accepts, and only events before it are dropped. With a
// horizon of 10:30 the one from 10:00 goes and the one from exactly 10:30 stays, so the log
// reports 1 removed. The rest wait for the next attempt.
TEST(ServiceLogSender, TooFarBehindDropsTheEventsBeforeTheServersHorizon) {
    Harness h;
    h.add(QStringLiteral("two hours ago"), utc(10, 0));
    h.add(QStringLiteral("at the horizon"), utc(10, 30));
    h.add(QStringLiteral("one hour ago"), utc(11, 0));
    h.server.rejectTooFarBehind(QStringLiteral("2024-05-01T10:30:00Z"));
    h.send();

    EXPECT_EQ(messages(h.sender->pendingLogs()), (QStringList{"at the horizon", "one hour ago"}));
    EXPECT_TRUE(h.logged().contains(
        QStringLiteral("[I] [ServiceLogSender.onErrorLogSend] Удаляем старые логи из-за ошибки таймстемпов")));
    EXPECT_TRUE(h.logged().contains(QStringLiteral(
        "[I] [ServiceLogSender._removeLogsOlderThanAcceptableTime] Удалено 1 логов старше 2024-05-01 10:30:00.000Z")));
    EXPECT_TRUE(h.sender->isTimerActive());
}

// Without a usable time there is no telling which events are too old, so the queue is left alone.
// A malformed time (month 13) is logged as a parsing error, a missing one is not.
TEST(ServiceLogSender, TooFarBehindWithoutAReadableHorizonDropsNothing) {
    struct Case {
        const char* oldest;
        bool parseErrorLogged;
    };
    for (const Case& c : {Case{"2024-13-45T99:99:99Z", true}, Case{"", false}}) {
        SCOPED_TRACE(c.oldest);
        Harness h;
        h.add(QStringLiteral("two hours ago"), utc(10, 0));
        h.server.rejectTooFarBehind(QString::fromLatin1(c.oldest));
        h.send();
        EXPECT_EQ(messages(h.sender->pendingLogs()), QStringList{"two hours ago"});
        EXPECT_TRUE(h.logged().contains(QStringLiteral("Удаляем старые логи из-за ошибки таймстемпов")));
        EXPECT_EQ(
            h.logged().contains(QStringLiteral(
                "[E] [ServiceLogSender._parseOldestAcceptableTimestamp] Ошибка парсинга времени из ошибки Loki: ")),
            c.parseErrorLogged);
        // The line that reports removed events must be absent too, not just show a count of zero.
        EXPECT_FALSE(h.logged().contains(QStringLiteral(" логов старше ")));
    }
}

// The limit is exclusive: an event of exactly 24 hours is still sent. This can be tested only
// because virtual time stands still between adding and sending, as any real delay would push that
// event over the limit.
TEST(ServiceLogSender, AnEventOlderThan24HoursIsDroppedBeforeTheBodyIsBuilt) {
    Harness h;
    h.add(QStringLiteral("25 hours ago"), h.services.clock().now().addSecs(-25 * 3600));
    h.add(QStringLiteral("24 hours ago"), h.services.clock().now().addSecs(-24 * 3600));
    h.add(QStringLiteral("one hour ago"), h.services.clock().now().addSecs(-3600));
    // The attempt fails, yet the oldest event is gone from the body and logged as removed, so its
    // removal does not depend on the server's answer.
    h.server.fail();
    h.send();

    EXPECT_EQ(pushedMessages(h.lastPush()), (QStringList{"24 hours ago", "one hour ago"}));
    EXPECT_TRUE(h.logged().contains(QStringLiteral("[I] [ServiceLogSender._removeOldLogs] Удалено старых логов: 1")));
}

// An empty queue does not skip the request: the labels go out with an empty list. With no context
// set, guest_id is the only label, and no line about removed events is logged.
TEST(ServiceLogSender, AnEmptyQueueStillPushesAnEmptyValuesList) {
    Harness h;
    h.send();
    ASSERT_EQ(h.server.requests().size(), 1u);
    EXPECT_EQ(h.server.requests().at(0).body, R"({"streams":[{"stream":{"guest_id":"guest-7"},"values":[]}]})");
    EXPECT_FALSE(h.logged().contains(QStringLiteral("Удалено старых логов")));
}

// A value that is not set and one that is an empty text are treated alike: the label is left out
// instead of being sent empty. guest_id does not come from the context and is there in every case.
TEST(ServiceLogSender, TheLabelsFollowTheContextAtSendTime) {
    struct Case {
        const char* name;
        std::optional<AppContext> context;
        sim::Json labels;
    };
    const auto contextWith = [](std::optional<QString> terminalId, std::optional<Order> order) {
        AppContext context;
        context.terminalId = std::move(terminalId);
        context.order = std::move(order);
        return context;
    };
    const auto orderWith = [](QString id, std::optional<QString> number) {
        Order order;
        order.id = std::move(id);
        order.number = std::move(number);
        return order;
    };
    const std::vector<Case> cases{
        {"no context", std::nullopt, {{"guest_id", "guest-7"}}},
        {"no order",
         contextWith(QStringLiteral("term-1"), std::nullopt),
         {{"guest_id", "guest-7"}, {"context_terminalID", "term-1"}}},
        {"empty texts", contextWith(QString(), orderWith(QString(), QString())), {{"guest_id", "guest-7"}}},
        {"order without a number",
         contextWith(std::nullopt, orderWith(QStringLiteral("o-1"), std::nullopt)),
         {{"guest_id", "guest-7"}, {"context_orderId", "o-1"}}},
        {"everything",
         contextWith(QStringLiteral("t"), orderWith(QStringLiteral("o"), QStringLiteral("5"))),
         {{"guest_id", "guest-7"}, {"context_terminalID", "t"}, {"context_orderNum", "5"}, {"context_orderId", "o"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The event is logged under a different context from the one it is sent under. Labels
        // stored with the event would show these values and fail the case.
        service<ServiceAppContext>()->setContext(
            contextWith(QStringLiteral("logged under another"), orderWith(QStringLiteral("x"), QStringLiteral("9"))));
        h.add(QStringLiteral("a"), utc(11, 0));
        if (c.context)
            service<ServiceAppContext>()->setContext(*c.context);
        else
            service<ServiceAppContext>()->clear();
        h.send();
        EXPECT_EQ(h.lastPush()["streams"][0]["stream"].dump(), c.labels.dump());
    }
}

// The limit is 1001 events, not 1000: the event named "1000" still fits, and the next one pushes
// out "0". After 5000 events, numbered 0 to 4999, the newest 1001 begin at 3999.
TEST(ServiceLogSender, TheQueueKeepsTheNewest1001Events) {
    Harness h;
    for (int i = 0; i < 1000; ++i) h.add(QString::number(i), utc(11, 0));
    h.add(QStringLiteral("1000"), utc(11, 0));
    EXPECT_EQ(h.sender->pendingLogs().size(), 1001u);
    EXPECT_EQ(h.sender->pendingLogs().front().message, QStringLiteral("0"));
    h.add(QStringLiteral("1001"), utc(11, 0));
    EXPECT_EQ(h.sender->pendingLogs().size(), 1001u);
    EXPECT_EQ(h.sender->pendingLogs().front().message, QStringLiteral("1"));
    for (int i = 1002; i < 5000; ++i) h.add(QString::number(i), utc(11, 0));
    EXPECT_EQ(h.sender->pendingLogs().size(), 1001u);
    EXPECT_EQ(h.sender->pendingLogs().front().message, QStringLiteral("3999"));
}

TEST(ServiceLogSender, TheQueueIsBoundedInBytesKeepingTheNewest) {
    Harness h;
    // Forty events are far below the limit of 1001, so only the limit in bytes can hold this queue
    // down. The number in front of the letters tells the events apart.
    const QString large(512 * 1024, QLatin1Char('x'));
    for (int i = 0; i < 40; ++i) h.add(QString::number(i) + large, utc(11, 0));
    const auto pending = h.sender->pendingLogs();
    qsizetype bytes = 0;
    for (const LogEvent& e : pending) bytes += textBytes(e);
    EXPECT_LE(bytes, ServiceLogSender::kMaxPendingBytes);
    // More than one event has to remain: reaching the limit drops old events and does not clear
    // the queue. The last one added, number 39, must still be at the end.
    EXPECT_GT(pending.size(), 1u);
    EXPECT_TRUE(pending.back().message.startsWith(QStringLiteral("39x")));
}

TEST(ServiceLogSender, OneTimerIsArmedAtATimeAndFiresFiveMinutesAfterInit) {
    Harness h;
    h.sender->init();
    // A second init() must not add a second timer, or two requests would go out when the delay
    // ends.
    h.sender->init();
    // One millisecond short of the delay nothing may be sent, and the missing millisecond below
    // completes it. Together they fix the moment of the first push.
    h.services.advance(ServiceLogSender::kSendDelay - 1ms);
    // Lets waiting events run, so that an attempt started too early has a chance to show itself
    // before the check.
    QTest::qWait(0);
    EXPECT_TRUE(h.server.requests().empty());
    ASSERT_TRUE(h.sendOnTimer(1ms));
    EXPECT_EQ(h.server.requests().size(), 1u);
}

TEST(ServiceLogSender, LoggedEventsReachTheQueueThroughTheLoggerOutput) {
    Harness h;
    auto sender = h.sender;
    // The output hands each event to a callback, so the logger does not know the sender. The
    // callback holds its own shared pointer, which keeps the sender alive as long as the logger
    // may call it.
    Logger logger(service<Clock>(), {},
                  {std::make_shared<LogSenderOutput>([sender](const LogEvent& e) { sender->addLog(e); })});
    logger.e(QStringLiteral("boom"));
    ASSERT_EQ(h.sender->pendingLogs().size(), 1u);
    EXPECT_EQ(h.sender->pendingLogs().front().message, QStringLiteral("boom"));
    EXPECT_EQ(h.sender->pendingLogs().front().level, LogLevel::Error);
    // The time is the harness clock's noon: it is set when the event is logged, not when it is
    // sent.
    EXPECT_EQ(h.sender->pendingLogs().front().time, utc(12, 0));
}

// With an empty address addLog() drops the event and init() arms no timer. Otherwise the queue
// would fill with events that can never be sent.
TEST(ServiceLogSender, WithoutALogServerNothingIsQueuedOrSent) {
    Harness h(Harness::Target::none);
    h.add(QStringLiteral("a"), utc(11, 0));
    h.sender->init();
    EXPECT_TRUE(h.sender->pendingLogs().empty());
    EXPECT_FALSE(h.sender->isTimerActive());
}

} // namespace
} // namespace gs
