// The technician's dialogs and screens.
#include "GalleryScenes.h"

#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServicePayloads.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "support/async/Async.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/home/ScreenHomeState.h"
#include "ui/technician/DebugDataRows.h"
#include "ui/technician/DialogSettingsPinState.h"
#include "ui/technician/ScreenLogsState.h"
#include "ui/technician/ToolsFigma.h"
#include "ui/technician/WidgetDebugDataState.h"

namespace gs::gallery {

namespace {

// Stores just enough pairing data for the status dialog, a terminal id and a restaurant name. The
// caller clears it again.
void pair() {
    RootPayload pairing;
    pairing.payload.terminal_info.terminal.id = QStringLiteral("T-1");
    pairing.payload.terminal_info.restaurant.name = QStringLiteral("Ромашка");
    service<ServicePayloads>()->setData(pairing);
}

// Mixes a plain string, nested objects, a list and a null value, so the inspector has each of
// these to show. The inspector scene toggles a row by its fixed number, which ties it to the
// entries and nesting here.
DebugPayload samplePayload() {
    DebugPayload payload(QStringLiteral("ScreenHomeState"));
    payload.put(QStringLiteral("terminalId"), Json("4f1c2a9e-6b0d-4a57-9a1e-2c7d5e8b3f10"));
    payload.put(QStringLiteral("config"), Json::parse(R"({"session_timeout_minutes": 240, "settings_pin": "****"})"));
    payload.put(QStringLiteral("context"), Json::parse(R"({"terminalId": "T-1", "isPaymentScreen": false,
        "order": {"id": "o-17", "number": 17, "orderItems": [{"primary": {"name": "Капучино", "quantity": 1, "cost": 250}},
        {"primary": {"name": "Круассан", "quantity": 2, "cost": 360}}]}})"));
    payload.put(QStringLiteral("startPayloadData"), Json());
    return payload;
}

// The item of that name that is on screen: a list keeps items of the same name in its other rows.
QQuickItem* shownItem(QQuickItem* at, const QString& name) {
    // A hidden item cuts off its whole subtree, and null is accepted, so the result of find() can
    // be passed straight in. Only visibility is checked, not whether the item is scrolled into
    // view.
    if (!at || !at->isVisible()) return nullptr;
    if (at->objectName() == name) return at;
    // Depth first: an item is tested before its children, and the first match in child order wins.
    for (QQuickItem* child : at->childItems())
        if (QQuickItem* found = shownItem(child, name)) return found;
    return nullptr;
}

// Opens the tree's first list node, as a tap on its name does.
bool expandFirstList(DebugDataRows* rows) {
    // Returns right after the toggle, since opening a node can change the rows being walked. False
    // means the tree has no list, which the caller treats as a failed scene.
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->data(rows->index(row), DebugDataRows::KindRole).toInt() != DebugDataRows::List) continue;
        rows->toggle(row);
        return true;
    }
    return false;
}

// An order without client or loyalty data. Here price is per unit and cost is for the line: 2 *
// 210 = 420, and 0.5 * 190 = 95.
const char* const kSmallOrder = R"({"orderOpened": true, "order": {"number": "17", "orderItems": [
    {"itemType": 1, "primary": {"name": "Капучино [300 мл]", "quantity": 2, "price": 210, "cost": 420}},
    {"itemType": 1, "primary": {"name": "Чизкейк Нью-Йорк", "quantity": 1, "price": 350, "cost": 350}},
    {"itemType": 1, "primary": {"name": "Морс клюквенный", "quantity": 0.5, "price": 190, "cost": 95}}]}})";

// The home screen with the debug icon and, after a double tap, the title bar's bug and gear; then the
// same screen under the design overlay, in its phone-wide column.
QCoro::Task<bool> shootOverlays(Gallery& gallery) {
    // The lock is lifted before debug is switched on; the end of the method undoes both in reverse
    // order, so later rounds are shot without the debug icon.
    auto debug = service<ServiceLumoraDebug>();
    debug->setDebugLocked(false);
    debug->setDebugEnabled(true);
    service<ToolsEventBus>()->post(EventDesignUpdate{}); // overlays read the switch as they rebuild
    service<ServiceAppContext>()->setContext(AppContext::fromJson(Json::parse(kSmallOrder)));
    // The state is reached through the home screen's item; if either is missing, the overlay
    // pictures cannot be taken and the scene fails.
    QQuickItem* home = gallery.find("HomeScreen_ScaffoldKey");
    auto* state = home ? home->findChild<ScreenHomeState*>() : nullptr;
    if (!state) co_return false;
    state->onDoubleTap();
    bool ok = co_await gallery.shoot(QStringLiteral("technician_debug_overlay"), 600ms);
    // The gesture is repeated once the picture is saved, so the title bar's icons do not stay for
    // the design overlay.
    state->onDoubleTap();

    // Setting the switch is paired with posting its event, both when turning it on and when
    // turning it off, as with the debug switch above.
    service<ToolsFigma>()->setFigmaEnabled(true);
    service<ToolsEventBus>()->post(EventFigmaUpdate{});
    ok = co_await gallery.shoot(QStringLiteral("technician_design_overlay"), 600ms) && ok;
    service<ToolsFigma>()->setFigmaEnabled(false);
    service<ToolsEventBus>()->post(EventFigmaUpdate{});

    debug->setDebugEnabled(false);
    debug->setDebugLocked(true);
    service<ToolsEventBus>()->post(EventDesignUpdate{});
    service<ServiceAppContext>()->clear();
    co_return ok;
}

