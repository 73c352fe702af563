/*
 * Hands message bodies straight to ServiceRabbit::onMessage and checks what becomes of them: the
 * context shown, the terminal configuration, the log lines and the counters in the health summary.
 * A body is first decoded, then matched against this display's address and the paired terminal,
 * then judged by its creation time. A context that passes waits for a later turn of the event
 * loop, while refusals and configuration updates take effect on arrival. The tests therefore move
 * virtual time by hand after handing a body in, and set the clock themselves wherever creation
 * times matter.
 */
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceTerminals.h"
#include "support/TestServices.h"
#include "support/json/JsonLogText.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// The fixture pairs the display with this id, and a context is shown only when its own terminalId
// matches the paired one.
const QString kPluginTerminal = QStringLiteral("plugin-terminal");
// Built without a zone, so it is local time; the dates expected in the log lines are local as
// well.
const QDateTime kNoon(QDate(2024, 3, 5), QTime(12, 0, 0));

// Starts each test at noon, with a terminal id created and a plugin terminal paired, so a context
// built by the helpers passes the address and pairing checks unless the test changes something.
class MessageRoutingTest : public ::testing::Test {
protected:
    // The `services` member is already constructed when this body runs, which the service lookups
    // here depend on. init() has to come before self() is used, because it provides the terminal
    // id that self() puts in the address.
    MessageRoutingTest() {
        services.clock().set(kNoon);
        service<ServiceTerminals>()->init();
        pair(kPluginTerminal);
    }

    // Without a value the stored payload is cleared, which leaves no terminal to compare with: a
    // context is then ignored and the log shows payloadTerminalId[null].
    void pair(const std::optional<QString>& pluginTerminal) {
        if (!pluginTerminal) {
            service<ServicePayloads>()->clear();
            return;
        }
        RootPayload root;
        root.payload.connection.terminalId = *pluginTerminal;
        service<ServicePayloads>()->setData(root);
    }

    // Reads the id from the service at each call, since it is created at run time and cannot be
    // written into a test as a constant.
    sim::DisplayAddress self() const {
        return sim::DisplayAddress{service<ServiceTerminals>()->terminalId(), QStringLiteral("guest-screen-app")};
    }

    Json context(const QString& terminalId, const QString& screen = QStringLiteral("ORDER")) const {
        return Json{{"terminalId", terminalId}, {"currentIikoScreen", screen}};
    }

    // One delivery, and the turn of the event loop that applies a waiting context.
    void deliver(const QByteArray& body) {
        arrive(body);
        // Advancing by the whole spacing, not by zero, also covers a context that has to wait
        // because another was applied just before it. With a shorter step the second of two
        // deliveries in a row could still be pending when the test looks at the screen.
        services.advance(ServiceRabbit::kContextSpacing);
    }
    // Only hands the body over. A context stays pending until the test advances time, which lets
    // several pile up as they do under load.
    void arrive(const QByteArray& body) { service<ServiceRabbit>()->onMessage(body); }
    // Counts matching lines where `contains` would only find one, so a message logged twice fails
    // the test.
    qsizetype linesWith(const QString& part) {
        const auto& lines = services.log().lines;
        return std::count_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); });
    }
    QByteArray contextBody(const QDateTime& createdAt, const QString& screen) const {
        return QByteArray::fromStdString(
            sim::contextEnvelope(self(), context(kPluginTerminal, screen), createdAt).dump());
    }
    // Goes through text on purpose, so an envelope built as JSON takes the same decoding path as a
    // raw body.
    void deliver(const Json& envelope) { deliver(QByteArray::fromStdString(envelope.dump())); }
    void deliverContext(const std::optional<QDateTime>& createdAt, const QString& screen = QStringLiteral("ORDER")) {
        deliver(sim::contextEnvelope(self(), context(kPluginTerminal, screen), createdAt));
    }

    // Gives nullopt both when no context has been applied and when the applied one names no
    // screen.
    std::optional<QString> shownScreen() const {
        auto current = service<ServiceAppContext>()->context();
        return current ? current->currentIikoScreen : std::nullopt;
    }

    // The health summary names every counted ignore reason.
    QString summary() {
        // Writes the summary as a new log line and returns that line, so a test that counts log
        // lines has to do so before calling this.
        service<ServiceConnectionHealth>()->logWindowSummary();
        return services.log().lines.last();
    }

    test::TestServices services{true};
};

