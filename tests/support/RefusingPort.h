#pragma once

#include <QHostAddress>
#include <QTcpSocket>

namespace gs::test {

// A loopback port that refuses every connection: bound but never listening, so no other program on the
// machine can take it and start answering while the test runs (a port closed after use could be).
class RefusingPort {
public:
    RefusingPort() { m_socket.bind(QHostAddress::LocalHost, 0); }

    int port() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};

} // namespace gs::test
