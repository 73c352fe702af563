#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace gs {

struct DecodedPicture {
    QImage image;
    // Why there is no image.
    QString error;
};

// Neither side of a decoded picture is longer, whatever its bytes or its caller ask for.
constexpr int kMaxPictureSide = 4096;
// No picture's bytes are more; bigger answers are refused rather than held in memory.
constexpr qint64 kMaxPictureBytes = 20 * 1024 * 1024;

// A picture from foreign bytes, decoded no larger than it is shown: it covers `shownSize` (a side of 0
// follows the other), a raster picture is never enlarged, and an SVG picture is refused when it reaches
// for anything outside its bytes.
DecodedPicture decodePicture(const QByteArray& bytes, QSize shownSize);

} // namespace gs
