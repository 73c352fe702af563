/*
 * Shows and changes the debug settings, most of which live in services and are read afresh
 * whenever changed() makes QML ask again. Only the Url and Secret fields are kept here, loaded
 * from storage on construction and announced through fieldsChanged(). Loading a development build
 * config fetches first and then applies, stores and announces it; returning to the packaged one
 * clears those values, runs the config service's init and asks the window to close.
 */
#include "ui/technician/ScreenDebugState.h"

#include "app/services/ServiceAuth.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "config/Config.h"
#include "support/assets/AssetBundle.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"
#include "support/tools/ErrorDescription.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"
#include "support/ui/ToolsProgressIndicator.h"
#include "ui/kit/PendingAction.h"

#include <QPointer>

namespace gs {

namespace {
// Turns a row's choice into an override: "Default" becomes none, any other text is passed on as it
// is. designType() and colorTheme() do the reverse.
std::optional<QString> overrideOf(const QString& choice) {
    return choice == ScreenDebugState::kDefault ? std::nullopt : std::optional<QString>(choice);
}
} // namespace

ScreenDebugState::ScreenDebugState(QObject* parent) : ViewState(parent, Design) {
    const auto storage = service<ToolsStorage>();
    m_devUrl = storage->getString(QString::fromLatin1(StorageKeys::debugUrl));
    m_devSecret = storage->getString(QString::fromLatin1(StorageKeys::debugSecret));
}

QString ScreenDebugState::presetLine() const {
    return QStringLiteral("Current preset: ") +
           service<ServiceLumoraDesign>()->designConfig().preset.value_or(QStringLiteral("null"));
}

QString ScreenDebugState::themeLine() const {
    const auto& theme = service<ServiceLumoraDesign>()->designConfig().color_theme;
    // The theme goes through its JSON form, so the line shows the same spelling the config uses.
    return QStringLiteral("Current theme: ") +
           (theme ? toQString(colorThemeToJson(*theme).get<std::string>()) : QStringLiteral("null"));
}

QStringList ScreenDebugState::designTypes() const {
    return {kDefault, QStringLiteral("basic"), QStringLiteral("classic"), QStringLiteral("modern")};
}
QStringList ScreenDebugState::colorThemes() const {
    return {kDefault, QStringLiteral("light"), QStringLiteral("dark")};
}
QString ScreenDebugState::designType() const {
    return service<ServiceLumoraDesign>()->designTypeOverride().value_or(kDefault);
}
QString ScreenDebugState::colorTheme() const {
    return service<ServiceLumoraDesign>()->colorThemeOverride().value_or(kDefault);
}
bool ScreenDebugState::useDefaultConfig() const { return service<ServiceLumoraDebug>()->isUseDefaultConfig(); }

// True only in development mode and with a packaged config that is present and not empty. A load
// that throws counts as absent, since a property getter has no way to report it.
bool ScreenDebugState::canUseBuiltInConfig() const {
    if (!service<ServiceLumoraBuildConfig>()->isDevMode()) return false;
    try {
        return !service<AssetBundle>()->load(QString::fromLatin1(ServiceLumoraBuildConfig::kAssetPath)).isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool ScreenDebugState::slowRequests() const { return service<ServiceLumoraDebug>()->isSlowRequests(); }
QString ScreenDebugState::slowRequestsUrl() const { return service<ServiceLumoraDebug>()->getSlowRequestsUrl(); }
void ScreenDebugState::setSlowRequestsUrl(const QString& text) {
    service<ServiceLumoraDebug>()->setSlowRequestsUrl(text);
}
QString ScreenDebugState::slowRequestsMs() const { return service<ServiceLumoraDebug>()->getSlowRequestsMs(); }
// Milliseconds are a whole number: a sign, a point or a letter would only switch the slow-down off.
void ScreenDebugState::setSlowRequestsMs(const QString& text) {
    QString digits;
    // The ASCII test matters because isDigit() also accepts the digits of other scripts. "1 500
    // ms" is stored as "1500", and text without digits as an empty string.
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) digits += c;
    service<ServiceLumoraDebug>()->setSlowRequestsMs(digits);
}
bool ScreenDebugState::logsInFile() const { return service<ServiceLumoraDebug>()->isSavedLogsInFile(); }

void ScreenDebugState::back() { service<ToolsNavigator>()->pop(); }

void ScreenDebugState::openLogs() {
    startDetached(service<ToolsNavigator>()->openRoute(
        QStringLiteral("ScreenLogs"),
        {{QStringLiteral("filters"),
          QStringList{QStringLiteral("Request"), QStringLiteral("ToolsStorage"), QString()}}}));
}

void ScreenDebugState::chooseDesignType(const QString& choice) {
    service<ServiceLumoraDesign>()->setDesignConfigType(overrideOf(choice));
    Q_EMIT changed();
}

void ScreenDebugState::chooseColorTheme(const QString& choice) {
    service<ServiceLumoraDesign>()->setDesignConfigColor(overrideOf(choice));
    Q_EMIT changed();
}

void ScreenDebugState::setUseDefaultConfig(bool value) {
    service<ServiceLumoraDebug>()->setUseDefaultConfig(value);
    // The flag is stored first, so that the design service works with the new value; the event
    // follows last, so listeners find the design already updated.
    service<ServiceLumoraDesign>()->onBuildConfigUpdate();
    service<ToolsEventBus>()->post(EventDesignUpdate{});
    Q_EMIT changed();
}

void ScreenDebugState::setSlowRequests(bool value) {
    service<ServiceLumoraDebug>()->setSlowRequests(value);
    Q_EMIT changed();
}

void ScreenDebugState::switchLogsInFile() {
    // The switch is stored before the task first waits; the log outputs are rebuilt behind it.
    startDetached(service<ServiceLumoraDebug>()->switchSavedLogsInFile());
    Q_EMIT changed();
}

void ScreenDebugState::reset() { service<ServiceAuth>()->clearApp(); }

// Wraps the coroutine in an object QML can hold, as QML cannot await a task itself.
QObject* ScreenDebugState::loadBuildConfig() { return PendingAction::start(onTapLoadBuildConfig()); }

QCoro::Task<void> ScreenDebugState::onTapLoadBuildConfig() {
    // The screen can be closed while the request runs. After the first wait its members are
    // reached only through this guarded pointer.
    QPointer<ScreenDebugState> self(this);
    // Copies, so that the values applied and stored at the end are the ones fetched with, even if
    // the fields are edited meanwhile.
    const QString url = m_devUrl;
    const QString secret = m_devSecret;
    auto progress = service<ToolsProgressIndicator>();
    const int overlay = progress->show();
    std::optional<BuildConfig> fetched;
    // C++ does not allow co_await inside a catch block, so the exception is carried out of it and
    // the overlay is hidden on one path for success and failure alike.
    std::exception_ptr failure;
    try {
        fetched = co_await service<ServiceLumoraBuildConfig>()->fetchFromBackEnd(secret, url);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await progress->hide(overlay);
    if (failure) {
        logE(QStringLiteral("Failed update build config"), errorText(failure));
        service<ToolsFlushbar>()->showError(QStringLiteral("Не удалось обновить build config. Ошибка в логах"));
        // Nothing has been applied or stored yet, so a failed fetch leaves the previous config in
        // use.
        co_return;
    }
    auto buildConfig = service<ServiceLumoraBuildConfig>();
    buildConfig->setDebugUrl(url);
    buildConfig->setDebugSecret(secret);
    buildConfig->setDevMode(true);
    auto storage = service<ToolsStorage>();
    storage->putString(QString::fromLatin1(StorageKeys::debugUrl), url);
    storage->putString(QString::fromLatin1(StorageKeys::debugSecret), secret);
    // From here on fetched holds a value: every exception of the fetch has already led to the
    // return above. The config is set before the event, so listeners read the new one.
    buildConfig->setBuildConfig(std::move(*fetched));
    service<ToolsEventBus>()->post(EventDesignUpdate{});
    // Only the signal depends on the screen; the config is applied and the message shown even when
    // it has gone.
    if (self) Q_EMIT self->changed();
    service<ToolsFlushbar>()->showMessage(QStringLiteral("Конфиг обновлен"));
}

void ScreenDebugState::useBuiltInConfig() {
    auto buildConfig = service<ServiceLumoraBuildConfig>();
    buildConfig->setDebugUrl(service<Config>()->devConfigUrl());
    buildConfig->setDebugSecret(service<Config>()->devConfigSecret());
    auto storage = service<ToolsStorage>();
    // Removed rather than overwritten, so the next time this screen is built it does not bring the
    // old development values back.
    storage->remove(QString::fromLatin1(StorageKeys::debugUrl));
    storage->remove(QString::fromLatin1(StorageKeys::debugSecret));
    m_devUrl.clear();
    m_devSecret.clear();
    // Assigning the members directly emits nothing for MEMBER properties, so the bound fields need
    // this signal to empty.
    Q_EMIT fieldsChanged();
    // Development mode goes off before init() runs below, so the reload starts with the mode
    // already changed.
    buildConfig->setDevMode(false);
    QPointer<ScreenDebugState> self(this);
    // The pointer is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda at the end of the statement.
    startDetached([](QPointer<ScreenDebugState> self) -> QCoro::Task<void> {
        co_await service<ServiceLumoraBuildConfig>()->init();
        if (!self) co_return;
        Q_EMIT self->changed();
        // Requested only after init() has finished, so the window does not close on a half-done
        // reload.
        Q_EMIT self->closeRequested();
    }(self));
}

} // namespace gs
