#pragma once

#include "support/QuickItems.h"
#include "ui/shell/RootWindow.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

namespace gs::gallery {

using namespace std::chrono_literals;

// Saves what the window shows as "<dir>/<name>.png" once transitions have come to rest.
class Gallery {
public:
    Gallery(QString outDir, RootWindow& root) : m_outDir(std::move(outDir)), m_root(root) {}

    // Animations are still in the gallery; `settle` lets the layout, and pictures from the loopback
    // server, arrive.
    QCoro::Task<bool> shoot(const QString& name, std::chrono::milliseconds settle = 150ms) {
        co_await QCoro::sleepFor(settle);
        const QString file = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
        if (!m_root.window()->grabWindow().save(file)) co_return false;
        std::printf("%s\n", qPrintable(file));
        co_return true;
    }

    QQuickItem* find(const char* name) const { return test::findItem(m_root.window(), name); }

private:
    QString m_outDir;
    RootWindow& m_root;
};

} // namespace gs::gallery