// Covers six ways to fail decoding: text that is not JSON, JSON that is not an object, a missing
// data member, a missing payload with a foreign address, an unreadable creation time, and a
// configuration update without its content.
TEST_F(MessageRoutingTest, UndecodableMessagesAreLoggedCountedAndDropped) {
    const std::vector<QByteArray> bodies{
        "not json",
        "[1, 2]",
        R"({"method": "create_task"})",
        // A task without a payload is undecodable even when addressed elsewhere.
        R"({"method": "create_task", "data": {"terminal_id": "other", "component_key": "guest-screen-app"}})",
        R"({"method": "create_task", "data": {"payload": {}, "created_at": "yesterday"}})",
        R"({"method": "update_config", "data": {"terminal_id": "x", "key": "y"}})",
    };
    for (const QByteArray& body : bodies) {
        // Clearing the lines ties the expected error to this body alone. The counter is kept apart
        // from the log, so it still reaches 6 after the loop.
        services.log().lines.clear();
        deliver(body);
        EXPECT_TRUE(services.log().contains("[E] [MessageRouter.onMessage] Failed decode payload [" +
                                            QString::fromUtf8(body) + "]"))
            << body.toStdString();
    }
    EXPECT_TRUE(summary().contains("ошибкиДекодированияRabbit[6]"));
    EXPECT_FALSE(service<ServiceAppContext>()->context());
}

TEST_F(MessageRoutingTest, MessagesNotForThisDisplayOrItsTerminalAreIgnoredWithTheirReason) {
    struct Case {
        const char* name;
        Json envelope;
        const char* logPart;
        const char* reason;
    };
    const sim::DisplayAddress otherDisplay{QStringLiteral("someone-else"), QStringLiteral("guest-screen-app")};
    const sim::DisplayAddress otherComponent{self().terminalId, QStringLiteral("kiosk")};
    // Only the inner method changes. The outer one stays create_task and the address stays right,
    // so the message gets past the address check and is refused for its method; the log line names
    // the outer method.
    Json unsupported = sim::contextEnvelope(self(), context(kPluginTerminal), std::nullopt);
    unsupported["data"]["method"] = "gs_other";
    // The order of the checks shows here: a message of unknown kind carries no address, so it is
    // reported as an address mismatch with an empty terminal id and not as an unsupported method.
    const std::vector<Case> cases{
        {"other display", sim::contextEnvelope(otherDisplay, context(kPluginTerminal), std::nullopt),
         "Игнор сообщения: не совпали terminalId или componentKey messageTerminalId[someone-else]",
         "несовпадение_terminal_или_component"},
        {"other component", sim::contextEnvelope(otherComponent, context(kPluginTerminal), std::nullopt),
         "messageComponentKey[kiosk] expectedComponentKey[guest-screen-app]", "несовпадение_terminal_или_component"},
        {"unknown kind", Json{{"method", "ping"}, {"data", Json::object()}},
         "Игнор сообщения: не совпали terminalId или componentKey messageTerminalId[]",
         "несовпадение_terminal_или_component"},
        {"other task", unsupported, "Игнор rabbit-сообщения с неподдерживаемым методом method[create_task]",
         "неподдерживаемый_метод"},
        {"other terminal's context", sim::contextEnvelope(self(), context("another-plugin"), std::nullopt),
         "Игнор сообщения от другого терминала. messageTerminalId[", "несовпадение_payload_terminal"},
    };
    for (const Case& c : cases) {
        services.log().lines.clear();
        deliver(c.envelope);
        EXPECT_TRUE(services.log().contains(c.logPart)) << c.name;
        EXPECT_TRUE(summary().contains(c.reason)) << c.name;
    }
    // With the pairing gone, even a context from the formerly paired terminal is refused. The last
    // check then covers the whole test, since none of the messages before it may have set a
    // context either.
    pair(std::nullopt);
    deliverContext(std::nullopt);
    EXPECT_TRUE(services.log().contains("payloadTerminalId[null]"));
    EXPECT_FALSE(service<ServiceAppContext>()->context());
}

