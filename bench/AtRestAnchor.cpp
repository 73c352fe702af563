// The anchor of the at-rest benchmark: a bare Qt Quick window of the same size showing one still text,
// speaking the guest-screen's loop probe (a 5 ms tick and a line per frame), so both pay the same for it.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

qint64 monotonicMs() {
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

const char* const kScene = R"(
import QtQuick
Window {
    width: 1280
    height: 800
    visible: true
    color: "#202020"
    Text { anchors.centerIn: parent; text: "Добро пожаловать"; color: "white"; font.pixelSize: 48 }
}
)";

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(kScene));
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    qint64 frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] {
        std::fprintf(stderr, "loop-probe frame %lld at-ms %lld\n", ++frames, monotonicMs());
        std::fflush(stderr);
    });
    QTimer tick;
    tick.start(5);
    return app.exec();
}
