#pragma once

#include "support/time/Scheduler.h"

#include <QObject>

#include <chrono>

namespace gs {

// An endless pager's position and its automatic move every 6 seconds. The view reports where it stands,
// in pages; the pager names the item shown there and asks the view to jump back near the start or to move
// on by a page. Reaching another page (also by hand) postpones the next move by a whole period. Uses
// Scheduler.
class EndlessPager : public QObject {
    Q_OBJECT

public:
    static constexpr auto kPeriod = std::chrono::seconds(6);

    explicit EndlessPager(QObject* parent = nullptr) : QObject(parent) {}

    // How many items the pages go round; the position stays where it is.
    void setCount(int count);
    int count() const { return m_count; }

    // Moves on by themselves from now on, from a full period ahead; or no more.
    void start();
    void stop() { m_timer.cancel(); }
    bool isRunning() const { return m_timer.isActive(); }

    // Where the view stands, without announcing it: the view is being (re)placed.
    void reset(double position);
    void setPosition(double position);
    double position() const { return m_position; }
    // The page nearest the position: where the view goes back to after a change of its size.
    int visiblePage() const { return m_visiblePage; }
    int currentIndex() const { return m_currentIndex; }

Q_SIGNALS:
    void currentIndexChanged();
    void jumpRequested(int page);
    void moveRequested(int page);

private:
    void tick();
    int nearestPage() const;

    int m_count = 0;
    double m_position = 0;
    int m_visiblePage = 0;
    int m_currentIndex = 0;
    TimerHandle m_timer;
};

} // namespace gs
