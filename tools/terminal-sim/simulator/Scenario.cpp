/*
 * Turns a scenario file into checked steps, so that a bad file fails on loading and not halfway
 * through a run. The loader parses the file and passes each entry of the list to a step reader,
 * which throws a JsonError naming the member at fault. The loader then adds the entry's index, its
 * name if readable and the file's path, and throws the whole as std::runtime_error.
 */
#include "terminal-sim/simulator/Scenario.h"

#include "app/models/AppContext.h"
#include "terminal-sim/simulator/PictureLinks.h"

#include <QFile>

#include <stdexcept>

namespace gs::sim {

namespace {

ScenarioStep readStep(const Json& json, const QStringList& pictures) {
    requireObject(json);
    ScenarioStep step;
    step.name = reqText(json, "name");
    const qint64 seconds = reqInt(json, "seconds");
    if (seconds <= 0) throw JsonError("seconds", "must be at least 1");
    step.duration = std::chrono::seconds(seconds);
    step.context = requireObject(reqMember(json, "context"), "context");
    // The simulator copies the context's members over its own stamped id, so an id given here
    // would replace it.
    if (step.context.contains("terminalId")) throw JsonError("context.terminalId", "is written by the simulator");
    try {
        // Called for its checks alone: the result is dropped and the step keeps the raw JSON,
        // which is what gets sent.
        AppContext::fromJson(step.context);
    } catch (const JsonError& e) {
        throw e.under("context");
    }
    for (const QString& name : pictureNames(step.context))
        if (!pictures.contains(name))
            throw JsonError("context", "picture \"" + name.toStdString() + "\" is not one of the simulator's pictures");
    return step;
}

// ' (step "Paid")' when the step has a readable name, so a long file's fault is easy to find.
std::string stepName(const Json& step) {
    // The order of the tests matters: looking up a missing key in a const object is undefined, so
    // `contains` has to come before the lookup.
    if (!step.is_object() || !step.contains("name") || !step["name"].is_string()) return {};
    return " (step \"" + step["name"].get<std::string>() + "\")";
}

} // namespace

Scenario Scenario::load(const QString& path, const QStringList& pictures) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("scenario " + path.toStdString() + ": cannot be read");
    const std::string where = "scenario " + path.toStdString() + ": ";
    Scenario scenario;
    try {
        // Kept in a variable because `steps` below refers into it.
        const Json root = requireObject(parseJson(file.readAll()));
        const Json& steps = reqMember(root, "steps");
        if (!steps.is_array() || steps.empty()) throw JsonError("steps", "expected a list of at least one step");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            try {
                scenario.steps.push_back(readStep(steps[i], pictures));
            } catch (const JsonError& e) {
                // This is no longer a JsonError, so the outer handler lets it pass and the file's
                // path is not added twice. The index counts from 0: the second entry is reported
                // as steps[1].
                throw std::runtime_error(where + e.under("steps[" + std::to_string(i) + "]").what() +
                                         stepName(steps[i]));
            }
        }
    } catch (const JsonError& e) {
        throw std::runtime_error(where + e.what());
    }
    return scenario;
}

} // namespace gs::sim
