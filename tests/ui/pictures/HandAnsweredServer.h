#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

namespace gs::test {

// An HTTP server on loopback whose answers the test writes by hand, byte by byte if it likes, as a
// slow, stalled or overwhelmed picture server would. One request per connection.
class HandAnsweredServer : public QObject {
public:
    struct Request {
        QTcpSocket* socket = nullptr;
        QByteArray path;
    };

    HandAnsweredServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) accept(socket);
        });
    }

    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }
    const std::vector<Request>& requests() const { return m_requests; }
    // The most requests that have been received and not yet answered, at any one time.
    int mostAwaitingAtOnce() const { return m_mostAwaiting; }

    void sendHead(int request, qint64 length, const QByteArray& type = "image/png") {
        send(request, "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(length) +
                          "\r\nConnection: close\r\n\r\n");
    }
    void send(int request, const QByteArray& bytes) {
        QTcpSocket* socket = m_requests.at(request).socket;
        socket->write(bytes);
        socket->flush();
    }
    void answer(int request, const QByteArray& body, const QByteArray& type = "image/png") {
        sendHead(request, body.size(), type);
        send(request, body);
        m_requests.at(request).socket->disconnectFromHost();
        ++m_answered;
    }

private:
    void accept(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray head = socket->peek(socket->bytesAvailable());
            if (!head.contains("\r\n\r\n")) return;
            socket->readAll();
            m_requests.push_back({socket, head.split(' ').value(1)});
            m_mostAwaiting = std::max(m_mostAwaiting, static_cast<int>(m_requests.size()) - m_answered);
        });
    }

    QTcpServer m_server;
    std::vector<Request> m_requests;
    int m_answered = 0;
    int m_mostAwaiting = 0;
};

} // namespace gs::test
