/*
 * Reads and writes the debug switches straight in storage; only the lock lives in memory. The
 * slow-request setters store their value and then recompute the combined setting from storage, so
 * switch, URL and delay can be set in any order.
 */
#include "branding/services/ServiceLumoraDebug.h"

#include "support/debug/SlowRequestSetting.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/LoggerSetup.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

namespace gs {

namespace {

std::shared_ptr<ToolsStorage> storage() { return service<ToolsStorage>(); }
QString key(const char* name) { return QString::fromLatin1(name); }

} // namespace

bool ServiceLumoraDebug::isDebugEnabled() const {
    // The lock hides the stored switch without changing it, so unlocking brings back the last
    // stored value, even one set while locked.
    if (m_debugLocked) return false;
    return storage()->getBool(key(StorageKeys::debugEnabled), false);
}

void ServiceLumoraDebug::setDebugEnabled(bool value) { storage()->putBool(key(StorageKeys::debugEnabled), value); }

bool ServiceLumoraDebug::isSavedLogsInFile() const {
    return storage()->getBool(key(StorageKeys::cachedLogsInFile), false);
}

QCoro::Task<void> ServiceLumoraDebug::switchSavedLogsInFile() {
    const bool value = !isSavedLogsInFile();
    // Stored before the wait, so isSavedLogsInFile already gives the new value while the logger is
    // being rebuilt.
    storage()->putBool(key(StorageKeys::cachedLogsInFile), value);
    co_await updateLogger(value);
}

bool ServiceLumoraDebug::isSlowRequests() const { return storage()->getBool(key(StorageKeys::slowRequests)); }

void ServiceLumoraDebug::setSlowRequests(bool value) {
    storage()->putBool(key(StorageKeys::slowRequests), value);
    updateSlowRequests();
}

QString ServiceLumoraDebug::getSlowRequestsUrl() const {
    return storage()->getString(key(StorageKeys::slowRequestsUrl));
}

void ServiceLumoraDebug::setSlowRequestsUrl(const QString& text) {
    storage()->putString(key(StorageKeys::slowRequestsUrl), text);
    updateSlowRequests();
}

QString ServiceLumoraDebug::getSlowRequestsMs() const { return storage()->getString(key(StorageKeys::slowRequestsMs)); }

void ServiceLumoraDebug::setSlowRequestsMs(const QString& text) {
    storage()->putString(key(StorageKeys::slowRequestsMs), text);
    updateSlowRequests();
}

// Reads its input from storage, so it has to run after the new value is written. The constructor
// does not call it: values kept from an earlier run take effect only after a call to this method
// or to one of the slow-request setters.
void ServiceLumoraDebug::updateSlowRequests() {
    bool isNumber = false;
    qint64 ms = getSlowRequestsMs().toLongLong(&isNumber);
    // "250" gives 250, while "", "2.5" and "abc" are no whole numbers and count as 0, which turns
    // the slow-down off below.
    if (!isNumber) ms = 0;
    const QString url = getSlowRequestsUrl();
    auto setting = service<SlowRequestSetting>();
    if (isSlowRequests() && !url.isEmpty() && ms > 0)
        setting->set(Milliseconds(ms), url);
    else
        setting->set(Milliseconds(0), QString());
}

bool ServiceLumoraDebug::isUseDefaultConfig() const { return storage()->getBool(key(StorageKeys::useDefaultConfig)); }

void ServiceLumoraDebug::setUseDefaultConfig(bool value) {
    storage()->putBool(key(StorageKeys::useDefaultConfig), value);
}

} // namespace gs
