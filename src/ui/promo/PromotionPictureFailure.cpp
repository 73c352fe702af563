#include "ui/promo/PromotionPictureFailure.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"

#include <QCoreApplication>

namespace gs {

void promotionPictureFailed(const QString& what, const QString& url) {
    if (url.isEmpty()) return;
    // The image view reports a status, not a reason.
    logE(what + url, QStringLiteral("the picture could not be downloaded or decoded"));
    if (!service<ServiceAppContext>()->addFailedImageUrl(url)) return;
    // On the next turn: the rebuild takes the card, and the failing image with it, away.
    const std::weak_ptr<ServiceAppContext> contexts = service<ServiceAppContext>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [contexts] {
            if (const auto alive = contexts.lock()) alive->announce();
        },
        Qt::QueuedConnection);
}

} // namespace gs
