#pragma once

#include <QLocalServer>
#include <QString>
#include <QStringList>

#include <functional>

namespace gs {

// One running program per user and home folder: a second start hands its command line to the running
// one over a local socket (a named pipe on Windows) and ends.
class SingleInstance {
public:
    using Received = std::function<void(const QStringList& arguments)>;

    // The socket's name for a home folder (empty: the user's own folders).
    static QString nameFor(const QString& home);

    explicit SingleInstance(QString name) : m_name(std::move(name)) {}

    // True when a running instance took the arguments, so this start should end.
    bool handOver(const QStringList& arguments, int timeoutMs = 3000);
    // Becomes the running instance; `received` gets each later start's arguments. A name left behind by
    // a crashed instance is taken over.
    bool listen(Received received);

private:
    void accept();

    QString m_name;
    QLocalServer m_server;
    Received m_received;
};

} // namespace gs
