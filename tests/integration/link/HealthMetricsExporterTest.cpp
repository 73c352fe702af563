/*
 * Checks the display's health metrics from the outside: the display writes them to a folder, a
 * real node exporter reads that folder, and the test fetches the result over HTTP. One test walks
 * through connection, a first context, a stopped broker and recovery. The order matters, because
 * the counters expected at each stage include what the earlier stages added.
 */
#include "app/services/ServiceHealthMetrics.h"
#include "config/ConfigProduct.h"
#include "config/ProgramVersion.h"
#include "integration/link/LiveLinkFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

#include <iostream>

namespace gs {
namespace {

using namespace std::chrono_literals;

// Debian's node exporter with nothing but its textfile collector, on a free loopback port.
class TextfileExporter {
public:
    // Returns only when the exporter answers, and throws otherwise. After a throw the destructor
    // below does not run; QProcess's own destructor then ends the process.
    explicit TextfileExporter(const QString& folder) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("prometheus-node-exporter"));
        if (program.isEmpty())
            throw std::runtime_error("prometheus-node-exporter is not installed (scripts/install-deps.sh installs it)");
        QTcpServer probe;
        // Port 0 lets the system pick a free port, which the probe then reports.
        if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("no free loopback port");
        m_url = QStringLiteral("http://127.0.0.1:%1/metrics").arg(probe.serverPort());
        const QString address = QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(probe.serverPort());
        // The exporter binds this same port, so the probe has to let go of it first.
        probe.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, {address, QStringLiteral("--collector.disable-defaults"),
                                  QStringLiteral("--collector.textfile"),
                                  QStringLiteral("--collector.textfile.directory=") + folder});
        if (!m_process.waitForStarted(10000)) throw std::runtime_error("the exporter did not start");
        // A started process does not yet mean a listening server, so it is polled until a first
        // wanted line comes back.
        if (!QTest::qWaitFor([&] { return !scrape().isEmpty(); }, 20000))
            throw std::runtime_error("the exporter did not answer");
    }
    ~TextfileExporter() {
        // Asks politely first and kills after 5 seconds. The last wait collects a killed process
        // and returns at once if it had already ended.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The display's lines of /metrics, and the collector's verdict on its file.
    QStringList scrape() {
        QNetworkReply* reply = m_network.get(QNetworkRequest(QUrl(m_url)));
        // Waiting this way keeps the event loop turning, which the reply needs in order to finish.
        // A timeout or a network error leaves the body empty and so gives an empty list, which
        // callers treat as "not yet".
        const bool answered = QTest::qWaitFor([&] { return reply->isFinished(); }, 5000);
        const QString body =
            answered && reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()) : QString();
        reply->deleteLater();
        QStringList lines;
        for (const QString& line : body.split(QLatin1Char('\n'))) {
            // Matching the start of the line also drops the format's "# HELP" and "# TYPE" lines.
            if (line.startsWith(QLatin1String("guest_screen_")) ||
                line.startsWith(QLatin1String("node_textfile_scrape_error")))
                lines << line;
        }
        return lines;
    }

private:
    QProcess m_process;
    QNetworkAccessManager m_network;
    QString m_url;
};

