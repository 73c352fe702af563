// Renders what the program shows offscreen to PNG files, so anyone can see it without a monitor:
// the designed widgets and the first dialogs, in every design type and colour theme.
#include "app/App.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "config/ConfigProduct.h"
#include "support/QuickItems.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"
#include "terminal-sim/fakes/FakeAuthServer.h"
#include "terminal-sim/fakes/FakeBackendRouter.h"
#include "terminal-sim/fakes/FakePayloadsServer.h"
#include "terminal-sim/fakes/FakeTerminalsServer.h"
#include "ui/dialogs/DialogConnect.h"
#include "ui/dialogs/WidgetAlert.h"
#include "ui/shell/RootWindow.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(GuestScreenPlugin)

namespace {

using namespace std::chrono_literals;
const QString kPassword = QStringLiteral("gallery");

class Gallery {
public:
    Gallery(QString outDir, gs::RootWindow& root) : m_outDir(std::move(outDir)), m_root(root) {}

    QCoro::Task<bool> shoot(const QString& name, std::chrono::milliseconds settle = 450ms) {
        co_await QCoro::sleepFor(settle); // transitions and animations come to rest
        const QString file = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
        if (!m_root.window()->grabWindow().save(file)) co_return false;
        std::printf("%s\n", qPrintable(file));
        co_return true;
    }

    QQuickItem* find(const char* name) const { return gs::test::findItem(m_root.window(), name); }

private:
    QString m_outDir;
    gs::RootWindow& m_root;
};

QCoro::Task<bool> renderDesign(Gallery& gallery, const QString& prefix) {
    auto navigator = gs::service<gs::ToolsNavigator>();
    navigator->open(
        gs::FadeRoute(QStringLiteral("Gallery"), QUrl(QStringLiteral("qrc:/qt/qml/GuestScreen/GallerySheet.qml"))));
    bool ok = co_await gallery.shoot(prefix + QStringLiteral("kit"));
    navigator->clearBackStack();

    gs::startDetached(gs::WidgetAlert::errorRetry(QStringLiteral("gallery"), [] {})->show(false));
    ok = co_await gallery.shoot(prefix + QStringLiteral("alert_error_countdown")) && ok;
    navigator->clearBackStack();

    gs::WidgetAlert::Options options;
    options.message = QStringLiteral("Вы хотите отвязать терминал в\u00A0ресторане Ромашка?");
    options.buttonText = QStringLiteral("Отвязать");
    options.secondaryButtonText = QStringLiteral("Отмена");
    gs::startDetached(gs::WidgetAlert::create(QStringLiteral("Отключение"), options)->show());
    ok = co_await gallery.shoot(prefix + QStringLiteral("alert_secondary")) && ok;
    navigator->clearBackStack();

    gs::startDetached(gs::DialogConnect::show(false));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_empty")) && ok;
    auto* view = gallery.find("dialogConnect");
    auto* state = view ? view->property("connectState").value<gs::DialogConnect*>() : nullptr;
    if (!state) co_return false;
    state->setCode(QStringLiteral("0000"));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_code")) && ok;
    co_await state->handleCode(QStringLiteral("0000"));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_404")) && ok;
    state->setCode(QStringLiteral("4242"));
    gs::startDetached(state->handleCode(QStringLiteral("4242")));
    ok = co_await gallery.shoot(prefix + QStringLiteral("connect_confirmation"), 900ms) && ok;
    navigator->clearBackStack();
    co_return ok;
}

QCoro::Task<int> render(const QString& outDir) {
    gs::sim::FakeAuthServer auth(QStringLiteral("master"), QStringLiteral("guest-screen-app"), kPassword);
    gs::sim::FakePayloadsServer payloads(&auth);
    gs::sim::FakeTerminalsServer terminals(&auth);
    gs::sim::FakeBackendRouter backend(0, auth, payloads, terminals);
    payloads.addPayload(
        QStringLiteral("4242"),
        gs::sim::Json{{"seconds_left", 120},
                      {"payload",
                       {{"connection", {{"terminal_id", "plugin"}, {"component_name", "plugin"}}},
                        {"terminal_info",
                         {{"terminal", {{"id", "T-1"}, {"name", "Касса 1"}}},
                          {"terminal_group", {{"id", "G-1"}, {"name", "Зал"}}},
                          {"restaurant", {{"name", "Ромашка"}, {"company_name", ""}, {"address", ""}}}}}}}});

    QTemporaryDir home;
    gs::InstallationSettings settings;
    settings.home = home.path();
    settings.logToStderr = false;
    settings.authBaseUrl = settings.payloadsBaseUrl = settings.terminalsBaseUrl = backend.baseUrl();
    settings.authPassword = kPassword;
    co_await gs::App::init(std::make_shared<gs::ConfigProduct>(settings));

    gs::RootWindow root;
    if (!root.load({}, false)) co_return 1;
    root.window()->resize(1280, 800);
    Gallery gallery(outDir, root);
    // An unpaired display asks for a code first; the pictures start from the bare home screen.
    while (gs::service<gs::ToolsNavigator>()->topName() != QStringLiteral("connect")) co_await QCoro::sleepFor(50ms);
    gs::service<gs::ToolsNavigator>()->clearBackStack();
    bool ok = true;
    auto design = gs::service<gs::ServiceLumoraDesign>();
    for (const QString& preset : {QStringLiteral("basic"), QStringLiteral("classic"), QStringLiteral("modern")}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            design->setDesignConfigType(preset);
            design->setDesignConfigColor(theme);
            ok = co_await renderDesign(gallery, preset + QLatin1Char('_') + theme + QLatin1Char('_')) && ok;
        }
    }
    co_return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(outDir);
    int code = 1;
    auto run = [&]() -> QCoro::Task<void> {
        code = co_await render(outDir);
        QCoreApplication::exit(code);
    };
    run();
    app.exec();
    return code;
}
