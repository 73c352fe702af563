#pragma once

#include "terminal-sim/simulator/ScenarioStep.h"

#include <vector>

namespace gs::sim {

// A scripted run of terminal contexts, kept in a JSON file:
// {"steps": [{"name": text, "seconds": number, "context": an application context}, ...]}.
struct Scenario {
    std::vector<ScenarioStep> steps;

    // Reads a file (a path or a ":/" resource). Throws std::runtime_error naming the file and the
    // step at fault; every context must read as an application context.
    static Scenario load(const QString& path);
};

} // namespace gs::sim
