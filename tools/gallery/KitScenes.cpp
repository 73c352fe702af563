// The kit sheet, the alerts and the connect dialog.
#include "GalleryScenes.h"

#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/DialogConnectState.h"
#include "ui/dialogs/WidgetAlert.h"

namespace gs::gallery {

namespace {

// The connect code "4242" must be known to the payloads service.
QCoro::Task<bool> shootKitAndDialogs(Gallery& gallery, const QString& prefix, const QString&) {
    auto navigator = service<ToolsNavigator>();
    // Each view is opened, shot and then cleared from the back stack, so that the next one does
    // not open on top of it.
    navigator->open(FadeRoute(QStringLiteral("Gallery"), QUrl(QStringLiteral("qrc:/gallery/GallerySheet.qml"))));
    bool ok = co_await gallery.shoot(prefix + QStringLiteral("kit"));
    navigator->clearBackStack();

    // Detached, so this coroutine goes on to take the picture while the alert is up.
    startDetached(WidgetAlert::errorRetry(QStringLiteral("gallery"), [] {})->show(false));
    ok = co_await gallery.shoot(prefix + QStringLiteral("alert_error_countdown")) && ok;
    navigator->clearBackStack();

    WidgetAlert::Options options;
    options.message = QStringLiteral("Вы хотите отвязать терминал в\u00A0ресторане Ромашка?");
    options.buttonText = QStringLiteral("Отвязать");
    options.secondaryButtonText = QStringLiteral("Отмена");
    startDetached(WidgetAlert::create(QStringLiteral("Отключение"), options)->show());
    ok = co_await gallery.shoot(prefix + QStringLiteral("alert_secondary")) && ok;
    navigator->clearBackStack();

    startDetached(DialogConnectState::show(false));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_empty")) && ok;
    auto* view = gallery.find("dialogConnect");
    auto* state = view ? view->property("connectState").value<DialogConnectState*>() : nullptr;
    // A missing dialog or property ends this set with a failure; the gallery's other sets still
    // run.
    if (!state) co_return false;
    // Only fills in the code, so the picture shows it typed but not yet handled.
    state->setCode(QStringLiteral("0000"));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_code")) && ok;
    // Awaited, so the backend has answered before the picture. It knows only "4242", hence "0000"
    // gives the not-found state.
    co_await state->handleCode(QStringLiteral("0000"));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_404")) && ok;
    state->setCode(QStringLiteral("4242"));
    // Not awaited this time: the confirmation is photographed without waiting for the handling to
    // end, with 900 ms for it to appear.
    startDetached(state->handleCode(QStringLiteral("4242")));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_confirmation"), 900ms) && ok;
    navigator->clearBackStack();
    co_return ok;
}

// The lowest rank, so this set opens each design's pictures.
const GalleryScenes kitScenes(10, {Round::EveryDesign}, shootKitAndDialogs);

} // namespace

} // namespace gs::gallery
