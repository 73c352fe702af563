#include "terminal-sim/simulator/ScenarioPlayer.h"

#include <stdexcept>

namespace gs::sim {

ScenarioPlayer::ScenarioPlayer(std::vector<ScenarioStep> steps, Show show)
    : m_steps(std::move(steps)), m_show(std::move(show)) {
    if (m_steps.empty()) throw std::invalid_argument("a scenario needs at least one step");
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { showNext(); });
}

void ScenarioPlayer::start() {
    if (isPlaying()) return;
    m_next = 0;
    showNext();
}

void ScenarioPlayer::showNext() {
    const std::size_t index = m_next;
    m_next = (m_next + 1) % m_steps.size();
    m_timer.start(m_steps[index].duration);
    m_show(m_steps[index], index);
}

} // namespace gs::sim
