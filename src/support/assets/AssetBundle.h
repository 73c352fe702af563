#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace gs {

// A packaged asset that cannot be read (missing, unreadable or not UTF-8 where text is wanted).
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The packaged files, addressed as "assets/..." below one root: the program's resources (":/")
// in production, a folder of fixtures in tests.
class AssetBundle {
public:
    static constexpr const char* kResourceRoot = ":/";

    explicit AssetBundle(QString root = QString::fromLatin1(kResourceRoot));

    QByteArray load(const QString& path) const;
    QString loadString(const QString& path) const;

    // Every file under "assets/", as paths relative to the root, in a stable (sorted) order.
    QStringList manifest() const;

    const QString& root() const { return m_root; }

private:
    QString absolute(const QString& path) const;

    QString m_root;
};

} // namespace gs