class HealthMetricsExporterTest : public test::LiveLinkFixture {
protected:
    // The metrics folder as an installation sets it, and the file written there from start-up on.
    void writeMetricsTo(const QString& folder) {
        // Settings are copied, given the new folder and registered again as a fresh Config. This
        // has to come before init, so that the metrics service starts with the folder in place,
        // and it needs the registered Config to be a ConfigProduct.
        auto& registry = backend.services.registry();
        InstallationSettings installation = std::dynamic_pointer_cast<ConfigProduct>(service<Config>())->settings();
        installation.metricsDir = folder;
        registry.unregister<Config>();
        registry.registerSingleton<Config>(std::make_shared<ConfigProduct>(installation));
        service<ServiceHealthMetrics>()->init();
    }
    // Lets both times run until the exporter shows every wanted line; the file is rewritten every
    // 30 seconds of the program's time and at each link change.
    QStringList metricsShowing(TextfileExporter& exporter, const QStringList& wanted, const char* moment) {
        QStringList lines;
        // The result of the wait is not checked here: lines keeps the last scrape, and the loop
        // below then names each line that is still missing. Whole lines are compared, so a wanted
        // "guest_screen_link_up 1" is not met by a value of 10.
        runVirtualTimeUntil(
            [&] {
                lines = exporter.scrape();
                return std::all_of(wanted.begin(), wanted.end(), [&](const QString& w) { return lines.contains(w); });
            },
            Milliseconds(2000), 60000);
        std::cout << "--- /metrics " << moment << ":\n" << lines.join(QLatin1Char('\n')).toStdString() << "\n";
        for (const QString& w : wanted) EXPECT_TRUE(lines.contains(w)) << moment << ": " << w.toStdString();
        return lines;
    }
    // Gives what follows the name: "guest_screen_link_up 1" yields "1". The anchor and the
    // trailing space keep a longer name with the same beginning from matching. With no match, or
    // several, the result is empty and converts to 0.
    static QString value(const QStringList& lines, const QString& name) {
        const QStringList found = lines.filter(QRegularExpression(QLatin1Char('^') + name + QLatin1Char(' ')));
        return found.size() == 1 ? found.first().section(QLatin1Char(' '), 1) : QString();
    }
};

TEST_F(HealthMetricsExporterTest, TheNodeExporterShowsTheLinkItsContextsItsLossAndItsRecovery) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
    QTemporaryDir brokerFolder, metricsFolder;
    // A broker of the test's own, because it is stopped and started again along the way.
    test::TestBroker broker(brokerFolder.path());
    broker.start();
    SetUpWith(broker.settings());
    writeMetricsTo(metricsFolder.path());
    // Declared after the folder, so the exporter is stopped before the folder it reads is deleted.
    TextfileExporter exporter(metricsFolder.path());
    sim::AmqpPublisher(terminalSide).createQueue(queue);
    ASSERT_FALSE(connect());

    const QString info = QStringLiteral("guest_screen_info{terminal_id=\"plugin-terminal\",version=\"") +
                         programVersion() + QStringLiteral("\"} 1");
    // A scrape error of 0 means the collector could read and parse the display's file.
    const QStringList before = metricsShowing(
        exporter,
        {info, "node_textfile_scrape_error 0", "guest_screen_link_up 1", "guest_screen_contexts_applied_total 0"},
        "before a context");
    EXPECT_GT(value(before, "guest_screen_resident_memory_bytes").toDouble(), 1e6); // the exporter prints floats

    publishNext();
    const QStringList afterContext = metricsShowing(
        exporter, {"guest_screen_link_up 1", "guest_screen_contexts_applied_total 1"}, "after a context");
    EXPECT_LE(value(afterContext, "guest_screen_seconds_since_context").toInt(), 30);

    broker.stop();
    // The display has to notice the loss first; only then is a link value of 0 to be expected.
    ASSERT_TRUE(runVirtualTimeUntil([&] { return !rabbit->isConnected(); }));
    // The context total stays at 1: losing the link must not reset it.
    const QStringList stopped = metricsShowing(
        exporter, {"guest_screen_link_up 0", "guest_screen_contexts_applied_total 1"}, "with the broker stopped");
    EXPECT_GE(value(stopped, "guest_screen_link_failures_total{kind=\"broker_disconnect\"}").toInt(), 1);

    broker.start();
    sim::AmqpPublisher(settings).createQueue(queue); // the terminals service recreates it on connect
    ASSERT_TRUE(runVirtualTimeUntil([&] { return isBack(); }));
    ASSERT_TRUE(arrives(publishNext()));
    // The total goes on from 1 to 2, so the count carries over the reconnect, and the file is
    // still readable for the collector.
    const QStringList recovered = metricsShowing(
        exporter, {"guest_screen_link_up 1", "guest_screen_contexts_applied_total 2", "node_textfile_scrape_error 0"},
        "after recovery");
    EXPECT_GE(value(recovered, "guest_screen_full_reconnects_total").toInt(), 1);
    broker.stop();
}

} // namespace
} // namespace gs
