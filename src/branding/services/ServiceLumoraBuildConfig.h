#pragma once

#include "branding/models/BuildConfig.h"

#include <QCoroTask>
#include <QNetworkAccessManager>

#include <optional>

namespace gs {

// Owns the build config: the packaged one at start-up, or one the debug screen fetched (development mode).
class ServiceLumoraBuildConfig {
public:
    static constexpr const char* kAssetPath = "assets/build_config.json";
    // A fetched config larger than this is refused unread: the packaged one takes a few kilobytes.
    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

    // The development config service's URL and "Authorization" value the debug screen starts from.
    ServiceLumoraBuildConfig(QString debugUrl, QString debugSecret);

    QCoro::Task<void> init();
    // Reads and applies the packaged file; false (logged) when that fails. Never throws.
    QCoro::Task<bool> initFromFile();
    // GET the URL (http upgraded to https) with the secret as "Authorization"; does not apply the result.
    // Fails on no answer, a status outside 2xx, more than kMaxAnswerBytes and a body that is no config.
    QCoro::Task<BuildConfig> fetchFromBackEnd(QString secret, QString url);

    // Stores the config, then rebuilds the design from it; posts no event.
    void setBuildConfig(BuildConfig config);
    // Throws UninitializedValueError until a config was applied.
    const BuildConfig& getBuildConfig() const;

    bool isDevMode() const { return m_isDevMode; }
    void setDevMode(bool value) { m_isDevMode = value; }
    const QString& debugUrl() const { return m_debugUrl; }
    void setDebugUrl(QString url) { m_debugUrl = std::move(url); }
    const QString& debugSecret() const { return m_debugSecret; }
    void setDebugSecret(QString secret) { m_debugSecret = std::move(secret); }

private:
    std::optional<BuildConfig> m_buildConfig;
    bool m_isDevMode = false;
    QString m_debugUrl;
    QString m_debugSecret;
    QNetworkAccessManager m_network;
};

} // namespace gs
