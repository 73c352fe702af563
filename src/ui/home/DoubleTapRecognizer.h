#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>

namespace gs {

// Two taps close together in time and place make a double tap. A tap is a press and a release that
// stayed put; a third tap starts over. The same press or release seen again (once for each item it
// passes, or as a touch and then as the mouse event made from it) counts once.
class DoubleTapRecognizer {
public:
    DoubleTapRecognizer(int intervalMs, qreal tapDistance) : m_intervalMs(intervalMs), m_tapDistance(tapDistance) {}

    void press(QPointF at);
    // True when this release completes a double tap.
    bool release(QPointF at, quint64 timestamp);

private:
    struct Tap {
        QPointF at;
        quint64 timestamp = 0;
    };
    bool near(QPointF a, QPointF b) const;

    int m_intervalMs;
    qreal m_tapDistance;
    std::optional<QPointF> m_press;
    std::optional<Tap> m_firstTap;
};

} // namespace gs
