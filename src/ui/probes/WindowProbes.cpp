/*
 * Reads the environment once per call and creates the probes it asks for, independently of one
 * another.
 */
#include "ui/probes/WindowProbes.h"

#include "ui/probes/LoopProbe.h"
#include "ui/probes/SceneLog.h"
#include "ui/probes/SceneScreenshots.h"

namespace gs {

void attachWindowProbes(QQuickWindow* window) {
    const QString sceneLog = qEnvironmentVariable("GUEST_SCREEN_SCENE_LOG");
    const QString screenshots = qEnvironmentVariable("GUEST_SCREEN_SCREENSHOTS");
    // The probe makes the window its QObject parent, which deletes it; no pointer needs keeping.
    // An empty variable counts as unset.
    if (!sceneLog.isEmpty()) new SceneLog(window, sceneLog);
    if (!screenshots.isEmpty()) new SceneScreenshots(window, screenshots);
    if (LoopProbe::isWanted()) new LoopProbe(window);
}

} // namespace gs
