/*
 * Tests the monitor that counts connection events and writes a summary of them every 30 minutes.
 * Tests call the mark methods, move virtual time with services.advance, and then read the printed
 * log lines back through lines and summaries. Counters and per-reason maps belong to a window and
 * restart after a summary, while the connected flag and the last moments carry over. Whole summary
 * lines are compared, so the order and spelling of the fields are part of what is fixed here.
 */
#include "app/services/ServiceConnectionHealth.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gs {
namespace {

using namespace std::chrono_literals;

// The clock of TestServices starts at 2024-03-05 14:07:09.042 local time.
class ServiceConnectionHealthTest : public ::testing::Test {
protected:
    test::TestServices services;
    // Built directly on the test clock and scheduler rather than taken from the registry. It must
    // follow services, which provides both.
    ServiceConnectionHealth health{service<Clock>(), service<Scheduler>()};

    // The printed lines from the level label on, without the time stamp.
    QStringList lines() {
        // The date and the time are the first two space-separated fields, so taking the sections
        // from index 2 on drops the stamp. Each log line yields exactly one entry, which keeps
        // indexes equal to those of the raw log.
        QStringList result;
        for (const QString& line : services.log().lines) result << line.section(QLatin1Char(' '), 2);
        return result;
    }
    // Keeps only the summary lines, in the order they were printed, so at(0) is the first summary.
    QStringList summaries() { return lines().filter(QStringLiteral("Сводка состояния подключения")); }
};

QString summaryLine(const QString& body) {
    return QStringLiteral("[I] [ServiceConnectionHealth.logWindowSummary] Сводка состояния подключения ") + body;
}

// With nothing marked, the summary is still written: counters print 0, empty maps print a dash and
// moments that have not happened print null.
TEST_F(ServiceConnectionHealthTest, AQuietWindowPrintsZerosDashesAndNulls) {
    health.init();
    EXPECT_TRUE(lines().contains(
        QStringLiteral("[I] [ServiceConnectionHealth.init] Мониторинг подключения запущен периодМинут[30]")));
    services.advance(30min);
    EXPECT_EQ(summaries(),
              QStringList{summaryLine(QStringLiteral(
                  "окноМинут[30] rabbitПодключенСейчас[false] rabbitПодключения[0] rabbitОтключения[0] "
                  "rabbitОшибки[0] rabbitСообщения[0] обновленияКонтекста[0] ошибкиДекодированияRabbit[0] "
                  "subscribeУспех[0] subscribeОшибки[0] reconnectОшибки[0] reconnectЗапланировано[0] "
                  "игнорыПоПричинам[-] subscribeУспехПоИсточнику[-] subscribeОшибкиПоИсточнику[-] "
                  "последнееПодключениеRabbit[null] последнееОтключениеRabbit[null] последняяОшибкаRabbit[null] "
                  "последнееОбновлениеКонтекста[null] последнийУспехSubscribe[null] "
                  "последняяОшибкаSubscribe[null]"))});
}

// Maps print in the order in which a key was first marked, not by count or alphabet. The reason
// marked first ends with 3 and the next with 1, and the later repeats do not move either of them.
TEST_F(ServiceConnectionHealthTest, ASummaryCountsEveryMarkAndKeepsMapsInFirstSeenOrder) {
    health.init();
    const std::runtime_error failure("boom");
    health.markRabbitConnected(); // 14:07:09.042
    services.advance(1min);
    health.markRabbitMessageReceived();
    health.markRabbitMessageReceived();
    health.markRabbitIgnored(QStringLiteral("старое_сообщение"));
    health.markRabbitIgnored(QStringLiteral("createdAt_из_будущего"));
    health.markRabbitIgnored(QStringLiteral("старое_сообщение"));
    health.markRabbitIgnored(QStringLiteral("старое_сообщение"));
    health.markRabbitDecodeError(failure);
    health.markContextUpdated(std::nullopt); // 14:08:09.042
    // The step of 2.5 s separates the moments: 14:08:09.042 becomes 14:08:11.542. The summary can
    // then show that the context update kept its own time while the later marks got theirs.
    services.advance(2500ms);
    health.markSubscribeSuccess(QStringLiteral("таймер"));
    health.markSubscribeSuccess(QStringLiteral("init"));
    // The third success is the latest, so its time is the one printed, while the map shows 2 for
    // this source and 1 for init.
    health.markSubscribeSuccess(QStringLiteral("таймер")); // 14:08:11.542
    health.markSubscribeError(failure, QStringLiteral("таймер"));
    health.markRabbitError(failure);
    health.markRabbitDisconnected(); // 14:08:11.542
    health.markReconnectFailed(failure, QStringLiteral("rabbit_consumer_done"));
    health.markReconnectScheduled(1, 2s, QStringLiteral("rabbit_consumer_done"));
    // The steps add up to 30 min 2.5 s since init, which passes the 30-minute mark once, so
    // exactly one summary is expected.
    services.advance(29min);

    EXPECT_EQ(summaries(), QStringList{summaryLine(QStringLiteral(
                               "окноМинут[30] rabbitПодключенСейчас[false] rabbitПодключения[1] rabbitОтключения[1] "
                               "rabbitОшибки[1] rabbitСообщения[2] обновленияКонтекста[1] ошибкиДекодированияRabbit[1] "
                               "subscribeУспех[3] subscribeОшибки[1] reconnectОшибки[1] reconnectЗапланировано[1] "
                               "игнорыПоПричинам[старое_сообщение:3,createdAt_из_будущего:1] "
                               "subscribeУспехПоИсточнику[таймер:2,init:1] subscribeОшибкиПоИсточнику[таймер:1] "
                               "последнееПодключениеRabbit[2024-03-05T14:07:09.042] "
                               "последнееОтключениеRabbit[2024-03-05T14:08:11.542] "
                               "последняяОшибкаRabbit[2024-03-05T14:08:11.542] "
                               "последнееОбновлениеКонтекста[2024-03-05T14:08:09.042] "
                               "последнийУспехSubscribe[2024-03-05T14:08:11.542] "
                               "последняяОшибкаSubscribe[2024-03-05T14:08:11.542]"))});
}

// Sixty minutes give two summaries. The second covers a window without marks, so its counters and
// maps are empty, yet it still reports the link as connected and prints the connection moment from
// the first window.
TEST_F(ServiceConnectionHealthTest, ANewWindowStartsFromZeroButKeepsTheStateAndTheLastMoments) {
    health.init();
    health.markRabbitConnected();
    health.markRabbitIgnored(QStringLiteral("неподдерживаемый_метод"));
    services.advance(60min);
    ASSERT_EQ(summaries().size(), 2);
    EXPECT_EQ(summaries().at(1),
              summaryLine(QStringLiteral(
                  "окноМинут[30] rabbitПодключенСейчас[true] rabbitПодключения[0] rabbitОтключения[0] "
                  "rabbitОшибки[0] rabbitСообщения[0] обновленияКонтекста[0] ошибкиДекодированияRabbit[0] "
                  "subscribeУспех[0] subscribeОшибки[0] reconnectОшибки[0] reconnectЗапланировано[0] "
                  "игнорыПоПричинам[-] subscribeУспехПоИсточнику[-] subscribeОшибкиПоИсточнику[-] "
                  "последнееПодключениеRabbit[2024-03-05T14:07:09.042] последнееОтключениеRabbit[null] "
                  "последняяОшибкаRabbit[null] последнееОбновлениеКонтекста[null] последнийУспехSubscribe[null] "
                  "последняяОшибкаSubscribe[null]")));
}

// The printed length is the measured time since the window began, cut down to whole minutes, not
// the configured period.
TEST_F(ServiceConnectionHealthTest, TheWindowLengthIsTruncatedToWholeMinutes) {
    health.init();
    // The periodic summary comes at 30 minutes. The manual one at 59:59 therefore measures 29 min
    // 59 s, which prints as 29.
    services.advance(59min + 59s);
    health.logWindowSummary(); // the periodic summary at 30 minutes reset the window
    ASSERT_EQ(summaries().size(), 2);
    EXPECT_TRUE(summaries().at(1).contains(QStringLiteral("окноМинут[29] ")));

    // The manual summary also started a new window. The clock is set directly instead of advanced,
    // so the next one measures 59 min 59 s in one piece and prints 59.
    services.clock().set(services.clock().now().addSecs(59 * 60 + 59));
    health.logWindowSummary();
    EXPECT_TRUE(summaries().at(2).contains(QStringLiteral("окноМинут[59] ")));
}

// A second init replaces the running timer instead of adding one. The counters are left alone, so
// a message marked before it appears in the next summary.
TEST_F(ServiceConnectionHealthTest, InitAgainRestartsTheTimerAndTheWindowButKeepsTheCounts) {
    health.init();
    health.markRabbitMessageReceived();
    services.advance(20min);
    health.init();
    // Now 49 minutes after the first init, and past the point where its timer would have fired,
    // but only 29 minutes after the second. One more minute gives the single summary, with a
    // window of 30 and not 50.
    services.advance(29min);
    EXPECT_TRUE(summaries().isEmpty());
    services.advance(1min);
    ASSERT_EQ(summaries().size(), 1);
    EXPECT_TRUE(summaries().at(0).contains(QStringLiteral("окноМинут[30] ")));
    EXPECT_TRUE(summaries().at(0).contains(QStringLiteral(" rabbitСообщения[1] ")));
}

// Disposal writes what the current window holds, here zero minutes long. The 90 minutes that
// follow would cover three periods, so an unchanged count shows that the timer is gone.
TEST_F(ServiceConnectionHealthTest, DisposalStopsTheTimerAfterAFinalSummary) {
    health.init();
    health.onDispose();
    ASSERT_EQ(summaries().size(), 1);
    EXPECT_TRUE(summaries().at(0).contains(QStringLiteral("окноМинут[0] ")));
    services.advance(90min);
    EXPECT_EQ(summaries().size(), 1);
}

// Errors, scheduled reconnects and context updates with a creation time are logged when they are
// marked. The ignored message, the connection, the subscribe success and a context update without
// a time write nothing at that moment.
TEST_F(ServiceConnectionHealthTest, SomeMarksWriteALineAtOnce) {
    const std::runtime_error failure("нет связи");
    const QDate day(2024, 3, 5);
    struct Case {
        std::function<void()> mark;
        QString line; // empty: no line
    };
    // Two value rules are fixed here. A creation time in UTC prints with a trailing Z and a local
    // one without it, and a delay is cut to whole seconds, so 2500 ms prints as 2.
    const std::vector<Case> cases{
        {[&] { health.markRabbitError(failure); },
         QStringLiteral(
             "[E] [ServiceConnectionHealth.markRabbitError] Мониторинг подключения: ошибка Rabbit [нет связи]")},
        {[&] { health.markRabbitDecodeError(failure); },
         QStringLiteral("[E] [ServiceConnectionHealth.markRabbitDecodeError] Мониторинг подключения: ошибка "
                        "декодирования Rabbit [нет связи]")},
        {[&] { health.markContextUpdated(QDateTime(day, QTime(12, 0, 10, 5))); },
         QStringLiteral("[I] [ServiceConnectionHealth.markContextUpdated] Мониторинг подключения: контекст обновлен "
                        "createdAt[2024-03-05 12:00:10.005]")},
        {[&] { health.markContextUpdated(QDateTime(day, QTime(9, 30), Qt::UTC)); },
         QStringLiteral("[I] [ServiceConnectionHealth.markContextUpdated] Мониторинг подключения: контекст обновлен "
                        "createdAt[2024-03-05 09:30:00.000Z]")},
        {[&] { health.markContextUpdated(std::nullopt); }, QString()},
        {[&] { health.markSubscribeError(failure, QStringLiteral("таймер")); },
         QStringLiteral("[E] [ServiceConnectionHealth.markSubscribeError] Мониторинг подключения: ошибка subscribe "
                        "источник[таймер] ошибка[нет связи]")},
        {[&] { health.markReconnectFailed(failure, QStringLiteral("rabbit_queue_setup_error")); },
         QStringLiteral("[E] [ServiceConnectionHealth.markReconnectFailed] Мониторинг подключения: ошибка полного "
                        "реконнекта источник[rabbit_queue_setup_error] ошибка[нет связи]")},
        {[&] { health.markReconnectScheduled(6, 60s, QStringLiteral("таймер")); },
         QStringLiteral("[I] [ServiceConnectionHealth.markReconnectScheduled] Мониторинг подключения: запланирован "
                        "реконнект источник[таймер] attempt[6] delaySec[60]")},
        {[&] { health.markReconnectScheduled(1, 2500ms, QStringLiteral("таймер")); },
         QStringLiteral("[I] [ServiceConnectionHealth.markReconnectScheduled] Мониторинг подключения: запланирован "
                        "реконнект источник[таймер] attempt[1] delaySec[2]")},
        {[&] { health.markRabbitIgnored(QStringLiteral("старое_сообщение")); }, QString()},
        {[&] { health.markRabbitConnected(); }, QString()},
        {[&] { health.markSubscribeSuccess(QStringLiteral("таймер")); }, QString()},
    };
    for (const Case& c : cases) {
        // The cases share one monitor and one log. Remembering the line count before the mark lets
        // each case look only at what it added itself, including the case where that is nothing.
        const qsizetype before = services.log().lines.size();
        c.mark();
        const QStringList written = lines().mid(before);
        EXPECT_EQ(written, c.line.isEmpty() ? QStringList{} : QStringList{c.line}) << c.line.toStdString();
    }
}

} // namespace
} // namespace gs
