/*
 * Collects the font families a build config names and registers them with Qt. loadFonts() drives
 * the work: it gathers the wanted families, packaged font paths, font manifest and local files
 * once, then takes the families one by one. A family in the manifest is skipped; for the others
 * packaged assets come first and a file in the documents folder second, and a family found in
 * neither is logged and passed over. Registration ends by dropping the weights and widths
 * TextStyleFont remembers, which would otherwise describe the faces known before.
 */
#include "branding/tools/FontsLoader.h"

#include "branding/tools/TextStyleFont.h"
#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace gs {

namespace {

const QString kFontsPrefix = QStringLiteral("assets/fonts");

// Looks only under the design-type keys, so a "font_family" elsewhere in the config is not
// collected. Successive calls extend one list, which keeps a family shared by the general,
// localization and brand configs from appearing twice.
void addFamilies(QStringList& families, const DesignConfig& config) {
    const Json json = config.toJson();
    for (const char* key : kDesignTypeKeys)
        for (const QString& family : FontsLoader::_findFontFamilies(json.value(key, Json::object())))
            if (!families.contains(family)) families << family;
}

bool isFontFile(const QString& path) {
    const QString lower = path.toLower();
    return lower.endsWith(QLatin1String(".ttf")) || lower.endsWith(QLatin1String(".otf")) ||
           lower.endsWith(QLatin1String(".ttc"));
}

// The extension must follow the first dot, because loadFonts() compares the part before that dot
// with the family: "Inter.ttf" passes and serves "Inter", while "Inter.v2.ttf" does not pass.
bool isLocalFontName(const QString& name) {
    const QStringList parts = name.split(QLatin1Char('.'));
    return parts.size() >= 2 && (parts[1] == QLatin1String("ttf") || parts[1] == QLatin1String("otf"));
}

} // namespace

QStringList FontsLoader::_findFontFamilies(const Json& value) {
    QStringList families;
    if (!value.is_object()) return families;
    for (const auto& [key, member] : value.items()) {
        // A string under "font_family" is a hit and any other member is searched deeper; the
        // object test above ends the recursion at scalars, nulls and arrays.
        const QStringList found = key == "font_family" && member.is_string()
                                      ? QStringList{QString::fromStdString(member.get<std::string>())}
                                      : _findFontFamilies(member);
        for (const QString& family : found)
            if (!families.contains(family)) families << family;
    }
    return families;
}

QStringList FontsLoader::_extractFontFamilies(const BuildConfig& config) const {
    QStringList families;
    addFamilies(families, config.generalConfig.config);
    for (const Localization& localization : config.localizations) {
        addFamilies(families, localization.config);
        for (const Brand& brand : localization.brands) addFamilies(families, brand.config);
    }
    logI(QStringLiteral("Founded fonts {") + families.join(QStringLiteral(", ")) + QLatin1Char('}'));
    return families;
}

QStringList FontsLoader::_getFontsAssets() const {
    QStringList fonts;
    for (const QString& path : service<AssetBundle>()->manifest())
        if (path.startsWith(kFontsPrefix)) fonts << path;
    return fonts;
}

Json FontsLoader::_getFontManifest() const {
    const Json manifest = parseJson(service<AssetBundle>()->loadString(QString::fromLatin1(kFontManifest)).toUtf8());
    if (!manifest.is_array()) throw JsonError(kFontManifest, "expected an array, got " + jsonTypeName(manifest));
    // loadFonts() looks up "family" in each entry, so the entries are checked here first.
    for (const Json& entry : manifest) requireObject(entry, kFontManifest + std::string(" entry"));
    return manifest;
}

QFileInfoList FontsLoader::_getAllFilesFromDir(const QString& directory) const {
    // Sorted by name, which settles the choice between files of one family: loadFonts() takes the
    // first match, so "Inter.otf" wins over "Inter.ttf".
    const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Name);
    logI(QStringLiteral("Found ") + QString::number(files.size()) + QStringLiteral(" files in local dir"));
    return files;
}

