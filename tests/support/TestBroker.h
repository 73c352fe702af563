#pragma once

#include "platform/amqp/AmqpSettings.h"

#include <QProcess>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace gs::test {

// A RabbitMQ broker on loopback, run by scripts/test-broker.sh in a folder of its own.
// Every failure throws with the reason, so a test that needs a broker fails instead of skipping.
class TestBroker {
public:
    // The broker the test command starts for the whole run; its folder comes from the environment.
    static TestBroker shared();

    // `launcher` runs the script elsewhere, as "ip netns exec NAME" does in a network namespace.
    // Why this program cannot start, stop or fault a broker of its own, or none where it can.
    static std::optional<std::string> whyItCannotBeDriven();

    explicit TestBroker(QString folder, QStringList launcher = {})
        : m_folder(std::move(folder)), m_launcher(std::move(launcher)) {}

    // Address and account of the running broker, 5 connection attempts 1500 ms apart.
    AmqpSettings settings() const;

    void start();
    void stop();
    void pause(); // the process is frozen: it accepts nothing and sends no heartbeats
    void resume();
    void kill(); // ends at once, as a crash would; start() brings it back on the same address
    // Stops or starts the broker while the caller's event loop goes on.
    std::unique_ptr<QProcess> stopInBackground() { return inBackground(QStringLiteral("stop")); }
    std::unique_ptr<QProcess> startInBackground() { return inBackground(QStringLiteral("start")); }

private:
    std::unique_ptr<QProcess> inBackground(const QString& command);
    void launch(QProcess& process, const QString& command) const;
    void run(const QString& command);

    QString m_folder;
    QStringList m_launcher;
};

} // namespace gs::test
