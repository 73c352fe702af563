/*
 * Supplies the build config from the packaged file or from a server and passes each applied one on
 * to the design service. Start-up runs init, initFromFile and setBuildConfig, which ends with the
 * design rebuilt. A fetch only returns its config, so the caller has to hand it to setBuildConfig
 * for it to take effect.
 */
#include "branding/services/ServiceLumoraBuildConfig.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "branding/services/UninitializedValueError.h"
#include "platform/BoundedGet.h"
#include "platform/rest/CredentialMask.h"
#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "support/json/JsonLogText.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"

namespace gs {

namespace {

void logTagged(const char* tag, const QString& message) {
    // Without a shared logger the message is dropped.
    if (Logger* logger = sharedLogger()) logger->info(QString::fromLatin1(tag), message);
}

// The answer as its log line shows it: cut to a few kilobytes, credentials masked.
void logAnswer(const QByteArray& body, const Json* parsed) {
    logTagged("[ServiceLumoraBuildConfig.fetchFromBackEnd]",
              QStringLiteral("ответ[") + bodyLogText(body, parsed) + QLatin1Char(']'));
}

} // namespace

ServiceLumoraBuildConfig::ServiceLumoraBuildConfig(QString debugUrl, QString debugSecret)
    : m_debugUrl(std::move(debugUrl)), m_debugSecret(std::move(debugSecret)) {}

QCoro::Task<void> ServiceLumoraBuildConfig::init() {
    logI(QStringLiteral("вызван"));
    logI(QStringLiteral("релизный режим"));
    co_await initFromFile();
}

QCoro::Task<bool> ServiceLumoraBuildConfig::initFromFile() {
    logI(QStringLiteral("вызван"));
    try {
        const QString text = service<AssetBundle>()->loadString(QString::fromLatin1(kAssetPath));
        logTagged("[ServiceLumoraBuildConfig.initFromFile]",
                  QStringLiteral("текст файла[") + CredentialMask::text(text) + QLatin1Char(']'));
        // Runs inside the try, so an exception from rebuilding the design also ends in false,
        // although the new config is already stored by then.
        setBuildConfig(BuildConfig::fromJson(parseJson(text.toUtf8())));
        logI(QStringLiteral("завершен"));
        co_return true;
    } catch (const std::exception& e) {
        logE(QStringLiteral("Ошибка"), QString::fromStdString(e.what()));
        co_return false;
    }
}

QCoro::Task<BuildConfig> ServiceLumoraBuildConfig::fetchFromBackEnd(QString secret, QString url) {
    logI(QStringLiteral("вызван"));
    url.replace(QStringLiteral("http://"), QStringLiteral("https://"));
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Authorization", secret.toUtf8());
    const BoundedAnswer answer = co_await boundedGet(m_network, request, kMaxAnswerBytes);
    // The order matters: the status may be read only after the check that there is one.
    if (answer.tooLarge)
        throw std::runtime_error("Build config answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes");
    if (!answer.status) throw std::runtime_error("Build config request failed: " + answer.errorString.toStdString());
    if (*answer.status < 200 || *answer.status > 299)
        throw std::runtime_error("Build config request failed with status " + std::to_string(*answer.status));
    Json parsed;
    try {
        parsed = parseJson(answer.body);
    } catch (const JsonError&) {
        // There is no parsed tree to show here, so the raw body is logged before the same
        // exception goes on to the caller.
        logAnswer(answer.body, nullptr);
        throw;
    }
    // Logged before the conversion, so a body that is valid JSON but no valid config still appears
    // in the log.
    logAnswer(answer.body, &parsed);
    co_return BuildConfig::fromJson(parsed);
}

void ServiceLumoraBuildConfig::setBuildConfig(BuildConfig config) {
    // Must come before the rebuild, which reads the config back through getBuildConfig. The other
    // way round the first call would throw and later ones would build the design from the previous
    // config.
    m_buildConfig = std::move(config);
    service<ServiceLumoraDesign>()->onBuildConfigUpdate();
}

const BuildConfig& ServiceLumoraBuildConfig::getBuildConfig() const {
    if (!m_buildConfig) throw UninitializedValueError("ServiceLumoraBuildConfig: no build config has been applied yet");
    // Refers to the stored object itself, so a holder sees it change at the next setBuildConfig;
    // ServiceAssets takes a copy instead.
    return *m_buildConfig;
}

} // namespace gs