// Pins both limits from either side: 301 seconds ahead of the clock is refused and 299 accepted,
// then 10000 ms older than the previous context is accepted and 10001 ms refused.
TEST_F(MessageRoutingTest, CreationTimesOrderTheContexts) {
    deliverContext(kNoon.addSecs(301), "future-301");
    EXPECT_EQ(shownScreen(), std::nullopt);
    EXPECT_TRUE(summary().contains("createdAt_из_будущего"));

    deliverContext(kNoon.addSecs(299), "future-299");
    EXPECT_EQ(shownScreen(), "future-299");

    services.clock().set(kNoon.addSecs(400)); // the 12:04:59 context is now in the past
    deliverContext(kNoon.addSecs(289), "ten-seconds-older");
    EXPECT_EQ(shownScreen(), "ten-seconds-older");
    EXPECT_TRUE(services.log().contains("Принимаем слегка несортированное сообщение prevCreatedAt[2024-03-05 "
                                        "12:04:59.000] newCreatedAt[2024-03-05 12:04:49.000] deltaMs[10000]"));

    // The age is measured from the context applied last, even though that one was itself late:
    // 12:04:49.000 minus 12:04:38.999 is 10001 ms. Against the newest time seen, 12:04:59, it
    // would be 20001 ms.
    deliverContext(kNoon.addSecs(279).addMSecs(-1), "too-old");
    EXPECT_EQ(shownScreen(), "ten-seconds-older");
    EXPECT_TRUE(services.log().contains("Игнор старого сообщения. prevCreatedAt[2024-03-05 12:04:49.000] "
                                        "newCreatedAt[2024-03-05 12:04:38.999] deltaMs[10001]"));
    EXPECT_TRUE(summary().contains("старое_сообщение"));

    // No creation time: always applied, and it clears the previous time.
    deliverContext(std::nullopt, "unstamped");
    EXPECT_EQ(shownScreen(), "unstamped");
    EXPECT_TRUE(services.log().contains("Применяем контекст без createdAt prevCreatedAt[2024-03-05 12:04:49.000]"));
    // An hour old and still applied, because the unstamped context left no previous time to
    // compare with.
    deliverContext(kNoon.addSecs(-3600), "an-hour-old");
    EXPECT_EQ(shownScreen(), "an-hour-old");
}

// After the clock goes back to 11:58:20 the stored 12:04:50 lies 390 seconds ahead, beyond what a
// context may have. Were it kept, the new context of 11:58:10 would count as 400 seconds old and
// be refused, and the screen would stay frozen until the clock caught up.
TEST_F(MessageRoutingTest, AStoredTimeFarInTheFutureIsDroppedAtTheNextContext) {
    deliverContext(kNoon.addSecs(290), "near-future");
    services.clock().set(kNoon.addSecs(-100)); // the local clock is set back
    deliverContext(kNoon.addSecs(-110), "after-clock-change");
    EXPECT_EQ(shownScreen(), "after-clock-change");
    EXPECT_TRUE(services.log().contains("Сброс некорректного prevCreatedAt из будущего prevCreatedAt[2024-03-05 "
                                        "12:04:50.000] now[2024-03-05 11:58:20.000]"));
}

// The same moment is written once in UTC and once in local time. Comparing the clock digits would
// be off by the zone's offset; comparing instants gives 5000 ms, within the tolerance for late
// messages.
TEST_F(MessageRoutingTest, ZonesCompareAsInstants) {
    const QDateTime utc = kNoon.toUTC();
    deliverContext(utc.addSecs(5), "utc");
    deliverContext(kNoon, "local-five-seconds-older");
    EXPECT_EQ(shownScreen(), "local-five-seconds-older");
    EXPECT_TRUE(services.log().contains("deltaMs[5000]"));
}

TEST_F(MessageRoutingTest, AConfigurationUpdateReplacesTheTerminalConfigurationOnly) {
    ConnectResponse registered = ConnectResponse::fromJson(
        Json{{"id", "c1"},
             {"number", 1},
             {"rabbit_mq_config", {{"user", "u"}, {"password", "p"}, {"vhost", "/"}, {"host", "h"}, {"port", "5672"}}},
             {"config", {{"data", {{"settings_pin", "1111"}}}}},
             {"attributes", Json::array()},
             {"tasks", Json::array()}});
    // An update needs a registration to change; one that comes before any registration is not
    // kept.
    service<ServiceTerminals>()->setData(registered);
    deliverContext(std::nullopt, "before");

    deliver(sim::configEnvelope(self(), Json{{"settings_pin", "2222"}, {"session_timeout_minutes", 10}}));
    EXPECT_EQ(service<ServiceTerminals>()->getSettingsPin(), "2222");
    // Three quarters of the 10-minute session is 7.5, rounded up to 8, so the update reached the
    // session length as well as the PIN.
    EXPECT_EQ(ServiceTerminals::thresholdMinutes(service<ServiceTerminals>()->connectData()), 8);
    EXPECT_EQ(shownScreen(), "before");
    EXPECT_TRUE(services.log().contains(
        "[ServiceTerminals.updateConfig] data [{\"session_timeout_minutes\":10,\"settings_pin\":\"******\"}]"));
}

