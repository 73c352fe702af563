#include "support/TestBroker.h"

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The broker's AMQP, distribution and port-mapper ports, as its folder's broker.env gives them.
QList<int> brokerPorts(const QString& folder) {
    QFile file(folder + QStringLiteral("/broker.env"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<int> ports;
    for (const QByteArray& line : file.readAll().split('\n'))
        for (const char* key : {"AMQP_PORT=", "DIST_PORT=", "EPMD_PORT="})
            if (line.startsWith(key)) ports << line.mid(qstrlen(key)).toInt();
    return ports;
}

bool listens(int port) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(port));
    return socket.waitForConnected(5000);
}

// kill and stop return only once the broker and its port mapper are gone, so a start right after them
// finds its own ports free; the port mapper is the broker's own, never the machine's.
TEST(TestBrokerScript, KillAndStopReturnOnlyOnceEveryPortOfTheBrokerIsClosed) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
    QTemporaryDir folder;
    test::TestBroker broker(folder.path());
    broker.start();
    const QList<int> ports = brokerPorts(folder.path());
    ASSERT_EQ(ports.size(), 3);
    EXPECT_NE(ports.last(), 4369) << "the machine's port mapper";

    const struct {
        const char* name;
        void (test::TestBroker::*end)();
    } endings[] = {{"kill", &test::TestBroker::kill}, {"stop", &test::TestBroker::stop}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        for (int port : ports) ASSERT_TRUE(listens(port)) << port;
        (broker.*ending.end)();
        for (int port : ports) EXPECT_FALSE(listens(port)) << port;
        broker.start();
        EXPECT_EQ(brokerPorts(folder.path()), ports);
    }
    broker.stop();
}

} // namespace
} // namespace gs
