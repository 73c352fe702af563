#pragma once

class QQuickWindow;

namespace gs {

// The probes the environment asks for, on the program's window, each off when its variable is unset:
// GUEST_SCREEN_SCENE_LOG=FILE (SceneLog), GUEST_SCREEN_SCREENSHOTS=DIR (SceneScreenshots) and
// GUEST_SCREEN_LOOP_PROBE=1 (LoopProbe). They live as long as the window.
void attachWindowProbes(QQuickWindow* window);

} // namespace gs