TEST_F(MessageRoutingTest, NoLogLineCarriesAPinWhateverTheBodyAndDeepBodiesAreUndecodable) {
    // 200 000 bytes in all, which is below the body size limit, so it is the nesting that gets
    // these bodies refused.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const QByteArray valid = QByteArray::fromStdString(
        sim::configEnvelope(self(), Json{{"settings_pin", "2222"}, {"session_timeout_minutes", 10}}).dump());
    struct Case {
        const char* name;
        QByteArray body;
        bool decodable;
    };
    // The broken bodies matter most: they cannot be masked through parsed JSON, yet their text is
    // still logged. One of them ends two digits into the PIN, leaving an unclosed string.
    const std::vector<Case> cases{
        {"valid update", valid, true},
        {"trailing comma", valid.chopped(1) + ",}", false},
        {"cut off in the PIN", valid.left(valid.indexOf("2222") + 2), false},
        {"100 000 deep after the PIN", valid.chopped(1) + ", \"x\": " + deep + "}", false},
        {"100 000 deep alone", deep, false},
    };
    for (const Case& c : cases) {
        services.log().lines.clear();
        deliver(c.body);
        EXPECT_TRUE(services.log().contains("[D] [MessageRouter.onMessage] Received ")) << c.name;
        EXPECT_EQ(services.log().contains("Failed decode payload"), !c.decodable) << c.name;
        EXPECT_FALSE(services.log().contains("2222")) << c.name;
        // For the body cut inside the PIN the full number never occurs, so the check above cannot
        // fail there; this one catches the two digits that are left.
        EXPECT_FALSE(services.log().contains("\"settings_pin\":\"22")) << c.name;
    }
    EXPECT_TRUE(summary().contains("ошибкиДекодированияRabbit[4]"));
}

// Four contexts arrive before the loop turns, and only c4 is applied, with c1 to c3 counted as
// skipped. The late one is refused on arrival, so it counts as old and not as a fourth skipped
// context.
TEST_F(MessageRoutingTest, UnderLoadOnlyTheNewestWaitingContextIsAppliedAndTheSkippedAreCountedInOneLine) {
    const sim::DisplayAddress otherDisplay{QStringLiteral("someone-else"), QStringLiteral("guest-screen-app")};
    for (int i = 1; i <= 4; ++i) arrive(contextBody(kNoon.addSecs(i), QStringLiteral("c%1").arg(i)));
    arrive(QByteArray::fromStdString(sim::contextEnvelope(otherDisplay, context(kPluginTerminal), kNoon).dump()));
    // It is 24 seconds older than c4, which is still waiting: the ordering rules compare with the
    // newest accepted context, applied or not.
    arrive(contextBody(kNoon.addSecs(-20), QStringLiteral("too-old"))); // the ordering rules still judge

    // Nothing for this display has been applied yet; what is not a context for it is handled already.
    EXPECT_EQ(shownScreen(), std::nullopt);
    EXPECT_TRUE(services.log().contains("messageTerminalId[someone-else]"));
    EXPECT_TRUE(services.log().contains("Игнор старого сообщения. prevCreatedAt[2024-03-05 12:00:04.000]"));

    // Zero is enough here, since no earlier context was applied that this one would have to keep
    // its distance from.
    services.advance(Milliseconds(0));
    EXPECT_EQ(shownScreen(), "c4");
    EXPECT_EQ(linesWith("Применяем app context"), 1);
    EXPECT_EQ(linesWith("Пропущены контексты, которые сменил более новый, count[3]"), 1);
    EXPECT_TRUE(summary().contains("пропущен_ради_более_нового:3"));

    // The next context waits for the turn after the spacing, so a frame is drawn in between.
    arrive(contextBody(kNoon.addSecs(5), QStringLiteral("c5")));
    services.advance(Milliseconds(0));
    EXPECT_EQ(shownScreen(), "c4");
    services.advance(ServiceRabbit::kContextSpacing);
    EXPECT_EQ(shownScreen(), "c5");
}

