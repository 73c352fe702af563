#pragma once

#include "branding/models/BuildConfig.h"

#include <QCoroTask>
#include <QFileInfoList>
#include <QStringList>

namespace gs {

// Registers every font family the build config's design types name, from packaged fonts under
// "assets/fonts/" or from font files in the documents folder; families of the font manifest are skipped.
// A family's static weights may sit together in the folder "assets/fonts/<family>/".
class FontsLoader {
public:
    static constexpr const char* kFontManifest = "FontManifest.json";

    QCoro::Task<void> loadFonts(BuildConfig config);

    // Families in first-seen order, without duplicates.
    QStringList _extractFontFamilies(const BuildConfig& config) const;
    static QStringList _findFontFamilies(const Json& value);

    QStringList _getFontsAssets() const;
    Json _getFontManifest() const;
    QFileInfoList _getLocalFonts() const;
    QFileInfoList _getAllFilesFromDir(const QString& directory) const;

    // Registers the font data under `family`; a file whose own family differs is reached through a
    // substitution.
    static void registerFamily(const QString& family, const QList<QByteArray>& sources);

private:
    QList<QByteArray> assetSources(const QString& family, const QStringList& assets) const;
};

} // namespace gs
