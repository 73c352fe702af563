/*
 * Gives branding tests their fixture files, build config and language. The helpers fill or replace
 * services in the registry, so the code under test meets the fixtures through its normal lookups.
 */
#include "support/BrandingTestSupport.h"

#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/translate/Translate.h"
#include "support/TestServicesAwait.h"
#include "support/assets/AssetBundle.h"
#include "support/translator/TranslatorService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace gs::test {

FixtureAssets::FixtureAssets(ServiceRegistry& registry) {
    if (registry.isRegistered<AssetBundle>()) registry.unregister<AssetBundle>();
    registry.registerSingleton<AssetBundle>(std::make_shared<AssetBundle>(m_dir.path()));
}

void FixtureAssets::write(const QString& path, const QByteArray& bytes) const {
    const QString file = m_dir.filePath(path);
    // A path such as a/b.json needs its folder a before the file can be opened.
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + file.toStdString());
}

Json buildConfigWithDesign(const Json& designConfig) { return Json{{"general_config", {{"config", designConfig}}}}; }

void applyBuildConfig(const Json& buildConfig) {
    service<ServiceLumoraBuildConfig>()->setBuildConfig(BuildConfig::fromJson(buildConfig));
}

void useLanguage(const QString& language, const QString& translationFile) {
    auto translate = std::make_shared<Translate>(language, QStringLiteral("ru"));
    if (translationFile.isEmpty())
        await(translate->init());
    else
        translate->use(TranslatorService::parse(translationFile));
    // The new Translate is ready before the old one is taken out, so a load that throws leaves the
    // registry as it was.
    auto& registry = ServiceRegistry::current();
    registry.unregister<Translate>();
    registry.registerSingleton<Translate>(translate);
}

// Reads through a bundle of its own, so a FixtureAssets in the registry has no effect here.
QByteArray packagedBytes(const QString& path) { return AssetBundle().load(path); }

} // namespace gs::test
