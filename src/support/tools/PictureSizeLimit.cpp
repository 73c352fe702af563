/*
 * Multiplies the sides the reader reports and words a refusal when the product is over the limit.
 */
#include "support/tools/PictureSizeLimit.h"

namespace gs {

std::optional<QString> pictureSizeRefusal(QImageReader& reader) {
    const QSize size = reader.size();
    // An unknown size is -1 x -1, product 1, and passes; 64 bits keep large sides from
    // overflowing.
    if (qint64(size.width()) * size.height() <= kMaxPicturePixels) return std::nullopt;
    return QStringLiteral("%1 x %2 pixels is too large").arg(size.width()).arg(size.height());
}

} // namespace gs
