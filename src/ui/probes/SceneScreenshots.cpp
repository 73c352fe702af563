/*
 * Saves a PNG of the window once a new context has been drawn and its pictures have loaded.
 * ContextFrameWatch starts a wait through waitForPictures or drops one through skipWaitingScene;
 * after that, each swapped frame or the timeout may lead to shoot(). The name in m_waitingScene is
 * the shared state: while it is empty, no shot is due and the frame handler does nothing.
 */
#include "ui/probes/SceneScreenshots.h"

#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "ui/kit/Motion.h"
#include "ui/probes/SceneNames.h"

#include <QImage>
#include <QQuickItem>
#include <QSaveFile>

namespace gs {

namespace {

// QQuickImageBase::Loading, which QML reads as Image.Loading.
constexpr int kImageLoading = 2;

// The sources of pictures still loading under the visible items. A picture's own visibility is not
// asked: pictures are often hidden until they have loaded.
void collectLoading(const QQuickItem* item, QStringList& sources) {
    // A hidden picture is itself counted, but the walk does not go below hidden or fully
    // transparent items, so pictures under a closed panel do not hold up the shot.
    for (const QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickImageBase") && child->property("status").toInt() == kImageLoading)
            sources << child->property("source").toUrl().toString();
        if (child->isVisible() && child->opacity() > 0) collectLoading(child, sources);
    }
}

QString currentSceneName() {
    auto contexts = service<ServiceAppContext>();
    return sceneName(contexts->context().get(), contexts->getGreetingPromoImages());
}

} // namespace

SceneScreenshots::SceneScreenshots(QQuickWindow* window, const QString& folder)
    : QObject(window), m_window(window), m_folder(folder) {
    if (!m_folder.mkpath(QStringLiteral("."))) {
        logE(QStringLiteral("Screenshots not written: the folder cannot be made: ") + folder);
        // With neither watch nor frame handler connected, no scene ever starts to wait.
        return;
    }
    // Stilled before the watch exists, so that no shot catches an animation halfway.
    Motion::instance().setStill(true);
    m_watch = std::make_unique<ContextFrameWatch>(
        window, [this] { skipWaitingScene(); }, [this] { waitForPictures(); });
    // Pictures that arrive change the scene, so a frame follows each.
    connect(
        window, &QQuickWindow::frameSwapped, this, [this] { shootWhenPicturesLoaded(); }, Qt::QueuedConnection);
}

void SceneScreenshots::skipWaitingScene() {
    if (m_waitingScene.isEmpty()) return;
    logW(QStringLiteral("Screenshot skipped: a new context came while the scene \"") + m_waitingScene +
         QStringLiteral("\" waited for its pictures"));
    m_waitingScene.clear();
    // The timeout belongs to the dropped scene; left running, it would call shoot() after the name
    // was cleared.
    m_pictureWait.cancel();
}

void SceneScreenshots::waitForPictures() {
    // The name is taken now, with the context that was just drawn, and kept until the shot.
    m_waitingScene = currentSceneName();
    m_pictureWait = service<Scheduler>()->singleShot(kPictureWait, [this] {
        QStringList loading;
        // At the timeout the shot is taken whatever the list holds; the list only feeds the
        // warning.
        collectLoading(m_window->contentItem(), loading);
        shoot(loading);
    });
    // A scene with no pictures to load may bring no further frame, so it is checked at once
    // instead of waiting for the timeout.
    shootWhenPicturesLoaded();
}

void SceneScreenshots::shootWhenPicturesLoaded() {
    if (m_waitingScene.isEmpty()) return;
    QStringList loading;
    collectLoading(m_window->contentItem(), loading);
    if (loading.isEmpty()) shoot({});
}

void SceneScreenshots::shoot(const QStringList& stillLoading) {
    // Taking the name also empties the member, so frames swapped later find no waiting scene and
    // one scene gives one shot.
    const QString scene = std::exchange(m_waitingScene, QString());
    m_pictureWait.cancel();
    if (!stillLoading.isEmpty())
        logW(QStringLiteral("Screenshot of the scene \"") + scene +
             QStringLiteral("\" taken with pictures still loading: ") + stillLoading.join(QStringLiteral(", ")));
    const QString path = m_folder.filePath(screenshotFileName(m_written + 1, scene));
    // Written whole or not at all, so whoever waits for the files never reads half of one.
    QSaveFile file(path);
    // The order matters: the file is opened, the image is written into it, and only commit() puts
    // it under its final name. A failure at any step leaves no new file there.
    if (!file.open(QIODevice::WriteOnly) || !m_window->grabWindow().save(&file, "PNG") || !file.commit()) {
        logE(QStringLiteral("Screenshot not written: ") + path, file.errorString());
        return;
    }
    // Counted only after success, so a failed shot's number goes to the next one and the numbering
    // has no holes.
    ++m_written;
    logI(QStringLiteral("Screenshot written: ") + path);
}

} // namespace gs
