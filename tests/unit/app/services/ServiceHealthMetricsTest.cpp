/*
 * Checks the text file of health metrics that is written for an outside collector: its contents,
 * when it is rewritten and what happens when its folder cannot be used. The tests report events to
 * the connection health service, move virtual time forward and read the file back from a temporary
 * folder. A metrics object starts its work in init(), so the data the first file should show has
 * to be set before that call.
 */
#include "app/services/ServiceHealthMetrics.h"

#include "app/services/MessageRouter.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServicePayloads.h"
#include "config/Config.h"
#include "config/ProgramVersion.h"
#include "platform/ErrorTracker.h"
#include "support/TestServices.h"
#include "support/display/FramesDrawn.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace gs {
namespace {

using namespace std::chrono_literals;

// Gives each test its own services, folder and health object. The metrics object is made by the
// test itself, because the configured folder is empty here and would switch the writing off.
class ServiceHealthMetricsTest : public ::testing::Test {
protected:
    // Takes the clock and the scheduler from the registry, so services.advance() drives the
    // periodic writes of this object too.
    std::shared_ptr<ServiceHealthMetrics> metricsIn(const QString& folder) {
        return std::make_shared<ServiceHealthMetrics>(folder, service<Clock>(), service<Scheduler>());
    }
    QString file() { return QDir(folder.path()).filePath(QStringLiteral("guest_screen.prom")); }
    // The file's lines without comments, the resident memory's value blanked (it is the process's own).
    QStringList samples() {
        // The file is read anew on each call, so a test sees what has been written up to that
        // moment. A missing file gives a line of its own, which a failed comparison then prints.
        QFile prom(file());
        if (!prom.open(QIODevice::ReadOnly)) return {QStringLiteral("no file")};
        QStringList lines = QString::fromUtf8(prom.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1Char('#')); });
        // Only a positive whole number is replaced by N. A value of zero, or one with a fraction,
        // stays as it is and fails the comparison with "N".
        lines.replaceInStrings(QRegularExpression(QStringLiteral("^(guest_screen_resident_memory_bytes) [1-9][0-9]*$")),
                               QStringLiteral("\\1 N"));
        return lines;
    }
    // Works for metrics without labels only, as the name must be followed by a space. A name that
    // is missing or appears twice gives "absent" as well, so a duplicate line cannot pass as a
    // value.
    QString sample(const QString& name) {
        const QStringList found = samples().filter(QRegularExpression(QLatin1Char('^') + name + QStringLiteral(" ")));
        return found.size() == 1 ? found.first().section(QLatin1Char(' '), 1) : QStringLiteral("absent");
    }
    // The restaurant name is there to be looked for later: it is part of the payload but must not
    // appear in the file.
    void pairWith(const QString& terminalId) {
        RootPayload root;
        root.payload.connection.terminalId = terminalId;
        root.payload.terminal_info.restaurant.name = QStringLiteral("Ресторан у моря");
        service<ServicePayloads>()->setData(root);
    }

    // Has to stay above health: members are built in the order they are declared, and health is
    // looked up in the registry that this one sets up.
    test::TestServices services{true};
    QTemporaryDir folder;
    std::shared_ptr<ServiceConnectionHealth> health = service<ServiceConnectionHealth>();
};

// Both ways to a write are tried, a link change and a minute of time, which is two periods of 30
// seconds. Neither may produce a file or a log line about metrics.
TEST_F(ServiceHealthMetricsTest, WithoutAFolderNothingIsWrittenOrScheduled) {
    EXPECT_TRUE(service<Config>()->metricsDir().isEmpty());
    auto metrics = service<ServiceHealthMetrics>();
    metrics->init();
    health->markRabbitConnected();
    services.advance(1min);
    EXPECT_TRUE(services.log().lines.filter(QStringLiteral("Метрики")).isEmpty());
    EXPECT_FALSE(QFile::exists(metrics->path()));
}

TEST_F(ServiceHealthMetricsTest, TheFileAtStartHoldsEveryMetricWithItsHelpAndTypeAndNoSecret) {
    // The id holds a quote, a backslash and a line break, the characters that need escaping in a
    // label value. An unescaped line break would cut the sample in two.
    pairWith(QStringLiteral("pos \"7\"\\east\nwing"));
    auto metrics = metricsIn(folder.path());
    metrics->init();
    // The two refusal reasons and the four failure kinds are present with 0 from the start, so a
    // collector sees them before the first event. Ignored messages have no line here, as their
    // reasons appear only once they occur. The order of the lines is checked too.
    EXPECT_EQ(samples(), (QStringList{
                             "guest_screen_info{version=\"" + programVersion() +
                                 "\",terminal_id=\"pos \\\"7\\\"\\\\east\\nwing\"} 1",
                             "guest_screen_link_up 0",
                             "guest_screen_seconds_since_context 0",
                             "guest_screen_contexts_applied_total 0",
                             "guest_screen_messages_refused_total{reason=\"размер_больше_допустимого\"} 0",
                             "guest_screen_messages_refused_total{reason=\"ошибка_декодирования\"} 0",
                             "guest_screen_full_reconnects_total 0",
                             "guest_screen_link_failures_total{kind=\"broker_disconnect\"} 0",
                             "guest_screen_link_failures_total{kind=\"broker_error\"} 0",
                             "guest_screen_link_failures_total{kind=\"subscribe_error\"} 0",
                             "guest_screen_link_failures_total{kind=\"full_reconnect_error\"} 0",
                             "guest_screen_errors_reported_total 0",
                             "guest_screen_resident_memory_bytes N",
                             "guest_screen_frames_drawn_total 0",
                         }));
    QFile prom(file());
    ASSERT_TRUE(prom.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(prom.readAll());
    // Every family announces itself, once, before its samples.
    for (const QString& line : samples()) {
        // The name ends at the first space or opening brace, which covers samples with and without
        // labels.
        const QString name = line.section(QRegularExpression(QStringLiteral("[ {]")), 0, 0);
        // The space after the name keeps a longer name that begins the same way from being
        // counted. A family with several labelled samples still has one HELP and one TYPE line.
        EXPECT_EQ(text.count(QStringLiteral("# HELP ") + name + QLatin1Char(' ')), 1) << name.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("# TYPE ") + name + QLatin1Char(' ')), 1) << name.toStdString();
        // The line break in front of the name finds the sample itself and not the mention of the
        // name in a comment line.
        EXPECT_LT(text.indexOf(QStringLiteral("# TYPE ") + name + QLatin1Char(' ')),
                  text.indexOf(QRegularExpression(QLatin1Char('\n') + name + QStringLiteral("[ {]"))));
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Ресторан")));
    EXPECT_FALSE(text.contains(service<Config>()->authPassword()));
    EXPECT_FALSE(text.contains(service<Config>()->logPushPassword()));
    // The collector reads it as a user of its own.
    EXPECT_TRUE(QFile::permissions(file()) & QFileDevice::ReadOther);
}

