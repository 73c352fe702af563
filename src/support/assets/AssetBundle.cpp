/*
 * Reads files below a root prefix and reports failures as AssetError; text loading builds on the
 * byte loading, so both fail alike on a missing file.
 */
#include "support/assets/AssetBundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace gs {

AssetBundle::AssetBundle(QString root) : m_root(std::move(root)) {
    // The closing slash lets absolute() simply concatenate, and manifest() cut the root off by its
    // length.
    if (!m_root.endsWith(QLatin1Char('/'))) m_root += QLatin1Char('/');
}

QString AssetBundle::absolute(const QString& path) const { return m_root + path; }

QByteArray AssetBundle::load(const QString& path) const {
    QFile file(absolute(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AssetError("Unable to load asset: \"" + path.toStdString() + "\": " + file.errorString().toStdString());
    return file.readAll();
}

QString AssetBundle::loadString(const QString& path) const {
    const QByteArray bytes = load(path);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // The decoder replaces bad bytes instead of stopping, so only this check reveals them.
    if (decoder.hasError()) throw AssetError("Asset is not valid UTF-8: \"" + path.toStdString() + "\"");
    return text;
}

QStringList AssetBundle::manifest() const {
    QStringList paths;
    // Yields ":/assets/a.json" for root ":/"; dropping 2 characters leaves "assets/a.json".
    QDirIterator it(absolute(QStringLiteral("assets")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next().mid(m_root.size());
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace gs
