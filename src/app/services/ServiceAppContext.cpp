/*
 * Keeps the current context as a shared read-only snapshot and posts its changes on the event bus.
 * setContext stores before it announces, so the event carries the new snapshot. The getters filter
 * by failed image URL at the time of the call, so a newly failed URL shows at the next read and
 * posts no event itself.
 */
#include "app/services/ServiceAppContext.h"

#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

void ServiceAppContext::setContext(AppContext context) {
    m_context = std::make_shared<const AppContext>(std::move(context));
    announce();
}

void ServiceAppContext::announce() const { service<ToolsEventBus>()->post(EventAppContextChanged(m_context)); }

void ServiceAppContext::clear() {
    // The failed image URLs are kept, so they also filter the next context.
    m_context.reset();
    service<ToolsEventBus>()->post(EventAppContextCleared());
}

QList<Promotion> ServiceAppContext::getPromotions(const AppContext& context) const {
    QList<Promotion> promotions;
    if (!context.order) return promotions;
    for (const Promotion& p : context.order->loyalty.promotions)
        if (!m_failedImageUrls.contains(p.imageUrl)) promotions.push_back(p);
    return promotions;
}

QStringList ServiceAppContext::getGreetingPromoImages(const AppContext& context) const {
    QStringList images;
    for (const QString& url : context.greetingPromoImages)
        if (!m_failedImageUrls.contains(url)) images.push_back(url);
    return images;
}

QList<Promotion> ServiceAppContext::getPromotions() const {
    return m_context ? getPromotions(*m_context) : QList<Promotion>();
}

QStringList ServiceAppContext::getGreetingPromoImages() const {
    return m_context ? getGreetingPromoImages(*m_context) : QStringList();
}

bool ServiceAppContext::addFailedImageUrl(const QString& url) {
    // Keeps the list free of duplicates.
    if (m_failedImageUrls.contains(url)) return false;
    m_failedImageUrls.push_back(url);
    return true;
}

} // namespace gs
