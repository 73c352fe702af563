/*
 * Runs the display through token grant, registration and subscription against loopback services
 * and a live broker, then searches what it wrote for the credential values used on the way. The
 * fixture's constructor switches logging on and prepares the services, startHome drives the home
 * screen and collects the granted tokens, and expectNoSecretFound looks for each listed secret in
 * standard error, the log file and the error reports. Only listed values are searched for, so a
 * test that brings its own credential must add it before the scan. Two tests take the successful
 * path, two feed in answers that cannot be parsed.
 */
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceRabbit.h"
#include "app/services/ServiceTerminals.h"
#include "support/TestBroker.h"
#include "support/backend/Backend.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LoggerSetup.h"
#include "support/logger/StderrOutput.h"
#include "support/storage/AppPaths.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "terminal-sim/amqp/AmqpPublisher.h"
#include "terminal-sim/amqp/QueueEnvelopes.h"
#include "terminal-sim/fakes/FakeResponse.h"
#include "ui/home/ScreenHomeState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace gs {
namespace {

constexpr int kWaitMs = 30000;
// The scan is a plain substring search, so the value is long enough not to turn up by chance
// inside a timestamp or a counter.
const QString kSettingsPin = QStringLiteral("4739215806");

// Everything written to standard error (file descriptor 2) while it lives, Qt's own warnings too.
class StderrCapture {
public:
    StderrCapture() : m_file(m_dir.filePath(QStringLiteral("stderr.txt"))) {
        // Text still buffered belongs to the old target, so it is flushed before descriptor 2
        // changes hands.
        std::fflush(stderr);
        m_saved = dup(2);
        const int fd = open(m_file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Descriptor 2 now refers to the file by itself, so the extra descriptor can be closed
        // without ending the capture.
        dup2(fd, 2);
        close(fd);
    }
    // The flush comes first, while descriptor 2 still leads to the file; after the restore the
    // remaining text would reach the real standard error. The folder goes last, when m_dir is
    // destroyed.
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
    }
    QString text() const {
        // Without the flush, text held in the C library's buffer would be missing from the scan.
        // The file is opened a second time for reading, so the writing position stays where it is.
        std::fflush(stderr);
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    int m_saved = -1;
};

// One run of the display against the loopback services and the test broker, with the log file and
// standard error on as a technician would switch them; afterwards no credential value used may be
// found in standard error, the log file or the error reports.
class CredentialScanTest : public ::testing::Test {
protected:
    CredentialScanTest() {
        // File logging as a technician leaves it switched on; limits high enough that no trim hides a line.
        service<ToolsStorage>()->putBool(QString::fromLatin1(StorageKeys::cachedLogsInFile), true);
        backend.services.registry().unregister<LimitedConsoleOutput>();
        test::await(registerLogger(true, FileLimits{1000000, 1000000, 0.2}, {std::make_shared<StderrOutput>()}));
        backend.enableErrorTracking();

        const AmqpSettings broker = test::TestBroker::shared().settings();
        backend.terminals.setRabbitConfig(Json{{"user", broker.user},
                                               {"password", broker.password},
                                               {"vhost", broker.virtualHost},
                                               {"host", broker.host},
                                               {"port", QString::number(broker.port)}});
        // The queue must exist before the display subscribes. Its name is the terminal id, a dash
        // and the component key, the same form the configuration update test publishes to.
        backend.terminals.setConnectHook([broker](const QString& terminalId, const QString& componentKey) {
            sim::AmqpPublisher(broker).createQueue(terminalId + "-" + componentKey);
        });
        backend.terminals.setConfigData(Json{{"session_timeout_minutes", 240}, {"settings_pin", kSettingsPin}});
        service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload(QStringLiteral("plugin-1"))));
        service<ServiceTerminals>()->init();
        // The password is listed in two forms because percent-encoding changes special characters:
        // an "@" becomes "%40", and a search for the plain form would miss it. The tokens are not
        // known yet; startHome or the test adds them.
        secrets = {{"service-account password", test::Backend::kPassword},
                   {"service-account password, form-encoded", QUrl::toPercentEncoding(test::Backend::kPassword)},
                   {"settings PIN", kSettingsPin},
                   {"error-tracking DSN key", QStringLiteral("public-key")}};
    }

    // The body runs before the members are destroyed, so the link stops while the backend and the
    // home screen still exist.
    ~CredentialScanTest() override { test::TestServices::stopLink(); }

    // The home screen's first frame: a token grant when none is held, registration and subscription.
    void startHome() {
        home.onFirstFrame();
        // An alert ends either wait as well, so a failed start returns early instead of using up
        // the time limit. The method itself reports nothing: the caller has to assert on the
        // connection or on the alerts.
        runUntil([&] { return service<ServiceRabbit>()->isConnected() || !backend.alerts->alerts.empty(); });
        runUntil([&] { return service<ServiceTerminals>()->subscribedAt() || !backend.alerts->alerts.empty(); });
        if (const auto& auth = service<ServiceAuth>()->authData()) {
            secrets.push_back({"access token", auth->access_token});
            secrets.push_back({"refresh token", auth->refresh_token});
        }
    }

    // Lets real I/O and virtual timers both move until the condition holds.
    bool runUntil(const std::function<bool()>& condition) {
        return backend.services.runUntil(condition, Milliseconds(500), kWaitMs);
    }

