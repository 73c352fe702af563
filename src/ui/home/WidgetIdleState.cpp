#include "ui/home/WidgetIdleState.h"

#include "app/services/ServiceAppContext.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "ui/kit/AssetUrl.h"

namespace gs {

WidgetIdleState::WidgetIdleState(QObject* parent) : ViewState(parent) {
    connect(&m_pager, &EndlessPager::currentIndexChanged, this, &WidgetIdleState::currentIndexChanged);
    connect(&m_pager, &EndlessPager::jumpRequested, this, &WidgetIdleState::jumpRequested);
    connect(&m_pager, &EndlessPager::moveRequested, this, &WidgetIdleState::moveRequested);
}

void WidgetIdleState::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    // Each showing starts on the first page with a full period ahead.
    m_pager.reset(0);
    m_pager.setCount(count());
    if (m_active)
        m_pager.start();
    else
        m_pager.stop();
    Q_EMIT changed();
    Q_EMIT currentIndexChanged();
}

void WidgetIdleState::refresh(const AppContext&) {
    m_pager.setCount(count());
    Q_EMIT changed();
}

QStringList WidgetIdleState::images() const {
    return m_active ? service<ServiceAppContext>()->getGreetingPromoImages(context()) : QStringList();
}

void WidgetIdleState::setPagePosition(double position) {
    if (position == m_pager.position()) return;
    m_pager.setPosition(position);
    Q_EMIT pagePositionChanged();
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
            refresh(context());
            Q_EMIT imageDropped();
        },
        Qt::QueuedConnection);
}

QVariant WidgetIdleState::debugPayload() const {
    return QVariant::fromValue(DebugPayload(QStringLiteral("WidgetIdleState")));
}

} // namespace gs
