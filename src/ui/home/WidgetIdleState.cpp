#include "ui/home/WidgetIdleState.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "ui/kit/AssetUrl.h"

#include <QPointer>

#include <cmath>

namespace gs {

WidgetIdleState::WidgetIdleState(QObject* parent) : ViewState(parent) {}

void WidgetIdleState::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    // Each showing starts on the first page with a full period ahead.
    m_pagePosition = 0;
    m_visiblePage = 0;
    m_currentIndex = 0;
    if (m_active)
        restartAutoScroll();
    else
        m_autoScrollTimer.cancel();
    Q_EMIT changed();
    Q_EMIT currentIndexChanged();
}

QStringList WidgetIdleState::images() const {
    return m_active ? service<ServiceAppContext>()->getGreetingPromoImages() : QStringList();
}

void WidgetIdleState::setPagePosition(double position) {
    if (!std::isfinite(position) || position == m_pagePosition) return;
    m_pagePosition = position;
    Q_EMIT pagePositionChanged();
    const int n = count();
    if (n == 0) return;
    // The nearest page; an exact half goes down.
    const int nearest = static_cast<int>(std::ceil(position - 0.5));
    if (nearest != m_visiblePage) {
        m_visiblePage = nearest;
        // A swipe by hand postpones the next automatic move by a whole period.
        restartAutoScroll();
    }
    const int index = ((nearest % n) + n) % n;
    if (index != m_currentIndex) {
        m_currentIndex = index;
        Q_EMIT currentIndexChanged();
    }
}

QString WidgetIdleState::imageUrl(int page) const {
    const QStringList all = images();
    if (all.isEmpty() || page < 0) return {};
    return all[page % all.size()];
}

QUrl WidgetIdleState::sourceOf(const QString& url, QSizeF pageSize) const {
    return url.isEmpty() || pageSize.isEmpty() ? QUrl() : networkImageUrl(url);
}

void WidgetIdleState::imageFailed(const QString& url, bool byPage) {
    // The image view reports a status, not a reason; the provider has logged nothing either.
    logE((byPage ? QStringLiteral("errorWidget ") : QStringLiteral("Failed show ")) + url,
         QStringLiteral("the picture could not be downloaded or decoded"));
    if (!service<ServiceAppContext>()->addFailedImageUrl(url)) return;
    // Not from inside the failing image's own status change: the image may go with the rebuild.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT changed();
            Q_EMIT imageDropped();
        },
        Qt::QueuedConnection);
}

void WidgetIdleState::restartAutoScroll() {
    QPointer<WidgetIdleState> self(this);
    m_autoScrollTimer = service<Scheduler>()->periodic(kAutoScrollPeriod, [self] {
        if (self) self->autoScroll();
    });
}

void WidgetIdleState::autoScroll() {
    const int n = count();
    if (n == 0) return;
    int page = static_cast<int>(m_pagePosition);
    if (page > n) {
        page %= n;
        Q_EMIT jumpRequested(page);
    }
    Q_EMIT moveRequested(page + 1);
}

} // namespace gs
