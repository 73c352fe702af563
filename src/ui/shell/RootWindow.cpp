/*
 * Brings up the QML engine and the main window in a fixed order: error reporting, fonts and image
 * providers, then home and routes, then the QML itself, and last the window's screen, metrics and
 * size. configureEngine() is the part that also works alone on another engine. The window is the
 * context of the connections made to it, so they end when it is destroyed.
 */
#include "ui/shell/RootWindow.h"

#include "app/App.h"
#include "app/services/ServiceDishImages.h"
#include "config/Config.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/FramesDrawn.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/logger/Log.h"
#include "support/storage/AppPaths.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/kit/AssetUrl.h"
#include "ui/kit/TintedIconProvider.h"
#include "ui/pictures/CacheManagerImageProvider.h"
#include "ui/pictures/DefaultImageCacheManager.h"
#include "ui/pictures/NetworkImageProvider.h"
#include "ui/shell/IdleCursor.h"
#include "ui/shell/ManifestFonts.h"
#include "ui/shell/NavigatorRoutes.h"
#include "ui/shell/ToolkitWarnings.h"
#include "ui/technician/ToolsFigma.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace gs {

namespace {

// A number is tried as an index first, then as a name. With two screens "1" is the second one,
// while "5" is out of range, is compared with the names, and ends at the primary screen with a
// logged error. An empty value gives the primary screen without logging.
QScreen* findScreen(const QString& wanted) {
    if (wanted.isEmpty()) return QGuiApplication::primaryScreen();
    const auto screens = QGuiApplication::screens();
    bool isIndex = false;
    const int index = wanted.toInt(&isIndex);
    if (isIndex && index >= 0 && index < screens.size()) return screens.at(index);
    for (QScreen* screen : screens) {
        if (screen->name() == wanted) return screen;
    }
    logE(QStringLiteral("Screen [") + wanted + QStringLiteral("] not found, using the primary screen"));
    return QGuiApplication::primaryScreen();
}

} // namespace

void RootWindow::configureEngine(QQmlEngine& engine) {
    // Qt 6.4 does not look for modules in the resources by itself; without it, files outside the
    // module resolve only the module's types that are already loaded.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of the providers added here, so nothing else deletes them.
    engine.addImageProvider(QString::fromLatin1(TintedIconProvider::kId), new TintedIconProvider());
    // One directory serves both the network provider and the default cache manager below.
    const QString imageCache = QDir(service<AppPaths>()->cacheDir()).filePath(QStringLiteral("images"));
    engine.addImageProvider(QString::fromLatin1(NetworkImageProvider::kId), new NetworkImageProvider(imageCache));
    // The image cache's own manager, which the dish photos' one wraps; a test may bring its own.
    auto& registry = ServiceRegistry::current();
    if (!registry.isRegistered<ImageCacheManager>())
        registry.registerSingleton<ImageCacheManager>(std::make_shared<DefaultImageCacheManager>(imageCache));
    // Passing a function puts off the lookup of the dish photo service until the provider asks for
    // it, so the service is not created during this setup.
    engine.addImageProvider(QString::fromLatin1(kDishImageProviderId),
                            new CacheManagerImageProvider([] { return service<ServiceDishImages>(); }));
}

bool RootWindow::load(const QString& screen, bool fullScreen, QSize windowSize) {
    // Connected before anything is loaded, so warnings raised while the root QML is being created
    // are reported too.
    QObject::connect(&m_engine, &QQmlEngine::warnings, &m_engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) reportToolkitWarning(warning);
    });
    bool failed = false;
    QObject::connect(&m_engine, &QQmlApplicationEngine::objectCreationFailed, &m_engine, [&failed](const QUrl& url) {
        failed = true;
        App::handleToolkitError(QStringLiteral("Cannot create ") + url.toString());
    });

    registerManifestFonts();
    configureEngine(m_engine);
    App::openHome();
    defineNavigatorRoutes(*service<ToolsNavigator>());
    auto& services = ServiceRegistry::current();
    // Lazy, so the configuration is read only when the tool is first asked for; an instance
    // registered earlier is kept.
    if (!services.isRegistered<ToolsFigma>())
        services.registerLazySingleton<ToolsFigma>(
            [] { return std::make_shared<ToolsFigma>(service<Config>()->figmaToken()); });
    service<ToolsNavigator>()->setHome(FadeRoute(
        QStringLiteral("ScreenHome"), moduleFileUrl(QStringLiteral("Shell"), QStringLiteral("HomePage.qml"))));
    m_engine.load(moduleFileUrl(QStringLiteral("Shell"), QStringLiteral("Main.qml")));
    // The empty list also catches a load that produced no object at all.
    if (failed || m_engine.rootObjects().isEmpty()) return false;

    // The cast gives null when the root object is not a Qt Quick window, and load() then fails.
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().constFirst());
    if (!m_window) return false;
    // Comes before the metrics, so that the first scale is computed with the pixel ratio of the
    // chosen screen.
    m_window->setScreen(findScreen(screen));
    followWindowMetrics();
    // Emitted on the render thread, where the registry must not be touched.
    QObject::connect(
        m_window, &QQuickWindow::frameSwapped, m_window, [frames = service<FramesDrawn>()] { frames->add(); },
        Qt::DirectConnection);
    service<ToolsNavigator>()->setAttached(true);
    // The window is its parent and deletes it.
    new IdleCursor(m_window, service<ToolsNavigator>());
    if (fullScreen) {
        // Moves the window into the chosen screen's area before it goes full screen. For a second
        // screen to the right of one 1920 wide, that area starts at x = 1920.
        m_window->setGeometry(m_window->screen()->geometry());
        m_window->showFullScreen();
    } else {
        // The default QSize is -1 by -1 and so not valid, which leaves the size set in QML.
        if (windowSize.isValid()) m_window->resize(windowSize);
        m_window->show();
    }
    // Says from outside that the program is up, e.g. after an installation; a threaded renderer swaps on
    // its own thread, so the line is written on this one.
    QObject::connect(
        m_window, &QQuickWindow::frameSwapped, m_window,
        [window = m_window] {
            logI(QStringLiteral("Первый кадр нарисован размер[%1x%2]").arg(window->width()).arg(window->height()));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

void RootWindow::followWindowMetrics() {
    // The lambda holds its own copy of the window pointer, as it outlives this method. A resize
    // that changes both width and height runs it twice, each time with the window's current size.
    auto update = [window = m_window] {
        service<ServiceDisplayScale>()->init(window->size(), window->devicePixelRatio());
    };
    QObject::connect(m_window, &QWindow::widthChanged, m_window, update);
    QObject::connect(m_window, &QWindow::heightChanged, m_window, update);
    QObject::connect(m_window, &QWindow::screenChanged, m_window, update);
    // The signals report only later changes, so the present metrics are handed over here; the
    // resizing that load() does afterwards arrives through the signals.
    update();
}

} // namespace gs
