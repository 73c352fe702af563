#include "ui/kit/Motion.h"

namespace gs {

Motion& Motion::instance() {
    static Motion* motion = new Motion(); // lives as long as the process, like the QML engine's users
    return *motion;
}

Motion* Motion::create(QQmlEngine*, QJSEngine*) {
    Motion* motion = &instance();
    QJSEngine::setObjectOwnership(motion, QJSEngine::CppOwnership);
    return motion;
}

void Motion::setStill(bool still) {
    if (still == m_still) return;
    m_still = still;
    Q_EMIT changed();
}

} // namespace gs