TEST_F(MessageRoutingTest, ABodyOverTheSizeLimitIsRefusedUnreadWithOneLine) {
    deliverContext(kNoon, "before");
    services.log().lines.clear();
    QByteArray huge = contextBody(kNoon.addSecs(1), QStringLiteral("huge"));
    // Inserted before the closing brace, so the body stays valid JSON and its size is the only
    // reason to refuse it. Its creation time is a second newer than the shown context, which rules
    // out the ordering check.
    huge.insert(huge.size() - 1, ", \"pad\": \"" + QByteArray(MessageRouter::kMaxBodyBytes, 'x') + "\"");
    deliver(huge);
    EXPECT_EQ(shownScreen(), "before");
    // Exactly one line means the usual "Received" line is missing too: the size is checked before
    // the body is logged. It has to be an assertion, because the next check takes the first line.
    ASSERT_EQ(services.log().lines.size(), 1);
    EXPECT_TRUE(services.log().lines.first().contains(
        QStringLiteral("[E] [MessageRouter.onMessage] Отклонено сообщение больше допустимого размера size[%1] "
                       "limit[524288]")
            .arg(huge.size())));
    EXPECT_TRUE(summary().contains("размер_больше_допустимого:1"));
}

TEST_F(MessageRoutingTest, ALoggedBodyIsCutToAFewKilobytesWithItsCredentialsStillMasked) {
    Json data{{"settings_pin", "2222"}, {"note", std::string(100000, 'n')}};
    const QByteArray valid = QByteArray::fromStdString(sim::configEnvelope(self(), data).dump());
    struct Case {
        const char* name;
        QByteArray body;
    };
    // The second body no longer parses, so the masking has to work on plain text as well.
    const std::vector<Case> cases{
        {"parsed", valid},
        {"cut off, so not JSON", valid.left(valid.size() - 10)},
    };
    for (const Case& c : cases) {
        services.log().lines.clear();
        deliver(c.body);
        const QString received = services.log().lines.first();
        EXPECT_TRUE(received.contains("Received ")) << c.name;
        // Twice the limit leaves room for the log prefix and the cut marker; the marker itself
        // gives the full size of the body.
        EXPECT_LT(received.size(), 2 * kLoggedBodyBytes) << c.name;
        EXPECT_TRUE(received.contains(QStringLiteral("…[обрезано, всего %1 байт]").arg(c.body.size()))) << c.name;
        EXPECT_TRUE(received.contains("\"settings_pin\":\"******\"")) << c.name;
        EXPECT_FALSE(services.log().contains("2222")) << c.name;
    }
}

TEST_F(MessageRoutingTest, HugeOrDeepBodiesEndInOneClearErrorAndLeaveTheScreenAlone) {
    deliverContext(kNoon, "before");
    Json keys = Json::object();
    for (int i = 0; i < 100000; ++i) keys["k" + std::to_string(i)] = i;
    // Otherwise a proper context for this display. The 100 000 keys bring it to well over a
    // million bytes, so the size limit stops it, while the deep body below stays under that limit
    // and meets the nesting limit.
    Json wide = context(kPluginTerminal, QStringLiteral("wide"));
    wide["unknown"] = std::move(keys);
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    struct Case {
        const char* name;
        QByteArray body;
        const char* error;
    };
    const std::vector<Case> cases{
        {"an unknown member of 100 000 keys",
         QByteArray::fromStdString(sim::contextEnvelope(self(), wide, kNoon.addSecs(1)).dump()),
         "Отклонено сообщение больше допустимого размера"},
        {"100 000 levels deep",
         contextBody(kNoon.addSecs(1), QStringLiteral("deep")).chopped(1) + ", \"x\": " + deep + "}",
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        services.log().lines.clear();
        deliver(c.body);
        EXPECT_TRUE(services.log().contains(c.error)) << c.name;
        EXPECT_EQ(shownScreen(), "before") << c.name;
    }
}

} // namespace
} // namespace gs
