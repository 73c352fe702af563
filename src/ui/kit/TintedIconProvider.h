#pragma once

#include <QQuickImageProvider>

namespace gs {

// "image://tinted/<#aarrggbb>/<asset path>": a packaged vector image drawn at the requested size and
// tinted entirely in the colour, so icons follow the design without a shader.
class TintedIconProvider : public QQuickImageProvider {
public:
    static constexpr const char* kId = "tinted";

    TintedIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace gs
