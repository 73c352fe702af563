// A downloaded picture: raster formats through Qt's decoders, SVG through our safety check first.
// Whatever its bytes claim, the picture comes out bounded, or as a refusal with its reason.
#include "FuzzInput.h"

#include "ui/pictures/PictureDecoding.h"
#include "ui/pictures/SvgSafety.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // SVG text needs the font database, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = gs::fuzz::bytes(data, size);
    gs::svgRefusal(bytes);
    const gs::DecodedPicture picture = gs::decodePicture(bytes, QSize(320, 0));
    if (picture.image.isNull() == picture.error.isEmpty()) std::abort();
    if (std::max(picture.image.width(), picture.image.height()) > gs::kMaxPictureSide) std::abort();
    return 0;
}
