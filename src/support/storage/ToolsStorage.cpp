/*
 * Stores values by key and logs the access. The string methods and remove() send credential keys
 * to the secret store and other keys to QSettings, while the bool methods use QSettings for
 * whatever key they get. init() has to run first, since it opens both stores; settings() throws
 * until then. Log lines show a mask in place of a credential's value.
 */
#include "support/storage/ToolsStorage.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/LogText.h"
#include "support/logger/Logger.h"
#include "support/storage/AppPaths.h"
#include "support/storage/StorageKeys.h"

#include <QFile>

#include <stdexcept>

namespace gs {

bool ToolsStorage::isCredentialKey(const QString& key) {
    return key == QLatin1String(StorageKeys::authData) || key == QLatin1String(StorageKeys::debugSecret);
}

QCoro::Task<void> ToolsStorage::init() {
    // A repeated call keeps the open stores, so references handed out by settings() stay valid.
    if (m_settings) co_return;
    auto paths = service<AppPaths>();
    const QString file = paths->preferencesFile();
    // Qt writes the file whole to a temporary one and renames it over the old. One program runs per home,
    // so a lock beside the file now is a killed writer's; Qt would wait 30 s for one it left empty.
    if (!file.isEmpty()) QFile::remove(file + QStringLiteral(".lock"));
    m_settings =
        file.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(file, QSettings::IniFormat);
    m_secrets = std::make_unique<SecretStore>(paths->secretsDir());
    co_return;
}

// Besides giving access this is the check that init() has run. The credential branches call it for
// that alone, before they dereference m_secrets, which init() fills together with m_settings.
QSettings& ToolsStorage::settings() {
    if (!m_settings) throw std::logic_error("ToolsStorage used before init");
    return *m_settings;
}

void ToolsStorage::log(const QString& text) {
    // Without a shared logger the line is dropped, so storage also works before logging is set up.
    if (Logger* logger = sharedLogger()) logger->info(QString::fromLatin1(kTag), text);
}

QString ToolsStorage::shown(const QString& key, const QString& value) const {
    return isCredentialKey(key) ? QString::fromLatin1(kMask) : value;
}

std::optional<QString> ToolsStorage::getStringNullable(const QString& key) {
    std::optional<QString> value;
    if (isCredentialKey(key)) {
        settings();
        value = m_secrets->read(key);
    } else {
        const QVariant stored = settings().value(key);
        // An invalid variant means the key is absent, which gives none; a stored empty text is
        // still a value.
        if (stored.isValid()) value = stored.toString();
    }
    log(QStringLiteral("getString[") + key + QStringLiteral("][") +
        (value ? shown(key, *value) : QStringLiteral("null")) + QLatin1Char(']'));
    return value;
}

QString ToolsStorage::getString(const QString& key) { return getStringNullable(key).value_or(QString()); }

void ToolsStorage::putString(const QString& key, const QString& value) {
    // Logged before the write, so the line tells of the attempt; a credential that cannot be
    // stored adds an error line, and the caller gets no other sign of it.
    log(QStringLiteral("putString[") + key + QStringLiteral("][") + shown(key, value) + QLatin1Char(']'));
    if (isCredentialKey(key)) {
        settings();
        if (!m_secrets->write(key, value)) logE(QStringLiteral("Cannot store credential [") + key + QLatin1Char(']'));
        return;
    }
    settings().setValue(key, value);
}

bool ToolsStorage::getBool(const QString& key, bool withLogs) {
    const QVariant stored = settings().value(key);
    // An ini file gives a bool back as text, and toBool reads "false", "0" and an empty text as
    // false. An absent key is false too, so callers cannot tell the two apart.
    const bool value = stored.isValid() && stored.toBool();
    // Bools share the label of the string methods: a true value reads getString[key][true].
    if (withLogs) log(QStringLiteral("getString[") + key + QStringLiteral("][") + boolText(value) + QLatin1Char(']'));
    return value;
}

void ToolsStorage::putBool(const QString& key, bool value) {
    log(QStringLiteral("putString[") + key + QStringLiteral("][") + boolText(value) + QLatin1Char(']'));
    settings().setValue(key, value);
}

void ToolsStorage::remove(const QString& key) {
    if (isCredentialKey(key)) {
        settings();
        m_secrets->remove(key);
    } else {
        settings().remove(key);
    }
    log(QStringLiteral("remove[") + key + QLatin1Char(']'));
}

} // namespace gs
