/*
 * Passes a later start's command line to the running program through a local socket. A start tries
 * handOver first and calls listen only when that fails, because listen removes a name it finds
 * taken. The arguments travel as one JSON array of strings, and the sender's disconnect marks its
 * end.
 */
#include "platform/SingleInstance.h"

#include "support/json/Json.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace gs {

namespace {
// A command line is a few kilobytes; anything far bigger is not a start of this program.
constexpr qint64 kMaxMessageBytes = 1 << 20;
} // namespace

QString SingleInstance::nameFor(const QString& home) {
    const QString folder =
        home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : QDir(home).absolutePath();
    // 16 hex digits keep the name short however long the path is.
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("guest-screen-") + QString::fromLatin1(hash);
}

bool SingleInstance::handOver(const QStringList& arguments, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    Json message = Json::array();
    for (const QString& argument : arguments) message.push_back(argument.toStdString());
    socket.write(QByteArray::fromStdString(message.dump()));
    socket.disconnectFromServer();
    // The state is checked first because waitForDisconnected returns false on a socket already
    // unconnected. Connecting and closing each get the full timeout, so 3000 ms can become about 6
    // seconds.
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(timeoutMs);
}

bool SingleInstance::listen(Received received) {
    m_received = std::move(received);
    // Must come before listen, which creates the socket with these access rights.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { accept(); });
    if (m_server.listen(m_name)) return true;
    // Nobody answered handOver, so the name is a crashed instance's leftover (a socket file on POSIX).
    QLocalServer::removeServer(m_name);
    return m_server.listen(m_name);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] {
            socket->deleteLater();
            const QByteArray bytes = socket->readAll();
            if (bytes.size() > kMaxMessageBytes) return;
            try {
                const Json message = parseJson(bytes);
                if (!message.is_array()) return;
                QStringList arguments;
                // A non-string element throws here, before m_received is called, so a message is
                // handed on whole or not at all.
                for (const Json& argument : message) arguments << QString::fromStdString(argument.get<std::string>());
                m_received(arguments);
            } catch (const std::exception&) {
                // Not a start of this program: nothing to hand on.
            }
        });
        // Stops a sender at more than 1048576 waiting bytes, without waiting for it to disconnect.
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes) socket->abort();
        });
    }
}

} // namespace gs
