/*
 * Turns a typed line into one deliberate disturbance for the display. A table ties each letter to
 * its help text and its function, and both the help and the dispatcher walk that table, so a new
 * entry appears in both. Four functions publish a variant of the step on screen; the other two
 * change the configuration and restart the broker. runFaultCommand() makes sure a display and a
 * step exist before it calls one, and the message builders rely on that.
 */
#include "terminal-sim/simulator/FaultCommands.h"

#include "terminal-sim/amqp/QueueEnvelopes.h"
#include "terminal-sim/simulator/TerminalSimulator.h"

#include <QRegularExpression>

namespace gs::sim {

namespace {

const char* const kForeignTerminalId = "9c1d4f7e-3b2a-4c6d-8e0f-1a2b3c4d5e6f";

// The step on screen as the terminal would never send it: stamped at `createdAt`, changed by `change`.
QByteArray onScreenEnvelope(const TerminalSimulator& simulator, const QDateTime& createdAt,
                            const std::function<void(Json&)>& change = {}) {
    // Works on a copy, so a change affects this one message and not the simulator's own context.
    Json context = simulator.contextOnScreen();
    if (change) change(context);
    return QByteArray::fromStdString(contextEnvelope(*simulator.display(), context, createdAt).dump());
}

QDateTime now() { return QDateTime::currentDateTimeUtc(); }

// Counts back from the last send and not from the present, so the stamp is older than that message
// however long ago it went out: last sent at 12:00:00 gives 11:59:00. The current time serves when
// nothing has been sent.
void sendOld(TerminalSimulator& simulator, const QString& what, const QString&) {
    simulator.publish(onScreenEnvelope(simulator, simulator.lastSentAt().value_or(now()).addSecs(-60)), what);
}

void sendFromTheFuture(TerminalSimulator& simulator, const QString& what, const QString&) {
    simulator.publish(onScreenEnvelope(simulator, now().addSecs(3600)), what);
}

// Only terminalId inside the context is replaced; the envelope is still made for the registered
// display.
void sendForeign(TerminalSimulator& simulator, const QString& what, const QString&) {
    simulator.publish(
        onScreenEnvelope(simulator, now(), [](Json& context) { context["terminalId"] = kForeignTerminalId; }), what);
}

// Half of a JSON object's text lacks its closing brace and cannot be parsed. The cut counts bytes,
// so it may also fall inside a UTF-8 character.
void sendCutOff(TerminalSimulator& simulator, const QString& what, const QString&) {
    const QByteArray whole = onScreenEnvelope(simulator, now());
    simulator.publish(whole.left(whole.size() / 2), what);
}

void sendSettingsPin(TerminalSimulator& simulator, const QString&, const QString& pin) {
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // The whole argument must match, so "p 12 34" and a bare "p" are refused and nothing is sent.
    if (!fourDigits.match(pin).hasMatch())
        return simulator.report(QStringLiteral("Fault p needs a PIN of 4 digits, as in: p 1234"));
    // The session timeout stays the simulator's usual one; only the PIN is new.
    simulator.updateConfig(Json{{"session_timeout_minutes", 240}, {"settings_pin", pin.toStdString()}});
}

void restartBroker(TerminalSimulator& simulator, const QString&, const QString&) { simulator.restartBroker(); }

} // namespace

const std::vector<FaultCommand>& faultCommands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<FaultCommand> commands{
        {QStringLiteral("o"), QStringLiteral("o"),
         QStringLiteral("the step on screen stamped 60 s before it was sent; the display logs \"Игнор старого "
                        "сообщения.\""),
         sendOld},
        {QStringLiteral("f"), QStringLiteral("f"),
         QStringLiteral("the step on screen stamped an hour ahead; the display logs \"Игнор сообщения с "
                        "подозрительным createdAt из будущего\""),
         sendFromTheFuture},
        {QStringLiteral("t"), QStringLiteral("t"),
         QStringLiteral("the step on screen as another terminal's context; the display logs \"Игнор сообщения от "
                        "другого терминала.\""),
         sendForeign},
        {QStringLiteral("m"), QStringLiteral("m"),
         QStringLiteral("the step on screen cut off halfway; the display logs \"Failed decode payload [\""),
         sendCutOff},
        {QStringLiteral("p"), QStringLiteral("p PIN"),
         QStringLiteral("a configuration update with a new 4-digit settings PIN; the display logs \"data [\" with the "
                        "PIN masked"),
         sendSettingsPin},
        {QStringLiteral("r"), QStringLiteral("r"),
         QStringLiteral("restarts the broker; the display reconnects and logs \"полный реконнект успешен\""),
         restartBroker},
    };
    return commands;
}

QStringList faultCommandHelp() {
    QStringList lines;
    // Padding to 7 characters lines the meanings up: "p PIN" gets two spaces and "o" gets six.
    for (const FaultCommand& command : faultCommands())
        lines << QStringLiteral("  ") + command.usage.leftJustified(7) + command.meaning;
    return lines;
}

void runFaultCommand(TerminalSimulator& simulator, const QString& line) {
    // Skipping empty sections makes repeated spaces harmless: "p   1234" gives "p" and "1234", and
    // "o" gives an empty argument.
    const QString letter = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const QString argument = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty);
    for (const FaultCommand& command : faultCommands()) {
        // The comparison is exact, so "O" and "restart" match nothing and end in the list of
        // commands below.
        if (command.letter != letter) continue;
        const QString what =
            QStringLiteral("Fault ") + command.letter + QStringLiteral(" (") + command.meaning + QLatin1Char(')');
        // Every message but the configuration is made from the step on screen.
        if (!simulator.display() || simulator.contextOnScreen().is_null())
            return simulator.report(what + QStringLiteral(" not sent: no display has registered yet"));
        return command.run(simulator, what, argument);
    }
    simulator.report(QStringLiteral("Unknown command \"") + line + QStringLiteral("\"; the commands are:"));
    for (const QString& help : faultCommandHelp()) simulator.report(help);
}

} // namespace gs::sim
