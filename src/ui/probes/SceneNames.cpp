/*
 * Turns a context into a short scene name and a numbered file name. The tests run from what covers
 * the most to what covers the least: idle, then payment, then the panel, so an order with
 * positions under the payment dialog is still "payment" or "paid".
 */
#include "ui/probes/SceneNames.h"

#include "ui/home/HomeRules.h"

namespace gs {

QString sceneName(const AppContext* context, const QStringList& greetingImages) {
    if (home::homeView(context, greetingImages) == home::HomeView::Idle) return QStringLiteral("idle");
    if (home::showsPayment(context))
        return context->order && context->order->isPayed() ? QStringLiteral("paid") : QStringLiteral("payment");
    const QString panel = home::showsClient(context) ? QStringLiteral("client") : QStringLiteral("guest");
    // A null context or a missing order counts as having no positions and gives the bare panel
    // name.
    const bool hasPositions = context && context->order && !context->order->orderItems.isEmpty();
    return hasPositions ? panel + QStringLiteral("-order") : panel;
}

QString screenshotFileName(int number, const QString& scene) {
    // Zeros pad to two digits only, so 123 stays "123" and names stop sorting by number from 100
    // on.
    return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(scene);
}

} // namespace gs
