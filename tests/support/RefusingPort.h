#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gs::test {

inline sockaddr_in loopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// A TCP socket bound to a free loopback port, which it sets.
inline int bindToFreeLoopbackPort(int& port) {
    sockaddr_in address = loopbackAddress(0);
    socklen_t length = sizeof address;
    const int bound = ::socket(AF_INET, SOCK_STREAM, 0);
    ::bind(bound, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return bound;
}

// A loopback port that refuses every connection: bound but never listening, so no other program on the
// machine can take it and start answering while the test runs (a port closed after use could be).
class RefusingPort {
public:
    RefusingPort() : m_socket(bindToFreeLoopbackPort(m_port)) {}
    ~RefusingPort() { ::close(m_socket); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return m_port; }

private:
    int m_port = 0;
    int m_socket;
};

} // namespace gs::test
