/*
 * Holds the current context as an immutable shared snapshot and filters its image lists against
 * the URLs that failed to load. setContext() swaps the snapshot before it posts the event, and the
 * getters filter anew on each call, so a newly failed URL is gone from the next result.
 */
#include "app/services/ServiceAppContext.h"

#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

void ServiceAppContext::setContext(AppContext context) {
    m_context = std::make_shared<const AppContext>(std::move(context));
    service<ToolsEventBus>()->post(EventAppContextChanged{});
}

void ServiceAppContext::clear() { m_context.reset(); }

QList<Promotion> ServiceAppContext::getPromotions() const {
    QList<Promotion> promotions;
    // A context without an order gives an empty list, as no context does.
    if (!m_context || !m_context->order) return promotions;
    for (const Promotion& p : m_context->order->loyalty.promotions)
        if (!m_failedImageUrls.contains(p.imageUrl)) promotions.push_back(p);
    return promotions;
}

QStringList ServiceAppContext::getGreetingPromoImages() const {
    QStringList images;
    if (!m_context) return images;
    for (const QString& url : m_context->greetingPromoImages)
        if (!m_failedImageUrls.contains(url)) images.push_back(url);
    return images;
}

bool ServiceAppContext::addFailedImageUrl(const QString& url) {
    if (m_failedImageUrls.contains(url)) return false;
    m_failedImageUrls.push_back(url);
    return true;
}

} // namespace gs
