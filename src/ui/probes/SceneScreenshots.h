#pragma once

#include "support/time/Scheduler.h"
#include "ui/probes/ContextFrameWatch.h"

#include <QDir>
#include <QObject>
#include <QQuickWindow>

#include <memory>

namespace gs {

// A PNG of the window for each new context, to look at the program without a monitor: "01-idle.png",
// "02-guest.png", ... in the folder, numbered in the order written and named after what the guest sees
// (SceneNames.h). A scene is shot once a frame holding its context has been drawn and no picture on it
// is still loading; a picture that takes longer than kPictureWait is named in the log and shot as it is.
// A newer context before the shot replaces the scene, and the one skipped is logged. Animations are made
// still. Uses ServiceAppContext and Scheduler.
class SceneScreenshots : public QObject {
public:
    static constexpr Milliseconds kPictureWait{2000};

    // The folder is made when missing; when it cannot be, nothing is shot and the reason is logged.
    SceneScreenshots(QQuickWindow* window, const QString& folder);

private:
    void skipWaitingScene();
    void waitForPictures();
    void shootWhenPicturesLoaded();
    void shoot(const QStringList& stillLoading);

    QQuickWindow* m_window;
    QDir m_folder;
    std::unique_ptr<ContextFrameWatch> m_watch;
    QString m_waitingScene; // empty when no scene waits for its shot
    TimerHandle m_pictureWait;
    int m_written = 0;
};

} // namespace gs
