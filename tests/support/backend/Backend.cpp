/*
 * Points the application's configuration at loopback fakes and offers the steps tests share:
 * holding a good or a stale token, switching on error reports and collecting what was recorded.
 * The fakes and the services are members, so they are ready before the constructor's body asks for
 * their addresses. Later calls reach the services through the registry that the services member
 * set up.
 */
#include "support/backend/Backend.h"

#include "app/services/ServiceAuth.h"
#include "config/ConfigProduct.h"
#include "platform/ErrorTracker.h"

#include <QTest>

namespace gs::test {

Backend::Backend() {
    InstallationSettings settings;
    settings.home = services.home();
    settings.logToStderr = false;
    settings.authBaseUrl = auth.baseUrl();
    settings.payloadsBaseUrl = payloads.baseUrl();
    settings.terminalsBaseUrl = terminals.baseUrl();
    settings.authPassword = kPassword;
    settings.errorTrackingDsn = tracking.dsn();
    auto& r = services.registry();
    // TestServices has already registered a Config that lacks the fakes' addresses, so it is
    // replaced here.
    r.unregister<Config>();
    r.registerSingleton<Config>(std::make_shared<ConfigProduct>(settings));
    r.unregister<AlertPresenter>();
    r.registerSingleton<AlertPresenter>(alerts);
}

AuthData Backend::signIn() {
    AuthData data = AuthData::fromJson(auth.issueToken());
    service<ServiceAuth>()->setAuthData(data);
    return data;
}

// Starts from a really issued token so that the other fields are plausible, then overwrites both
// parts: with the access token alone replaced, a refresh could still succeed.
void Backend::holdStaleToken() {
    AuthData data = AuthData::fromJson(auth.issueToken());
    data.access_token = QStringLiteral("stale-access-token");
    data.refresh_token = QStringLiteral("stale-refresh-token");
    service<ServiceAuth>()->setAuthData(data);
}

void Backend::enableErrorTracking() {
    ErrorTrackerOptions options;
    options.dsn = service<Config>()->errorTrackingDsn();
    service<ErrorTracker>()->init(options, {});
}

// Gives up after 10 seconds and returns false. More than n events also count as success.
bool Backend::waitForEvents(std::size_t n) {
    return QTest::qWaitFor([&] { return tracking.events().size() >= n; }, 10000);
}

QString Backend::everythingRecorded() {
    QString text = services.log().lines.join(QLatin1Char('\n'));
    for (const sim::Json& event : tracking.events()) text += QLatin1Char('\n') + QString::fromStdString(event.dump());
    for (const auto& alert : alerts->alerts)
        text += QLatin1Char('\n') + alert.message + QLatin1Char(' ') + alert.debugMessage;
    return text;
}

// The argument becomes the connection's terminal_id. The id shown to guests, "term-1", is a
// separate field under terminal_info.
sim::Json samplePayload(const QString& terminalId) {
    return sim::Json{{"seconds_left", 120.7},
                     {"payload",
                      {{"connection", {{"terminal_id", terminalId.toStdString()}, {"component_name", "plugin"}}},
                       {"terminal_info",
                        {{"terminal", {{"id", "term-1"}, {"name", "Касса 1"}}},
                         {"terminal_group", {{"id", "group-1"}, {"name", "Зал"}}},
                         {"restaurant", {{"name", "Ресторан"}, {"company_name", "ООО"}, {"address", "Москва"}}}}}}}};
}

} // namespace gs::test
