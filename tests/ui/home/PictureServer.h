/*
 * Gives tests real image URLs by keeping encoded bytes in memory under a bare name, which url()
 * turns into an address and answer() turns back into a map key. url() does not check the name, so
 * asking for one that was never added yields a picture that fails to load.
 */
#pragma once

#include "terminal-sim/fakes/FakeServer.h"

#include <QBuffer>
#include <QImage>
#include <QMap>

namespace gs::test {

// Pictures on loopback: "/<name>.png" answers the PNG added under that name, anything else 404.
class PictureServer final : public sim::FakeServer {
public:
    void add(const QString& name, QColor color, QSize size = QSize(64, 48)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        add(name, image);
    }
    void add(const QString& name, const QImage& image) {
        // The buffer writes straight into the map's entry, which operator[] creates if needed.
        QBuffer buffer(&m_pictures[name]);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // Answers `bytes` as they are, a picture or not.
    void addBytes(const QString& name, QByteArray bytes) { m_pictures[name] = std::move(bytes); }
    QString url(const QString& name) const { return baseUrl() + QLatin1Char('/') + name + QStringLiteral(".png"); }

protected:
    sim::FakeResponse answer(const sim::FakeRequest& request) override {
        if (!request.path.endsWith(".png")) return sim::FakeResponse::text(404, "");
        // "/red.png" loses its slash and then its last four characters, leaving "red".
        const QString name = QString::fromUtf8(request.path.mid(1)).chopped(4);
        if (!m_pictures.contains(name)) return sim::FakeResponse::text(404, "");
        sim::FakeResponse response = sim::FakeResponse::text(200, m_pictures.value(name));
        response.contentType = "image/png";
        return response;
    }

private:
    QMap<QString, QByteArray> m_pictures;
};

} // namespace gs::test
