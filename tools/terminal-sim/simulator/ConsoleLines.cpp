/*
 * Reads standard input on a detached thread and posts each trimmed line to the application object,
 * so that the callback runs on that object's thread.
 */
#include "terminal-sim/simulator/ConsoleLines.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <thread>

namespace gs::sim {

void readConsoleLines(std::function<void(const QString& line)> onLine) {
    QCoreApplication* app = QCoreApplication::instance();
    std::thread([app, onLine = std::move(onLine)] {
        std::string line;
        // End of input finishes the thread; the application goes on without commands.
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromStdString(line).trimmed();
            QMetaObject::invokeMethod(
                app, [onLine, text] { onLine(text); }, Qt::QueuedConnection);
        }
    }).detach();
}

} // namespace gs::sim
