#include "ui/technician/WidgetToolsFigmaState.h"

#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"
#include "support/storage/AppPaths.h"
#include "ui/technician/ToolsFigma.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace gs {

WidgetToolsFigmaState::WidgetToolsFigmaState(QObject* parent) : ViewState(parent, Design) {
    m_figmaSubscription =
        service<ToolsEventBus>()->subscribe<EventFigmaUpdate>([this](const auto&) { onFigmaUpdate(); });
    // Picks up a picture loaded before this object subscribed.
    onFigmaUpdate();
}

WidgetToolsFigmaState::~WidgetToolsFigmaState() {
    // The handler captures this, so it must not be called after destruction.
    if (m_figmaSubscription) m_figmaSubscription->unsubscribe();
}

bool WidgetToolsFigmaState::enabled() const { return service<ToolsFigma>()->isFigmaEnabled(); }
bool WidgetToolsFigmaState::isLoading() const { return service<ToolsFigma>()->isLoading(); }
bool WidgetToolsFigmaState::hasImage() const { return service<ToolsFigma>()->image().has_value(); }
QString WidgetToolsFigmaState::errorText() const {
    return service<ToolsFigma>()->error().value_or(QStringLiteral("null"));
}

void WidgetToolsFigmaState::followContent(QSizeF size, double devicePixelRatio) {
    const bool overlaid = enabled();
    // Without the overlay the window's own size sets the scale; once more as the overlay goes. Its panel
    // and its column go one after the other, so the content follows until its width has left the column.
    if (!overlaid && !m_scalesContent) return;
    m_scalesContent = overlaid || size.width() == kColumnWidth;
    if (size.isEmpty() || size == service<ServiceDisplayScale>()->windowSize()) return;
    service<ServiceDisplayScale>()->init(size, devicePixelRatio);
}

void WidgetToolsFigmaState::onFigmaUpdate() {
    // The picture is shown from a file: each new one gets a new name, so no cached one is shown.
    const auto& image = service<ToolsFigma>()->image();
    // Cleared first, so a missing picture or a failed write leaves no old source behind; hasImage
    // can then be true with an empty source.
    m_imageSource.clear();
    if (image) {
        const QString path =
            QDir(service<AppPaths>()->cacheDir()).filePath(QStringLiteral("figma-%1.png").arg(++m_pictureNumber));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(*image) == image->size())
            m_imageSource = QUrl::fromLocalFile(path);
    }
    Q_EMIT changed();
}

void WidgetToolsFigmaState::setTopOffset(double offset) {
    offset = std::clamp(offset, kMinOffset, kMaxOffset);
    // Comparing after the clamp keeps a held button quiet at the limit: 4000 + 0.2 clamps to 4000
    // and emits nothing.
    if (offset == m_topOffset) return;
    m_topOffset = offset;
    Q_EMIT offsetChanged();
}

void WidgetToolsFigmaState::setAlpha(double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha) return;
    m_alpha = alpha;
    Q_EMIT changed();
}

QString WidgetToolsFigmaState::alphaText() const { return QString::number(m_alpha, 'f', 2); }

void WidgetToolsFigmaState::setPanelShown(bool shown) {
    if (shown == m_isPanelShown) return;
    m_isPanelShown = shown;
    Q_EMIT changed();
}

// Waits 500 ms, then moves by 0.2 every 15 ms, about 13 units a second, until release.
void WidgetToolsFigmaState::press(int direction) {
    m_direction = direction;
    m_repeatTimer.cancel();
    m_pressTimer = service<Scheduler>()->singleShot(kHoldDelay, [this] {
        m_repeatTimer =
            service<Scheduler>()->periodic(kRepeatPeriod, [this] { setTopOffset(m_topOffset + 0.2 * m_direction); });
    });
}

void WidgetToolsFigmaState::release() {
    // Must come before the cancel: a pending press timer is what tells a tap from a hold. A tap
    // with direction -1 moves the picture by -0.1; after a hold no extra step is added.
    if (m_pressTimer.isActive()) setTopOffset(m_topOffset + 0.1 * m_direction); // a short tap nudges once
    m_pressTimer.cancel();
    m_repeatTimer.cancel();
}

} // namespace gs
