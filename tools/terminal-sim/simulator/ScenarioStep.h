#pragma once

#include "support/json/Json.h"

#include <QString>

#include <chrono>

namespace gs::sim {

// One scene of a scenario: the context the terminal sends, and how long it stays.
struct ScenarioStep {
    QString name;
    std::chrono::milliseconds duration;
    Json context; // without "terminalId": the simulator writes its own
};

} // namespace gs::sim
