#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace gs::sim {

// The simulator's own artwork: small SVG drawings built into it (greeting slides, promotion banners,
// dish photos, a client's portrait), drawn once into PNG files of a temporary folder, because the
// display reads dish photos as raster pictures only. Drawing text needs a QGuiApplication.
class DemoPictures {
public:
    // The names scenarios may use: each drawing's file name without ".svg".
    static QStringList names();

    // Throws std::runtime_error when a drawing cannot be read or written.
    DemoPictures();

    QString folder() const { return m_folder.path(); }
    static QString fileName(const QString& name) { return name + QStringLiteral(".png"); }

private:
    QTemporaryDir m_folder;
};

} // namespace gs::sim
