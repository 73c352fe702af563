#pragma once

#include <QImageReader>
#include <QString>

#include <optional>

namespace gs {

// No picture has more pixels: its size is read from its header and a bigger one is refused undecoded, since
// a few megabytes of one colour can unpack to gigabytes. A 48-megapixel camera's photo still passes.
constexpr qint64 kMaxPicturePixels = 50'000'000;

// Why the picture `reader` is about to decode is refused for its size; none when its header tells no size.
std::optional<QString> pictureSizeRefusal(QImageReader& reader);

} // namespace gs
