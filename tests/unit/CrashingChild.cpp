// A program that is killed while it holds what the product holds: the single-instance name, or the
// preference store in the middle of its writes. Prints a line once it holds it, and after each write.
#include "platform/SingleInstance.h"
#include "support/di/ServiceRegistry.h"
#include "support/storage/AppPaths.h"
#include "support/storage/ToolsStorage.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void sayReady() {
    std::printf("ready\n");
    std::fflush(stdout);
}

// Writes the store over and over, each value whole letters of one kind, until it is killed.
int writeStore(const QString& home) {
    gs::ScopedRegistry scope;
    scope.registry().registerSingleton<gs::AppPaths>(std::make_shared<gs::AppPaths>(home));
    gs::ToolsStorage storage;
    auto opened = storage.init();
    for (int round = 0;; ++round) {
        storage.putString(QStringLiteral("CrashingChild.value"), QString(20000, QChar(u'a' + round % 26)));
        // The store writes its file when the event loop next runs, as in the program.
        QCoreApplication::processEvents();
        sayReady();
    }
}

int holdInstance(const QString& name) {
    gs::SingleInstance instance(name);
    if (!instance.listen([](const QStringList&) {})) return 1;
    sayReady();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return 2;
    if (arguments[1] == QLatin1String("write-store")) return writeStore(arguments[2]);
    if (arguments[1] == QLatin1String("hold-instance")) return holdInstance(arguments[2]);
    return 2;
}
