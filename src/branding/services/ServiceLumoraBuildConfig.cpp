#include "branding/services/ServiceLumoraBuildConfig.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "branding/services/UninitializedValueError.h"
#include "platform/HttpClient.h"
#include "platform/ReplySizeLimit.h"
#include "platform/rest/CredentialMask.h"
#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace gs {

namespace {

void logTagged(const char* tag, const QString& message) {
    if (Logger* logger = sharedLogger()) logger->info(QString::fromLatin1(tag), message);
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
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Authorization", secret.toUtf8());
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    ReplySizeLimit sizeLimit(*reply, HttpClient::kMaxAnswerBytes);
    co_await reply.get();
    if (sizeLimit.exceeded())
        throw std::runtime_error("Build config request failed: " + sizeLimit.message().toStdString());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!status.isValid())
        throw std::runtime_error("Build config request failed: " + reply->errorString().toStdString());
    if (status.toInt() < 200 || status.toInt() > 299)
        throw std::runtime_error("Build config request failed with status " + std::to_string(status.toInt()));
    logTagged("[ServiceLumoraBuildConfig.fetchFromBackEnd]",
              QStringLiteral("ответ[") + CredentialMask::text(QString::fromUtf8(body)) + QLatin1Char(']'));
    co_return BuildConfig::fromJson(parseJson(body));
}

void ServiceLumoraBuildConfig::setBuildConfig(BuildConfig config) {
    m_buildConfig = std::move(config);
    service<ServiceLumoraDesign>()->onBuildConfigUpdate();
}

const BuildConfig& ServiceLumoraBuildConfig::getBuildConfig() const {
    if (!m_buildConfig) throw UninitializedValueError("ServiceLumoraBuildConfig: no build config has been applied yet");
    return *m_buildConfig;
}

} // namespace gs
