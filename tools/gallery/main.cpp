// Renders the root window offscreen to PNG files, so anyone can see what the program shows.
#include "app/App.h"
#include "config/ConfigProduct.h"
#include "support/di/ServiceRegistry.h"
#include "support/storage/AppPaths.h"
#include "ui/shell/RootWindow.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(GuestScreenPlugin)

namespace {

QCoro::Task<int> render(const QString& outDir) {
    QTemporaryDir home;
    gs::InstallationSettings settings;
    settings.home = home.path();
    settings.logToStderr = false;
    co_await gs::App::init(std::make_shared<gs::ConfigProduct>(settings));

    gs::RootWindow root;
    if (!root.load({}, false)) co_return 1;
    root.window()->resize(1920, 1080);
    co_await QCoro::sleepFor(std::chrono::milliseconds(600)); // let page transitions settle
    const QImage image = root.window()->grabWindow();
    const QString file = QDir(outDir).filePath(QStringLiteral("root.png"));
    if (!image.save(file)) co_return 1;
    std::printf("%s\n", qPrintable(file));
    co_return 0;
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
