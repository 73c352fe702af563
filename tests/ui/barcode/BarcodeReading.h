#pragma once

#include <QImage>

// The reader returns UTF-8 text, the form the library is moving to.
#define ZX_USE_UTF8 1

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <random>

namespace gs::test {

// Reads a barcode back from a rendered picture with the library's reader.
inline ZXing::Result readBarcode(const QImage& picture, ZXing::DecodeHints hints = {}) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    return ZXing::ReadBarcode(
        ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, gray.bytesPerLine()),
        hints.setTryHarder(true));
}

// A crop of the screen as a phone camera records it: a veil of glare that halves the contrast, and
// sensor noise (a fixed seed, so every run sees the same picture). A symbol whose light and dark modules
// stand a few per cent apart drowns in it; one on a light tile does not.
inline QImage asCameraSees(const QImage& crop) {
    QImage seen = crop.convertToFormat(QImage::Format_Grayscale8);
    std::mt19937 sensor(42);
    std::uniform_int_distribution<int> noise(-32, 32);
    for (int y = 0; y < seen.height(); ++y) {
        uchar* line = seen.scanLine(y);
        for (int x = 0; x < seen.width(); ++x)
            line[x] = static_cast<uchar>(std::clamp(64 + line[x] / 2 + noise(sensor), 0, 255));
    }
    return seen;
}

} // namespace gs::test
