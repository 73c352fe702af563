#pragma once

#include "support/QuickItems.h"
#include "support/time/ManualScheduler.h"
#include "terminal-sim/fakes/FakePictureServer.h"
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

// Saves what the window shows as "<dir>/<name>.png" once transitions have come to rest, and holds what
// scenes share: the loopback picture server and the link watch's timer.
class Gallery {
public:
    Gallery(QString outDir, RootWindow& root, const sim::FakePictureServer& pictures, ManualScheduler& linkTime)
        : m_outDir(std::move(outDir)), m_root(root), m_pictures(pictures), m_linkTime(linkTime) {}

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
    const sim::FakePictureServer& pictures() const { return m_pictures; }
    ManualScheduler& linkTime() const { return m_linkTime; }

private:
    QString m_outDir;
    RootWindow& m_root;
    const sim::FakePictureServer& m_pictures;
    ManualScheduler& m_linkTime;
};

} // namespace gs::gallery
