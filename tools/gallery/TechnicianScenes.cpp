// The technician's dialogs and screens.
#include "TechnicianScenes.h"

#include "app/services/ServicePayloads.h"
#include "support/async/Async.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/technician/DialogSettingsPinState.h"
#include "ui/technician/ScreenLogsState.h"
#include "ui/technician/WidgetDebugDataState.h"

namespace gs::gallery {

namespace {

// Puts a terminal id and a restaurant name into the payloads service, and leaves the other fields
// at their defaults. This is shared state that outlives the call, so the caller has to clear it
// again.
void pair() {
    RootPayload pairing;
    pairing.payload.terminal_info.terminal.id = QStringLiteral("T-1");
    pairing.payload.terminal_info.restaurant.name = QStringLiteral("Ромашка");
    service<ServicePayloads>()->setData(pairing);
}

// Builds the data for the inspector picture, mixing strings, numbers, a boolean, nested objects,
// an array and a null. shootTechnicianScreens expands a row of it by number, so adding, removing
// or moving entries ahead of the context's order can change which row opens.
DebugPayload samplePayload() {
    DebugPayload payload(QStringLiteral("ScreenHomeState"));
    payload.put(QStringLiteral("terminalId"), Json("4f1c2a9e-6b0d-4a57-9a1e-2c7d5e8b3f10"));
    payload.put(QStringLiteral("config"), Json::parse(R"({"session_timeout_minutes": 240, "settings_pin": "****"})"));
    payload.put(QStringLiteral("context"), Json::parse(R"({"terminalId": "T-1", "isPaymentScreen": false,
        "order": {"id": "o-17", "number": 17, "orderItems": [{"primary": {"name": "Капучино", "quantity": 1, "cost": 250}},
        {"primary": {"name": "Круассан", "quantity": 2, "cost": 360}}]}})"));
    // A default-constructed Json is null, which puts an entry without a value in the picture.
    payload.put(QStringLiteral("startPayloadData"), Json());
    return payload;
}

} // namespace

// Takes the PIN dialog through three states in one opening: empty, three characters entered, and
// after accept. The order matters, since each picture builds on the state left by the step before.
// The status dialog follows on a cleared back stack.
QCoro::Task<bool> shootTechnicianDialogs(Gallery& gallery, const QString& prefix) {
    auto navigator = service<ToolsNavigator>();
    startDetached(navigator->openRoute(QStringLiteral("settings_pin")));
    bool ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_empty"));
    auto* view = gallery.find("dialogSettingsPin");
    // The first picture is taken before this lookup, so the detached route has had time to build
    // its view. A view or property that isn't there gives a null pointer and ends the scene with
    // false.
    auto* pin = view ? view->property("pinState").value<DialogSettingsPinState*>() : nullptr;
    if (!pin) co_return false;
    pin->edit(QStringLiteral("605"), 3);
    ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_three")) && ok;
    pin->accept();
    ok = co_await gallery.shoot(prefix + QStringLiteral("settings_pin_error")) && ok;
    navigator->clearBackStack();

    // The pairing is stored before the dialog opens, so the status dialog finds it there from the
    // start.
    pair();
    startDetached(navigator->openRoute(QStringLiteral("status")));
    ok = co_await gallery.shoot(prefix + QStringLiteral("status")) && ok;
    navigator->clearBackStack();
    // Undoes pair(), so the next design's pass doesn't start with the sample pairing.
    service<ServicePayloads>()->clear();
    co_return ok;
}

QCoro::Task<bool> shootTechnicianScreens(Gallery& gallery) {
    auto navigator = service<ToolsNavigator>();
    startDetached(navigator->openRoute(QStringLiteral("ScreenDebug")));
    bool ok = co_await gallery.shoot(QStringLiteral("technician_debug_screen"));
    navigator->clearBackStack();

    // Without a shared logger the sample entries are skipped and the scene goes on. They are
    // written before the logs screen opens: a request, its answer with code 200, and a 404 for
    // another address. All three carry the tag "Request", which is also the first entry in the
    // filters passed to the screen.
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
    // No picture comes before the lookup here, so this pause gives the event loop time to build
    // the screen. Without it, find could run too early and the scene would end with false.
    co_await QCoro::sleepFor(100ms);
    auto* screen = gallery.find("screenLogs");
    // The state is found by its type among the screen's child objects, not read from a property as
    // in the dialogs.
    auto* logs = screen ? screen->findChild<ScreenLogsState*>() : nullptr;
    if (!logs) co_return false;
    logs->toggle(1);
    ok = co_await gallery.shoot(QStringLiteral("technician_logs_request_expanded")) && ok;
    navigator->clearBackStack();

    // The payload travels to the screen as a route argument wrapped in a QVariant, so DebugPayload
    // must stay a type that QVariant can hold.
    startDetached(navigator->openRoute(QStringLiteral("ScreenDebugData"),
                                       {{QStringLiteral("payload"), QVariant::fromValue(samplePayload())}}));
    co_await QCoro::sleepFor(100ms);
    auto* inspector = gallery.find("screenDebugData");
    auto* tree = inspector ? inspector->findChild<WidgetDebugDataState*>() : nullptr;
    if (!tree) co_return false;
    tree->rows()->toggle(8); // the context's order
    ok = co_await gallery.shoot(QStringLiteral("technician_debug_data")) && ok;
    navigator->clearBackStack();
    co_return ok;
}

} // namespace gs::gallery
