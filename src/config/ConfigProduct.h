/*
 * Answers the Config interface from two sources: constants compiled in, such as the component key
 * and the default language, and an InstallationSettings held by value. The settings are taken at
 * construction and have no setter, so a getter's answer stays the same for the object's life.
 * Values are not checked here; their forms are checked while the settings are loaded.
 */
#pragma once

#include "config/Config.h"
#include "config/InstallationSettings.h"

namespace gs {

class ConfigProduct final : public Config {
public:
    // Without an argument the object holds the defaults of InstallationSettings, with no file or
    // environment read.
    explicit ConfigProduct(InstallationSettings settings = {}) : m_settings(std::move(settings)) {}

    QString componentKey() const override { return QStringLiteral("guest-screen-app"); }
    QString authUsername() const override { return QStringLiteral("guest-screen-app"); }
    QString authRealm() const override { return QStringLiteral("master"); }
    QString authPassword() const override { return m_settings.authPassword; }
    QString authBaseUrl() const override { return m_settings.authBaseUrl; }
    QString terminalsBaseUrl() const override { return m_settings.terminalsBaseUrl; }
    QString payloadsBaseUrl() const override { return m_settings.payloadsBaseUrl; }
    int subscriptionTimerSeconds() const override { return 60; }
    QString defaultLanguage() const override { return QStringLiteral("ru"); }
    QString language() const override { return m_settings.language; }
    QString logPushBaseUrl() const override { return m_settings.logPushBaseUrl; }
    QString logPushUser() const override { return QStringLiteral("kiosk-lumora"); }
    QString logPushPassword() const override { return m_settings.logPushPassword; }
    QString errorTrackingDsn() const override { return m_settings.errorTrackingDsn; }
    QString figmaToken() const override { return m_settings.figmaToken; }
    QString devConfigUrl() const override { return m_settings.devConfigUrl; }
    QString devConfigSecret() const override {
        return m_settings.devConfigKey.isEmpty() ? QString() : QStringLiteral("Api-Key ") + m_settings.devConfigKey;
    }
    QString defaultSettingsPin() const override { return m_settings.settingsPin; }
    QString homeDir() const override { return m_settings.home; }
    bool logToStderr() const override { return m_settings.logToStderr; }
    QString metricsDir() const override { return m_settings.metricsDir; }
    double textScale() const override { return m_settings.textScale; }

    // Gives what Config has no getter for, such as the screen and the window size; the reference
    // lives as long as this object.
    const InstallationSettings& settings() const { return m_settings; }

private:
    InstallationSettings m_settings;
};

} // namespace gs
