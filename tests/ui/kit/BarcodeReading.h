#pragma once

#include <QImage>

// The reader returns UTF-8 text, the form the library is moving to.
#define ZX_USE_UTF8 1

#include <ZXing/ReadBarcode.h>

namespace gs::test {

// Reads a barcode back from a rendered picture with the library's reader.
inline ZXing::Result readBarcode(const QImage& picture, ZXing::DecodeHints hints = {}) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    return ZXing::ReadBarcode(
        ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, gray.bytesPerLine()),
        hints.setTryHarder(true));
}

} // namespace gs::test
