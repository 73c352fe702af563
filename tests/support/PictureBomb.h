#pragma once

#include <QByteArray>
#include <QSize>

namespace gs::test {

// The start of a PNG file as a picture bomb begins: its signature, a header claiming `size` in `colourType`
// (6 = RGBA, 0 = grey) at `depth` bits, and the head of an empty data chunk; enough to tell its size.
inline QByteArray pngBombHeader(QSize size, char colourType, char depth) {
    const auto be32 = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const QByteArray& typeAndData) {
        quint32 crc = 0xffffffff;
        for (const char byte : typeAndData) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        return be32(typeAndData.size() - 4) + typeAndData + be32(~crc);
    };
    const char rest[] = {depth, colourType, 0, 0, 0}; // depth, colour type, compression, filter, interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) +
           chunk("IHDR" + be32(size.width()) + be32(size.height()) + QByteArray(rest, 5)) + chunk("IDAT");
}

} // namespace gs::test
