#pragma once

#include "app/models/AppContext.h"
#include "support/events/Events.h"

#include <memory>

namespace gs {

// Hands the context over to whoever follows it: the new one, or the current one again (none once forgotten).
struct EventAppContextChanged : Event {
    explicit EventAppContextChanged(std::shared_ptr<const AppContext> context) : context(std::move(context)) {}
    std::shared_ptr<const AppContext> context;
};
// The context was forgotten with nothing to show for it: views keep what they built until they rebuild.
struct EventAppContextCleared : Event {};

// The current application context and the image URLs that failed to load.
class ServiceAppContext {
public:
    // Replaces the context and announces it with one EventAppContextChanged.
    void setContext(AppContext context);
    // Announces the current context again, so views rebuild without an image that failed since.
    void announce() const;
    // Forgets the context with an EventAppContextCleared only; views keep what they built until they rebuild.
    void clear();

    // None until the first context arrives. A replaced context stays valid for whoever holds it.
    std::shared_ptr<const AppContext> context() const { return m_context; }

    // The promotions of the context's order and its greeting images, without those whose image failed.
    QList<Promotion> getPromotions(const AppContext& context) const;
    QStringList getGreetingPromoImages(const AppContext& context) const;
    // The same for the current context, none before the first.
    QList<Promotion> getPromotions() const;
    QStringList getGreetingPromoImages() const;

    // Only grows: an image that failed once stays out for the rest of the run.
    const QStringList& failedImageUrls() const { return m_failedImageUrls; }
    // False when the URL was already known.
    bool addFailedImageUrl(const QString& url);

private:
    std::shared_ptr<const AppContext> m_context;
    QStringList m_failedImageUrls;
};

} // namespace gs
