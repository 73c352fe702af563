#include "terminal-sim/simulator/Scenario.h"

#include "app/models/AppContext.h"

#include <QFile>

#include <stdexcept>

namespace gs::sim {

namespace {

ScenarioStep readStep(const Json& json) {
    requireObject(json);
    ScenarioStep step;
    step.name = reqText(json, "name");
    const qint64 seconds = reqInt(json, "seconds");
    if (seconds <= 0) throw JsonError("seconds", "must be at least 1");
    step.duration = std::chrono::seconds(seconds);
    step.context = requireObject(reqMember(json, "context"), "context");
    if (step.context.contains("terminalId")) throw JsonError("context.terminalId", "is written by the simulator");
    try {
        AppContext::fromJson(step.context);
    } catch (const JsonError& e) {
        throw e.under("context");
    }
    return step;
}

} // namespace

Scenario Scenario::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("scenario " + path.toStdString() + ": cannot be read");
    const std::string where = "scenario " + path.toStdString() + ": ";
    Scenario scenario;
    try {
        const Json root = requireObject(parseJson(file.readAll()));
        const Json& steps = reqMember(root, "steps");
        if (!steps.is_array() || steps.empty()) throw JsonError("steps", "expected a list of at least one step");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            try {
                scenario.steps.push_back(readStep(steps[i]));
            } catch (const JsonError& e) {
                throw e.under("steps[" + std::to_string(i) + "]");
            }
        }
    } catch (const JsonError& e) {
        throw std::runtime_error(where + e.what());
    }
    return scenario;
}

} // namespace gs::sim
