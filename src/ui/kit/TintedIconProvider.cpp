/*
 * Renders a packaged SVG into a transparent image and replaces its colours with the one named in
 * the id.
 */
#include "ui/kit/TintedIconProvider.h"

#include "ui/kit/AssetUrl.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

namespace gs {

QImage TintedIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // For "#ff102030/icons/a.svg" the part before the first slash is the colour; the rest, with
    // its own slashes, is the asset path.
    const QColor color(id.section(QLatin1Char('/'), 0, 0));
    QSvgRenderer renderer(assetFile(id.section(QLatin1Char('/'), 1)));
    if (!renderer.isValid()) return {};
    QSize target = renderer.defaultSize();
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        target = requestedSize;
    else if (requestedSize.width() > 0)
        target = target.scaled(requestedSize.width(), 1 << 20, Qt::KeepAspectRatio);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // SourceIn keeps the alpha already drawn and takes only the colour from the fill, so shapes
    // and soft edges survive.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    if (size) *size = target;
    return image;
}

} // namespace gs