// The settings-PIN and status dialogs, in the current design.
QCoro::Task<bool> shootTechnicianDialogs(Gallery& gallery, const QString& prefix, const QString&) {
    auto navigator = service<ToolsNavigator>();
    // Opened detached, so the pictures can be taken while the dialog is still open.
    startDetached(navigator->openRoute(QStringLiteral("settings_pin")));
    bool ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_empty"));
    auto* view = gallery.find("dialogSettingsPin");
    auto* pin = view ? view->property("pinState").value<DialogSettingsPinState*>() : nullptr;
    if (!pin) co_return false;
    // Three digits are entered and shot first; accept() on that same entry then brings up the
    // error state for the third picture.
    pin->edit(QStringLiteral("605"), 3);
    ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_three")) && ok;
    pin->accept();
    ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_error")) && ok;
    navigator->clearBackStack();

    // Pairing comes only after the PIN pictures and just before the status dialog, which reads it.
    pair();
    startDetached(navigator->openRoute(QStringLiteral("status")));
    ok = co_await gallery.shoot(prefix + QStringLiteral("status")) && ok;
    navigator->clearBackStack();
    // Removes the sample pairing, so the next design's scenes start from an unpaired display
    // again.
    service<ServicePayloads>()->clear();
    co_return ok;
}

// The technician's screens, which keep one look whatever the design.
QCoro::Task<bool> shootTechnicianScreens(Gallery& gallery, const QString&, const QString&) {
    // The prefix and suffix are unnamed because the Once round passes both empty; the file names
    // below are fixed instead.
    auto navigator = service<ToolsNavigator>();
    startDetached(navigator->openRoute(QStringLiteral("ScreenDebug")));
    bool ok = co_await gallery.shoot(QStringLiteral("technician_debug_screen"));
    navigator->clearBackStack();

    // These entries must be written before the logs screen opens, to give it requests to list: one
    // sent, one answered with 200 and nested data, one answered with 404. With no shared logger
    // they are skipped.
    if (Logger* logger = sharedLogger()) {
        logger->info(QStringLiteral("Request"),
                     QStringLiteral("=> [POST http://127.0.0.1:8700/api/v1/terminals/connect] headers[content-type: "
                                    "application/json] data[{\"terminal_id\": \"T-1\"}]"));
        logger->info(
            QStringLiteral("Request"),
            QStringLiteral("<= [POST http://127.0.0.1:8700/api/v1/terminals/connect] code[200] headers[{content-type: "
                           "application/json, server: fake}] data[{\"id\": \"c-1\", \"number\": 7, \"config\": "
                           "{\"data\": {\"session_timeout_minutes\": 240}}}]"));
        logger->info(
            QStringLiteral("Request"),
            QStringLiteral("<= [GET http://127.0.0.1:8700/api/v1/payload/0000] code[404] headers[] data[{\"detail\": "
                           "\"Not found\"}]"));
    }
    startDetached(
        navigator->openRoute(QStringLiteral("ScreenLogs"),
                             {{QStringLiteral("filters"),
                               QStringList{QStringLiteral("Request"), QStringLiteral("ToolsStorage"), QString()}}}));
    // openRoute() was not awaited, so this pause gives the screen time to be built before it is
    // looked up.
    co_await QCoro::sleepFor(100ms);
    auto* screen = gallery.find("screenLogs");
    auto* logs = screen ? screen->findChild<ScreenLogsState*>() : nullptr;
    if (!logs) co_return false;
    // Opens one entry by a fixed index, so which entry it is depends on what has been logged under
    // these filters. The pause after it lets the entry's tree appear.
    logs->toggle(1);
    co_await QCoro::sleepFor(100ms);
    // Rows can each hold a tree of this name, so a plain lookup by name might return one from a
    // row that is not open.
    QQuickItem* treeView = shownItem(gallery.find("screenLogsList"), QStringLiteral("screenLogsTree"));
    auto* tree = treeView ? treeView->findChild<WidgetDebugDataState*>() : nullptr;
    // The null test comes first, since rows() is called on the tree. The scene also fails if the
    // entry holds no list to open.
    if (!tree || !expandFirstList(tree->rows())) co_return false;
    ok = co_await gallery.shoot(QStringLiteral("technician_logs_request_expanded")) && ok;
    navigator->clearBackStack();

    // The payload travels as a route argument, so it is wrapped in a QVariant.
    startDetached(navigator->openRoute(QStringLiteral("ScreenDebugData"),
                                       {{QStringLiteral("payload"), QVariant::fromValue(samplePayload())}}));
    co_await QCoro::sleepFor(100ms);
    auto* inspector = gallery.find("screenDebugData");
    auto* inspectorTree = inspector ? inspector->findChild<WidgetDebugDataState*>() : nullptr;
    if (!inspectorTree) co_return false;
    // A fixed row number, unlike the search in the logs scene: an entry added to samplePayload()
    // ahead of the order would shift it.
    inspectorTree->rows()->toggle(8); // the context's order
    ok = co_await gallery.shoot(QStringLiteral("technician_debug_data")) && ok;
    navigator->clearBackStack();

    // Runs last, with the back stack cleared, because these pictures are of the home screen
    // itself.
    ok = co_await shootOverlays(gallery) && ok;
    co_return ok;
}

// Rank 40 places the dialogs after the kit, home and promotion pictures of each design.
const GalleryScenes technicianDialogs(40, {Round::EveryDesign}, shootTechnicianDialogs);
// The only set in the Once round, so its rank has no effect on the order until another set joins
// that round.
const GalleryScenes technicianScreens(50, {Round::Once}, shootTechnicianScreens);

} // namespace

} // namespace gs::gallery
