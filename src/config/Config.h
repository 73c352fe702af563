#pragma once

#include <QString>

namespace gs {

// The product's read-only constants; values that address servers or carry credentials are settings.
class Config {
public:
    virtual ~Config() = default;

    virtual QString componentKey() const = 0;
    virtual QString authUsername() const = 0;
    virtual QString authRealm() const = 0;
    virtual QString authPassword() const = 0;
    virtual QString authBaseUrl() const = 0;
    virtual QString terminalsBaseUrl() const = 0;
    virtual QString payloadsBaseUrl() const = 0;
    virtual int subscriptionTimerSeconds() const = 0;
    virtual QString defaultLanguage() const = 0;
    // The installation's language of the guest texts; defaultLanguage() when it has no translations.
    virtual QString language() const = 0;
    virtual QString logPushBaseUrl() const = 0;
    virtual QString logPushUser() const = 0;
    virtual QString logPushPassword() const = 0;
    virtual QString errorTrackingDsn() const = 0;
    virtual QString figmaToken() const = 0;
    virtual QString devConfigUrl() const = 0;
    // The "Authorization" value for devConfigUrl: "Api-Key " and the key, or empty without a key.
    virtual QString devConfigSecret() const = 0;
    virtual QString defaultSettingsPin() const = 0;
    virtual QString homeDir() const = 0;
    virtual bool logToStderr() const = 0;
    // The folder for the health metrics file; empty when none is written.
    virtual QString metricsDir() const = 0;
    // The factor the guest's texts are enlarged by, from 1.0 to 1.6.
    virtual double textScale() const = 0;
};

} // namespace gs
