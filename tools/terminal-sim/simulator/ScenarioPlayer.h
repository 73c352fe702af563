#pragma once

#include "terminal-sim/simulator/ScenarioStep.h"

#include <QTimer>

#include <functional>
#include <vector>

namespace gs::sim {

// Shows the steps of a scenario one after the other, each for its duration, in real time: round and
// round, or, given `roundPlayed`, one round, after whose last step it calls `roundPlayed` and stops.
class ScenarioPlayer {
public:
    using Show = std::function<void(const ScenarioStep& step, std::size_t index)>;

    ScenarioPlayer(std::vector<ScenarioStep> steps, Show show, std::function<void()> roundPlayed = {});

    // Shows the first step at once and goes on from there; a player already playing goes on, and one
    // that has played its one round stays still.
    void start();
    bool isPlaying() const { return m_timer.isActive(); }
    std::size_t stepCount() const { return m_steps.size(); }
    const std::vector<ScenarioStep>& steps() const { return m_steps; }

private:
    void showNext();

    std::vector<ScenarioStep> m_steps;
    Show m_show;
    std::function<void()> m_roundPlayed;
    bool m_started = false;
    std::size_t m_next = 0;
    QTimer m_timer;
};

} // namespace gs::sim
