#pragma once

#include <QProcess>
#include <QString>

#include <functional>
#include <memory>

namespace gs::sim {

// Restarts a broker that scripts/test-broker.sh runs from a folder (stopped, then started again on the
// same port with the same accounts), in the background: the event loop goes on while it runs.
class BrokerRestart {
public:
    // ok: the broker is back; detail: the script's last line (its address, or why it failed).
    using Done = std::function<void(bool ok, const QString& detail)>;

    BrokerRestart(QString script, QString folder) : m_script(std::move(script)), m_folder(std::move(folder)) {}

    bool isRunning() const { return m_process != nullptr; }
    // Does nothing and returns false while a restart is running.
    bool start(Done done);

private:
    QString m_script;
    QString m_folder;
    std::unique_ptr<QProcess, void (*)(QProcess*)> m_process{nullptr, [](QProcess* p) { p->deleteLater(); }};
};

} // namespace gs::sim
