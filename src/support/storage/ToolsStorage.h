/*
 * Declares the asynchronous opening and the synchronous access to stored values; init has to
 * finish before any read or write.
 */
#pragma once

#include "support/storage/SecretStore.h"

#include <QCoroTask>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace gs {

// Persistent texts and booleans. Credential keys never reach the preference store or a log line.
class ToolsStorage {
public:
    static constexpr const char* kTag = "ToolsStorage";
    // Fixed in length, so a log line does not reveal how long the credential is.
    static constexpr const char* kMask = "******";

    ToolsStorage() = default;

    QCoro::Task<void> init();
    bool isOpen() const { return m_settings != nullptr; }

    std::optional<QString> getStringNullable(const QString& key);
    QString getString(const QString& key);
    void putString(const QString& key, const QString& value);
    // Passing false for withLogs silences only the log line; the value is read in the same way.
    bool getBool(const QString& key, bool withLogs = true);
    void putBool(const QString& key, bool value);
    void remove(const QString& key);

    static bool isCredentialKey(const QString& key);

private:
    void log(const QString& text);
    QString shown(const QString& key, const QString& value) const;
    QSettings& settings();

    // Null until init has run, which is what isOpen reports.
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<SecretStore> m_secrets;
};

} // namespace gs