QFileInfoList FontsLoader::_getLocalFonts() const {
    QFileInfoList fonts;
    for (const QFileInfo& file : _getAllFilesFromDir(service<AppPaths>()->documentsDir())) {
        if (!isLocalFontName(file.fileName())) continue;
        logI(QStringLiteral("Found font ") + file.fileName() + QStringLiteral(" files in local dir"));
        fonts << file;
    }
    return fonts;
}

QList<QByteArray> FontsLoader::assetSources(const QString& family, const QStringList& assets) const {
    const QString prefix = kFontsPrefix + QLatin1Char('/') + family;
    // The first asset with the prefix decides the form: "assets/fonts/Inter.ttf" is loaded alone,
    // while "assets/fonts/Inter/Bold.ttf" brings in the font files of its folder.
    const auto first =
        std::find_if(assets.begin(), assets.end(), [&](const QString& p) { return p.startsWith(prefix); });
    if (first == assets.end()) return {};
    auto bundle = service<AssetBundle>();
    // Static weights of one family share its folder; any other asset stands alone.
    const QString folder = prefix + QLatin1Char('/');
    if (!first->startsWith(folder)) return {bundle->load(*first)};
    QList<QByteArray> sources;
    // Other files in the folder, such as a licence text, must stay out: registerFamily() throws on
    // data Qt cannot register.
    for (const QString& path : assets)
        if (path.startsWith(folder) && isFontFile(path)) sources << bundle->load(path);
    return sources;
}

void FontsLoader::registerFamily(const QString& family, const QList<QByteArray>& sources) {
    for (const QByteArray& bytes : sources) {
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        if (id < 0) throw std::runtime_error("Font data for family " + family.toStdString() + " cannot be registered");
        const QStringList own = QFontDatabase::applicationFontFamilies(id);
        // If several files carry different names, the first substitution inserted is the one
        // QFont::substitute() returns.
        if (!own.isEmpty() && !own.contains(family)) QFont::insertSubstitution(family, own.first());
    }
    forgetFontLookups();
}

// The body never suspends, so the loading is finished when the call returns its task; an exception
// reaches the caller when the task is awaited.
QCoro::Task<void> FontsLoader::loadFonts(BuildConfig config) {
    const QStringList families = _extractFontFamilies(config);
    const QStringList assets = _getFontsAssets();
    const Json manifest = _getFontManifest();
    const QFileInfoList localFonts = _getLocalFonts();

    for (const QString& family : families) {
        // An entry counts when its name contains the wanted family, so "packages/ui/Inter" covers
        // "Inter".
        const bool declared = std::any_of(manifest.begin(), manifest.end(), [&](const Json& entry) {
            const auto it = entry.find("family");
            return it != entry.end() && it->is_string() &&
                   QString::fromStdString(it->get<std::string>()).contains(family);
        });
        if (declared) {
            logT(QStringLiteral("Skip font family ") + family + QStringLiteral(" from FontManifest"));
            continue;
        }
        QList<QByteArray> sources = assetSources(family, assets);
        if (sources.isEmpty()) {
            logW(QStringLiteral("Not found asset for font family ") + family + QStringLiteral(" trying load in local"));
            const auto local = std::find_if(localFonts.begin(), localFonts.end(), [&](const QFileInfo& file) {
                return file.fileName().section(QLatin1Char('.'), 0, 0) == family;
            });
            if (local == localFonts.end()) continue;
            logI(QStringLiteral("Found local file for font family ") + local->fileName());
            QFile file(local->filePath());
            // A missing font is tolerated, but one that is present and unreadable ends the
            // loading.
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("Cannot read font file " + local->filePath().toStdString());
            sources << file.readAll();
        }
        registerFamily(family, sources);
    }
    co_return;
}

} // namespace gs
