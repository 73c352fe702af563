#include "ui/pictures/PictureDecoding.h"

#include "platform/MemoryRelease.h"
#include "support/tools/PictureSizeLimit.h"
#include "ui/pictures/SvgSafety.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace gs {

namespace {

// The decoding size of a picture of `natural` size; vector pictures may grow to the shown size.
QSize decodedSize(QSize natural, QSize shown, bool vector) {
    const double width = natural.width(), height = natural.height();
    double factor = 1;
    if (shown.width() > 0 && shown.height() > 0)
        factor = std::max(shown.width() / width, shown.height() / height);
    else if (shown.width() > 0)
        factor = shown.width() / width;
    else if (shown.height() > 0)
        factor = shown.height() / height;
    if (!vector) factor = std::min(factor, 1.0);
    factor = std::min(factor, kMaxPictureSide / std::max(width, height));
    return {std::max(1, static_cast<int>(std::lround(width * factor))),
            std::max(1, static_cast<int>(std::lround(height * factor)))};
}

// Bytes from which freeing the picture's buffers is worth handing memory back.
constexpr qsizetype kLargePictureBytes = 1024 * 1024;

} // namespace

DecodedPicture decodePicture(const QByteArray& bytes, QSize shownSize) {
    // On a later turn of the UI thread, once the caller has let the bytes and the full-size decoding go.
    if (bytes.size() >= kLargePictureBytes && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &releaseFreeMemory, Qt::QueuedConnection);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Compressed SVG cannot be checked before it is drawn.
    if (format == "svgz") return {{}, QStringLiteral("Compressed SVG pictures are not accepted")};
    if (format == "svg")
        if (auto refusal = svgRefusal(bytes)) return {{}, *refusal};
    // An SVG picture is drawn at the size asked, whatever size it claims.
    if (format != "svg")
        if (auto refusal = pictureSizeRefusal(reader)) return {{}, QStringLiteral("Not a picture: ") + *refusal};
    const QSize natural = reader.size();
    if (natural.isValid() && !natural.isEmpty()) reader.setScaledSize(decodedSize(natural, shownSize, format == "svg"));
    QImage image = reader.read();
    if (image.isNull()) return {{}, QStringLiteral("Not a picture: ") + reader.errorString()};
    // A format that does not tell its size before decoding is bounded after.
    if (std::max(image.width(), image.height()) > kMaxPictureSide)
        image = image.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {std::move(image), {}};
}

} // namespace gs
