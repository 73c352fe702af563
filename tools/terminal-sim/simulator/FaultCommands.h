#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace gs::sim {

class TerminalSimulator;

// The faults a person or a test can make the terminal commit, one letter each (typed on standard
// input), so the display's answer can be watched in its log.
struct FaultCommand {
    QString letter;
    QString usage;   // as typed: "o", "p PIN"
    QString meaning; // what is sent, and the display's log line that answers it
    std::function<void(TerminalSimulator& simulator, const QString& what, const QString& argument)> run;
};

const std::vector<FaultCommand>& faultCommands();
// One line per command: its usage and meaning.
QStringList faultCommandHelp();

// Runs one typed line: a command letter, for "p" followed by the PIN. Anything else reports the list.
void runFaultCommand(TerminalSimulator& simulator, const QString& line);

} // namespace gs::sim
