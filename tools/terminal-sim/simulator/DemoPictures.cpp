/*
 * Lists the built-in SVG drawings and, on construction, renders each one to a PNG of its default
 * size. The constructor loops over names(), so the names offered to callers and the files written
 * stay in step.
 */
#include "terminal-sim/simulator/DemoPictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace gs::sim {

namespace {

const QString kDrawings = QStringLiteral(":/pictures");

} // namespace

QStringList DemoPictures::names() {
    QStringList names;
    for (const QString& file : QDir(kDrawings).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        names << file.chopped(4);
    return names;
}

DemoPictures::DemoPictures() {
    // If the constructor throws, the already built m_folder is still destroyed and takes the
    // pictures written so far with it.
    if (!m_folder.isValid())
        throw std::runtime_error("pictures: no temporary folder: " + m_folder.errorString().toStdString());
    for (const QString& name : names()) {
        QSvgRenderer drawing(kDrawings + QLatin1Char('/') + name + QStringLiteral(".svg"));
        if (!drawing.isValid()) throw std::runtime_error("pictures: " + name.toStdString() + ".svg cannot be read");
        QImage picture(drawing.defaultSize(), QImage::Format_RGB32);
        // A new QImage has undefined pixels and this format has no transparency, so the background
        // must be filled first.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
        // Drawing has to be finished before the image is saved.
        painter.end();
        if (!picture.save(QDir(folder()).filePath(fileName(name)), "PNG"))
            throw std::runtime_error("pictures: " + fileName(name).toStdString() + " cannot be written");
    }
}

} // namespace gs::sim
