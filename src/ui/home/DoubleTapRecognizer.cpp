#include "ui/home/DoubleTapRecognizer.h"

#include <QLineF>

#include <utility>

namespace gs {

bool DoubleTapRecognizer::near(QPointF a, QPointF b) const { return QLineF(a, b).length() <= m_tapDistance; }

void DoubleTapRecognizer::press(QPointF at) { m_press = at; }

bool DoubleTapRecognizer::release(QPointF at, quint64 timestamp) {
    // A release seen again finds its press taken.
    const std::optional<QPointF> pressed = std::exchange(m_press, std::nullopt);
    if (!pressed) return false;
    if (!near(*pressed, at)) {
        m_firstTap.reset(); // a drag, not a tap
        return false;
    }
    if (m_firstTap && timestamp - m_firstTap->timestamp <= quint64(m_intervalMs) && near(m_firstTap->at, at)) {
        m_firstTap.reset();
        return true;
    }
    m_firstTap = Tap{at, timestamp};
    return false;
}

} // namespace gs
