/*
 * Plays a fixed list of steps with one single-shot timer, which is started anew for each step; the
 * index of the coming step wraps to 0 after the last one, and that wrap marks the end of a round.
 */
#include "terminal-sim/simulator/ScenarioPlayer.h"

#include <stdexcept>

namespace gs::sim {

ScenarioPlayer::ScenarioPlayer(std::vector<ScenarioStep> steps, Show show, std::function<void()> roundPlayed)
    : m_steps(std::move(steps)), m_show(std::move(show)), m_roundPlayed(std::move(roundPlayed)) {
    if (m_steps.empty()) throw std::invalid_argument("a scenario needs at least one step");
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        // With three steps, `m_next` is 0 again once the third is shown, so this runs when the
        // third has stayed its full time. The timer is not started again, which ends the playing.
        if (m_roundPlayed && m_next == 0) return m_roundPlayed();
        showNext();
    });
}

void ScenarioPlayer::start() {
    // After its one round the timer is idle, so `isPlaying` alone would let a second round begin;
    // `m_started` prevents that.
    if (isPlaying() || (m_roundPlayed && m_started)) return;
    m_started = true;
    m_next = 0;
    showNext();
}

void ScenarioPlayer::showNext() {
    const std::size_t index = m_next;
    m_next = (m_next + 1) % m_steps.size();
    // The index and the timer are set before the callback, so a call to `start` from inside it
    // finds the player already playing and changes nothing.
    m_timer.start(m_steps[index].duration);
    m_show(m_steps[index], index);
}

} // namespace gs::sim