    // Empty also when the file cannot be opened, which expectNoSecretFound reports as a failure.
    QString logFile() const {
        QFile file(QDir(service<AppPaths>()->documentsDir()).filePath(QStringLiteral("app_logs.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString errorReports() const {
        QString text;
        for (const Json& event : backend.tracking.events()) text += QString::fromStdString(event.dump()) + '\n';
        return text;
    }

    // Quotes the offending lines for a failure message. Each is cut to 400 characters, so a value
    // further along the line is still found but does not show in the quote.
    static QString linesWith(const QString& text, const QString& value) {
        QString found;
        for (const QString& line : text.split('\n'))
            if (line.contains(value)) found += line.left(400) + '\n';
        return found;
    }

    void expectNoSecretFound() {
        const std::pair<const char*, QString> places[] = {
            {"standard error", stderrCapture.text()}, {"log file", logFile()}, {"error reports", errorReports()}};
        // An empty log would pass each search without proving anything, so it fails the test
        // first.
        ASSERT_FALSE(places[1].second.isEmpty()) << "the run wrote no log file";
        for (const auto& [place, text] : places)
            for (const auto& [name, value] : secrets)
                EXPECT_FALSE(text.contains(value)) << name << " [" << value.toStdString() << "] in " << place << ":\n"
                                                   << linesWith(text, value).toStdString();
    }

    // Declared first, so it is built before the backend and destroyed after it: what the services
    // write while starting and stopping is captured too.
    StderrCapture stderrCapture;
    test::Backend backend;
    ScreenHomeState home;
    std::vector<std::pair<std::string, QString>> secrets;
};

TEST_F(CredentialScanTest, AGrantARegistrationAndASubscriptionLeaveNoCredential) {
    startHome();
    ASSERT_TRUE(service<ServiceRabbit>()->isConnected()) << backend.everythingRecorded().toStdString();
    ASSERT_TRUE(service<ServiceTerminals>()->subscribedAt());
    // Shows that the PIN really reached the display; otherwise its absence from the logs would
    // mean nothing.
    EXPECT_EQ(service<ServiceTerminals>()->getSettingsPin(), kSettingsPin);
    expectNoSecretFound();
}

TEST_F(CredentialScanTest, AConfigurationUpdateOverAmqpLeavesNoCredential) {
    startHome();
    ASSERT_TRUE(service<ServiceRabbit>()->isConnected()) << backend.everythingRecorded().toStdString();
    const QString newPin = QStringLiteral("8162940573");
    secrets.push_back({"updated settings PIN", newPin});
    const sim::DisplayAddress self{service<ServiceTerminals>()->terminalId(), QStringLiteral("guest-screen-app")};
    sim::AmqpPublisher(test::TestBroker::shared().settings())
        .publish(self.terminalId + "-" + self.componentKey,
                 sim::configEnvelope(self, Json{{"session_timeout_minutes", 30}, {"settings_pin", newPin}}));
    // Once the new PIN is in force the message has been handled, so the scan covers what that
    // handling wrote. The first PIN stays on the list and is searched for as well.
    ASSERT_TRUE(runUntil([&] { return service<ServiceTerminals>()->getSettingsPin() == newPin; }));
    expectNoSecretFound();
}

TEST_F(CredentialScanTest, AMalformedTokenAnswerLeavesNoCredential) {
    const QString access = QStringLiteral("cut-access-token-5081"), refresh = QStringLiteral("cut-refresh-token-5081");
    secrets.push_back({"access token of the malformed answer", access});
    secrets.push_back({"refresh token of the malformed answer", refresh});
    // The answer breaks off after "expires_in":, so it is not valid JSON although both tokens are
    // already in it. They are listed by hand above because they come from this scripted text, not
    // from a normal grant.
    backend.auth.script(
        sim::FakeResponse::text(200, QStringLiteral(R"({"access_token": "%1", "refresh_token": "%2", "expires_in": )")
                                         .arg(access, refresh)
                                         .toUtf8()));
    startHome();
    ASSERT_FALSE(backend.alerts->alerts.empty());
    // The scan must wait for the error report, or it would search the reports before the one about
    // this answer is there.
    ASSERT_TRUE(backend.waitForEvents(1));
    expectNoSecretFound();
}

TEST_F(CredentialScanTest, AMalformedConnectAnswerLeavesNoCredential) {
    // Signing in beforehand means a token is already held, so the scripted failure meets the
    // registration and not the grant. The tokens are noted here, while they are certain to be
    // held.
    backend.signIn();
    const auto& auth = service<ServiceAuth>()->authData();
    secrets.push_back({"access token", auth->access_token});
    secrets.push_back({"refresh token", auth->refresh_token});
    // A configuration whose session timeout is of the wrong kind, beside a PIN.
    backend.terminals.script(sim::FakeResponse::json(
        200, Json{{"id", "component-1"},
                  {"rabbit_mq_config", {{"host", "127.0.0.1"}}},
                  {"config", {{"data", {{"settings_pin", kSettingsPin}, {"session_timeout_minutes", {{"x", 1}}}}}}}}));
    // The object given as session timeout cannot be read as a number, and the PIN sits right
    // beside it: an error message that quoted its input would give the PIN away.
    startHome();
    ASSERT_FALSE(backend.alerts->alerts.empty());
    ASSERT_TRUE(backend.waitForEvents(1));
    expectNoSecretFound();
}

} // namespace
} // namespace gs
