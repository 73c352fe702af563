/*
 * Tries to load the branding pictures once and remembers for each path whether that worked, so
 * later checks are answered from memory. init takes the alias table first, then the preloader
 * picture named in the build config, and last starts the font loading without waiting for it. A
 * build config must have been applied before init runs, because reading it throws otherwise.
 */
#include "branding/services/ServiceAssets.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "branding/tools/FontsLoader.h"
#include "platform/ErrorTracker.h"
#include "support/assets/AssetBundle.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"

namespace gs {

QCoro::Task<void> ServiceAssets::init() {
    if (m_initialised) {
        logT(QStringLiteral("Skip - already init"));
        co_return;
    }
    // Set before the work starts, so a second call is skipped even while or after the first one
    // fails part way.
    m_initialised = true;
    _loadAssets();
    m_buildConfig = service<ServiceLumoraBuildConfig>()->getBuildConfig();

    const QString preloader = m_buildConfig->generalConfig.config.preloader_file.value_or(QString());
    // Only the last part of the link counts: "pics/intro.png" becomes "assets/images/intro.png".
    // No preloader, or a link ending in a slash, gives an empty name and loads nothing.
    const QString name = preloader.section(QLatin1Char('/'), -1);
    if (!name.isEmpty()) _loadAsset(QStringLiteral("assets/images/") + name);

    startDetached(FontsLoader().loadFonts(*m_buildConfig));
    m_subscription = service<ToolsEventBus>()->subscribe<EventDesignUpdate>([](const EventDesignUpdate&) {});
}

void ServiceAssets::_loadAssets() {
    try {
        const QString text = service<AssetBundle>()->loadString(QString::fromLatin1(kAliasesPath));
        if (!text.isEmpty()) {
            const Json aliases = requireObject(parseJson(text.toUtf8()), kAliasesPath);
            for (const auto& [key, value] : aliases.items()) {
                if (!value.is_string()) throw JsonError(key, "expected an asset path text, got " + jsonTypeName(value));
                m_aliases[QString::fromStdString(key)] = QString::fromStdString(value.get<std::string>());
            }
        }
        // Starts only after the whole table was read: one value that is not text throws above, and
        // then no aliased picture is tried.
        for (const auto& [key, path] : m_aliases) _loadAsset(path);
    } catch (const std::exception& e) {
        logE(QStringLiteral("Failed load assets"), QString::fromStdString(e.what()));
        service<ErrorTracker>()->captureException(std::current_exception());
    }
}

void ServiceAssets::_loadAsset(const QString& path) {
    logI(QStringLiteral("Попытка загрузить файл: ") + path);
    try {
        service<AssetBundle>()->load(path);
        m_loaded[path] = true;
        logI(QStringLiteral("Файл ") + path + QStringLiteral(" успешно загружен"));
    } catch (const AssetError&) {
        // Only AssetError marks a picture as absent; other exceptions go on to the caller.
        m_loaded[path] = false;
        logI(QStringLiteral("Ошибка при загрузке файла: ") + path +
             QStringLiteral(". Файл не существует или недоступен."));
    }
}

// A path tried at start-up answers with its own result, even a false one; the alias is followed,
// one step only, for names that were not tried. A name with no alias falls to the key "fake",
// which finds nothing unless an alias points at that very path.
bool ServiceAssets::isAssetExists(const QString& path) const {
    auto found = m_loaded.find(path);
    if (found == m_loaded.end()) {
        const auto alias = m_aliases.find(path);
        found = m_loaded.find(alias == m_aliases.end() ? QStringLiteral("fake") : alias->second);
    }
    return found != m_loaded.end() && found->second;
}

void ServiceAssets::onDispose() {
    if (m_subscription) m_subscription->unsubscribe();
    m_subscription.reset();
}

QString ServiceAssets::designedAsset() const {
    return configSwitch([](const DesignConfigBasic&) { return QStringLiteral("assets/basic/image_promo.png"); },
                        [](const DesignConfigClassic&) { return QStringLiteral("assets/classic/image_promo.png"); },
                        [](const DesignConfigModern&) { return QStringLiteral("assets/modern/image_promo.png"); });
}

} // namespace gs
