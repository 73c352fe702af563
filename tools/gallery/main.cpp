// Renders what the program shows offscreen to PNG files, so anyone can see it without a monitor:
// the designed widgets, the dialogs and the home screen's views, in every design type and colour theme.
#include "GalleryScenes.h"
#include "app/App.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceLinkWatch.h"
#include "branding/services/ServiceLumoraDesign.h"
#include "branding/translate/Translate.h"
#include "config/ConfigProduct.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/time/ManualScheduler.h"
#include "support/ui/ToolsNavigator.h"
#include "terminal-sim/fakes/FakeAuthServer.h"
#include "terminal-sim/fakes/FakeBackendRouter.h"
#include "terminal-sim/fakes/FakePayloadsServer.h"
#include "terminal-sim/fakes/FakePictureServer.h"
#include "terminal-sim/fakes/FakeTerminalsServer.h"
#include "ui/kit/Motion.h"
#include "ui/shell/RootWindow.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;
const QString kPassword = QStringLiteral("gallery");
const double kLargeText =
    qEnvironmentVariableIsSet("GS_GALLERY_TEXT_SCALE") ? qEnvironmentVariable("GS_GALLERY_TEXT_SCALE").toDouble() : 1.4;

// The round's scenes in every design type and colour theme.
QCoro::Task<bool> shootEveryDesign(gs::gallery::Gallery& gallery, gs::gallery::Round round, const QString& suffix) {
    auto design = gs::service<gs::ServiceLumoraDesign>();
    bool ok = true;
    for (const QString& preset : {QStringLiteral("basic"), QStringLiteral("classic"), QStringLiteral("modern")}) {
        for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
            gs::service<gs::ServiceAppContext>()->clear(); // the design change redraws the screen without one
            design->setDesignConfigType(preset);
            design->setDesignConfigColor(theme);
            const QString prefix = preset + QLatin1Char('_') + theme + QLatin1Char('_');
            ok = co_await gs::gallery::GalleryScenes::shoot(round, gallery, prefix, suffix) && ok;
        }
    }
    co_return ok;
}

QCoro::Task<int> render(const QString& outDir) {
    gs::sim::FakeAuthServer auth(QStringLiteral("master"), QStringLiteral("guest-screen-app"), kPassword);
    gs::sim::FakePayloadsServer payloads(&auth);
    gs::sim::FakeTerminalsServer terminals(&auth);
    gs::sim::FakeBackendRouter backend(0, auth, payloads, terminals);
    gs::sim::FakePictureServer pictures(QStringLiteral(GS_GALLERY_PICTURES));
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
    // The link watch on virtual time, so a lost link shows its mark without 40 seconds of waiting.
    const auto linkClock = std::make_shared<gs::ManualClock>();
    const auto linkTime = std::make_shared<gs::ManualScheduler>(*linkClock);
    gs::ServiceRegistry::current().unregister<gs::ServiceLinkWatch>();
    gs::ServiceRegistry::current().registerSingleton<gs::ServiceLinkWatch>(
        std::make_shared<gs::ServiceLinkWatch>(linkClock, linkTime));
    gs::service<gs::ServiceLinkWatch>()->init();

    gs::Motion::instance().setStill(true); // every picture shows the screen at rest
    gs::RootWindow root;
    if (!root.load({}, false)) co_return 1;
    root.window()->resize(1280, 800);
    gs::gallery::Gallery gallery(outDir, root, pictures, *linkTime);
    // An unpaired display asks for a code first; the pictures start from the bare home screen.
    while (gs::service<gs::ToolsNavigator>()->topName() != QStringLiteral("connect")) co_await QCoro::sleepFor(50ms);
    gs::service<gs::ToolsNavigator>()->clearBackStack();
    using gs::gallery::GalleryScenes;
    using gs::gallery::Round;
    bool ok = co_await shootEveryDesign(gallery, Round::EveryDesign, {});
    ok = co_await GalleryScenes::shoot(Round::Once, gallery, {}, {}) && ok;

    // Large text for guests who read badly: the guest's screens at the text scale 1.4.
    gs::service<gs::ServiceDisplayScale>()->setTextScale(kLargeText);
    const QString largeSuffix = QStringLiteral("_text") + QString::number(kLargeText);
    ok = co_await shootEveryDesign(gallery, Round::LargeText, largeSuffix) && ok;
    gs::service<gs::ServiceDisplayScale>()->setTextScale(1.0);

    // The guest texts in English, for one design type.
    const auto english = std::make_shared<gs::Translate>(QStringLiteral("en"), QStringLiteral("ru"));
    co_await english->init();
    gs::ServiceRegistry::current().unregister<gs::Translate>();
    gs::ServiceRegistry::current().registerSingleton<gs::Translate>(english);
    auto design = gs::service<gs::ServiceLumoraDesign>();
    design->setDesignConfigType(QStringLiteral("basic"));
    design->setDesignConfigColor(QStringLiteral("light"));
    const QString basicLight = QStringLiteral("basic_light_");
    ok = co_await GalleryScenes::shoot(Round::English, gallery, basicLight, QStringLiteral("_en")) && ok;
    co_return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before QGuiApplication, which picks the platform plugin in its constructor. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(outDir);
    // Stays 1 unless render finishes and returns something else, so a loop that ends early counts
    // as a failure.
    int code = 1;
    // The coroutine reaches its captures through this lambda object, so the lambda needs a name
    // and must live until exec returns. A temporary would be gone after the first suspension.
    auto run = [&]() -> QCoro::Task<void> {
        code = co_await render(outDir);
        QCoreApplication::exit(code);
    };
    // Runs up to its first suspension and returns; the event loop started below then drives the
    // rest until the coroutine calls exit.
    run();
    app.exec();
    return code;
}
