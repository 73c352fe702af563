/*
 * Walks the font manifest, gives each listed asset to Qt's font database and collects the family
 * names. One try block spans the whole walk, so the first failure ends it, and the families
 * finished by then are still returned.
 */
#include "ui/shell/ManifestFonts.h"

#include "branding/tools/FontsLoader.h"
#include "branding/tools/TextStyleFont.h"
#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"
#include "support/json/Json.h"
#include "support/logger/Log.h"

#include <QFontDatabase>

namespace gs {

QStringList registerManifestFonts() {
    QStringList families;
    try {
        for (const Json& family : FontsLoader()._getFontManifest()) {
            const QString name = toQString(family.value("family", std::string()));
            for (const Json& font : family.value("fonts", Json::array())) {
                const QString asset = font.is_object() ? toQString(font.value("asset", std::string())) : QString();
                // Qt reports unusable font data with a negative id; throwing sends it down the
                // same logging path as a manifest error.
                if (QFontDatabase::addApplicationFontFromData(service<AssetBundle>()->load(asset)) < 0)
                    throw std::runtime_error("not a font: " + asset.toStdString());
            }
            // Fonts of a nameless family are registered all the same, only not listed.
            if (!name.isEmpty()) families << name;
        }
        forgetFontLookups();
    } catch (const std::exception& e) {
        logE(QStringLiteral("Font manifest not loaded"), QString::fromUtf8(e.what()));
    }
    return families;
}

} // namespace gs