// The health summary starts its window anew, but the counters in the file must go on counting from
// the start of the program. If they shared the window's numbers, they would fall back to zero
// after the summary.
TEST_F(ServiceHealthMetricsTest, CountsSinceStartOutliveTheSummaryWindowAndTheFileFollowsTimeAndTheLink) {
    health->init();
    auto metrics = metricsIn(folder.path());
    metrics->init();
    const std::runtime_error failure("boom");
    health->markRabbitConnected();
    EXPECT_EQ(sample("guest_screen_link_up"), "1"); // a link change writes at once

    health->markContextUpdated(std::nullopt);
    health->markRabbitIgnored(QStringLiteral("старое_сообщение"));
    // Reported through the same call as the other ignored messages, yet this reason is counted in
    // the refused family. Decoding errors land there too, under their own reason.
    health->markRabbitIgnored(QString::fromUtf8(MessageRouter::kTooLargeReason));
    health->markRabbitIgnored(QStringLiteral("старое_сообщение"));
    health->markRabbitDecodeError(failure);
    service<ErrorTracker>()->captureException(QStringLiteral("Boom"), QStringLiteral("boom"));
    service<FramesDrawn>()->add();
    EXPECT_EQ(sample("guest_screen_contexts_applied_total"), "0"); // written only every 30 seconds
    services.advance(30s);
    EXPECT_EQ(sample("guest_screen_contexts_applied_total"), "1");
    EXPECT_EQ(sample("guest_screen_seconds_since_context"), "30");
    EXPECT_EQ(sample("guest_screen_errors_reported_total"), "1");
    EXPECT_EQ(sample("guest_screen_frames_drawn_total"), "1");

    services.advance(30min); // past the summary, which starts a new window
    ASSERT_EQ(services.log().lines.filter(QStringLiteral("Сводка состояния подключения")).size(), 1);
    // No time passes between these calls and the reading of the file, so the failures have to get
    // there without waiting for the next 30-second write.
    health->markRabbitDisconnected();
    health->markRabbitError(failure);
    health->markSubscribeError(failure, QStringLiteral("таймер"));
    health->markReconnectFailed(failure, QStringLiteral("rabbit_stream_done"));
    // The context was applied 30 seconds before the first check and 30 minutes have passed since,
    // which gives 30 + 1800 = 1830 seconds. The context count is still 1 and the stale messages
    // still 2, although the summary came in between.
    const QStringList lines = samples();
    for (const char* expected : {
             "guest_screen_link_up 0",
             "guest_screen_seconds_since_context 1830",
             "guest_screen_contexts_applied_total 1",
             "guest_screen_messages_ignored_total{reason=\"старое_сообщение\"} 2",
             "guest_screen_messages_refused_total{reason=\"размер_больше_допустимого\"} 1",
             "guest_screen_messages_refused_total{reason=\"ошибка_декодирования\"} 1",
             "guest_screen_link_failures_total{kind=\"broker_disconnect\"} 1",
             "guest_screen_link_failures_total{kind=\"broker_error\"} 1",
             "guest_screen_link_failures_total{kind=\"subscribe_error\"} 1",
             "guest_screen_link_failures_total{kind=\"full_reconnect_error\"} 1",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n" << lines.join('\n').toStdString();
}

// A lasting failure is logged when it begins and again when it ends, not at each attempt, which
// would fill the log every 30 seconds.
TEST_F(ServiceHealthMetricsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTheFileComesBackWithIt) {
    const QString blocked = folder.filePath(QStringLiteral("metrics"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    auto metrics = metricsIn(blocked);
    metrics->init();
    // Three periodic writes fall into these 90 seconds, and the link change below asks for one
    // more. All of them fail for the same reason, and one line is logged.
    services.advance(90s);
    health->markRabbitConnected();
    EXPECT_EQ(services.log().lines.filter(QStringLiteral("Метрики здоровья не записаны path[")).size(), 1);

    // Removing the blocking file leaves nothing at that path, so the next periodic write has to
    // create the folder itself before the file.
    ASSERT_TRUE(QFile::remove(blocked));
    services.advance(30s);
    EXPECT_TRUE(QFile::exists(metrics->path()));
    EXPECT_EQ(services.log().lines.filter(QStringLiteral("Метрики здоровья снова записываются")).size(), 1);
}

} // namespace
} // namespace gs
