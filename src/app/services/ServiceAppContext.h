#pragma once

#include "app/models/AppContext.h"

#include <memory>

namespace gs {

// The current application context and the image URLs that failed to load.
class ServiceAppContext {
public:
    // Replaces the context and announces it with one EventAppContextChanged.
    void setContext(AppContext context);
    // Forgets the context without an event; views keep what they built until they rebuild.
    void clear();

    // None until the first context arrives. A replaced context stays valid for whoever holds it.
    std::shared_ptr<const AppContext> context() const { return m_context; }

    // The order's promotions and the greeting images, without those whose image failed.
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
