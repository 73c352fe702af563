/*
 * Turns the positions a view reports into an item index and timed move requests; a tick emits
 * signals without touching the position, which changes when the view reports back.
 */
#include "ui/kit/EndlessPager.h"

#include "support/di/ServiceRegistry.h"
#include "ui/kit/SliderIndicatorRules.h"

#include <QPointer>

#include <cmath>

namespace gs {

void EndlessPager::setCount(int count) {
    m_count = count;
    const int index = kit::sliderIndex(m_position, m_count);
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    Q_EMIT currentIndexChanged();
}

void EndlessPager::start() {
    QPointer<EndlessPager> self(this);
    m_timer = service<Scheduler>()->periodic(kPeriod, [self] {
        if (self) self->tick();
    });
}

void EndlessPager::reset(double position) {
    m_position = position;
    m_visiblePage = nearestPage();
    m_currentIndex = kit::sliderIndex(m_position, m_count);
}

void EndlessPager::setPosition(double position) {
    if (!std::isfinite(position) || position == m_position) return;
    m_position = position;
    if (m_count == 0) return;
    if (const int page = nearestPage(); page != m_visiblePage) {
        m_visiblePage = page;
        if (isRunning()) start();
    }
    setCount(m_count);
}

// A tie goes to the lower page: 2.5 gives ceil(2.0) = 2, while 2.6 gives ceil(2.1) = 3.
int EndlessPager::nearestPage() const { return static_cast<int>(std::ceil(m_position - 0.5)); }

void EndlessPager::tick() {
    if (m_count == 0) return;
    int page = static_cast<int>(m_position);
    // With 3 items, page 7 first jumps to 1 and then moves to 2; page 3 moves on to 4 without a
    // jump.
    if (page > m_count) {
        page %= m_count;
        Q_EMIT jumpRequested(page);
    }
    Q_EMIT moveRequested(page + 1);
}

} // namespace gs
