#pragma once

#include "terminal-sim/simulator/ScenarioStep.h"

#include <QStringList>

#include <vector>

namespace gs::sim {

// A scripted run of terminal contexts, kept in a JSON file:
// {"steps": [{"name": text, "seconds": number, "context": an application context}, ...]}.
// A context names pictures as "picture:NAME" (see PictureLinks.h).
struct Scenario {
    std::vector<ScenarioStep> steps;

    // Reads a file (a path or a ":/" resource). Throws std::runtime_error naming the file and the
    // step at fault; every context must read as an application context and use only `pictures`.
    static Scenario load(const QString& path, const QStringList& pictures);
};

} // namespace gs::sim
