#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <future>

namespace gs {
namespace {

constexpr int kWaitLimitMs = 10000; // a bound against hanging, not a speed requirement

QString uniqueName() {
    return SingleInstance::nameFor(QDir::tempPath() + QLatin1Char('/') + QUuid::createUuid().toString());
}

// A later start is another process; here another thread, while this one's event loop serves the running
// instance (a Windows pipe takes a write only as fast as the other end reads).
bool handOverFromAnotherStart(const QString& name, const QStringList& arguments) {
    auto handing = std::async(std::launch::async, [=] { return SingleInstance(name).handOver(arguments); });
    static_cast<void>(QTest::qWaitFor(
        [&] { return handing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, kWaitLimitMs));
    return handing.get();
}

struct Running {
    explicit Running(const QString& name) : instance(name) {
        EXPECT_TRUE(instance.listen([this](const QStringList& arguments) { received.push_back(arguments); }));
    }
    SingleInstance instance;
    std::vector<QStringList> received;
};

TEST(SingleInstance, ALaterStartHandsItsArgumentsToTheRunningOneWhichGetsThemExactly) {
    const QString name = uniqueName();
    Running running(name);
    const QStringList arguments{QStringLiteral(R"({"terminal_info":)"),
                                QStringLiteral(u"{\"name\": \"Кафе «Ёлка» 東京\"}}"), QString()};
    EXPECT_TRUE(handOverFromAnotherStart(name, arguments));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running.received.empty(); }, kWaitLimitMs));
    EXPECT_EQ(running.received, std::vector<QStringList>{arguments});
}

TEST(SingleInstance, WithNoneRunningTheStartGoesOnAndFoldersOfTheirOwnGetNamesOfTheirOwn) {
    EXPECT_FALSE(SingleInstance(uniqueName()).handOver({QStringLiteral("{}")}, 1000));
    EXPECT_NE(SingleInstance::nameFor(QStringLiteral("/a")), SingleInstance::nameFor(QStringLiteral("/b")));
    EXPECT_EQ(SingleInstance::nameFor(QStringLiteral("/a")), SingleInstance::nameFor(QStringLiteral("/a")));
}

TEST(SingleInstance, ANameLeftByACrashedInstanceIsTakenOver) {
    // What a killed program leaves on POSIX: the socket's file with nobody listening.
    const QString name = uniqueName();
    QFile leftover(QDir::temp().filePath(name));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    EXPECT_FALSE(SingleInstance(name).handOver({QStringLiteral("{}")}, 1000));
    Running running(name);
    EXPECT_TRUE(handOverFromAnotherStart(name, {QStringLiteral("{}")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return running.received.size() == 1; }, kWaitLimitMs));
    QFile::remove(leftover.fileName());
}

TEST(SingleInstance, AfterTheRunningOneIsKilledTheNextStartRunsAndLaterStartsReachIt) {
    const QString name = uniqueName();
    QProcess holder;
    holder.start(QStringLiteral(GS_CRASHING_CHILD), {QStringLiteral("hold-instance"), name});
    ASSERT_TRUE(holder.waitForReadyRead(kWaitLimitMs));
    EXPECT_TRUE(handOverFromAnotherStart(name, {QStringLiteral("{}")})) << "the child holds the name";
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(kWaitLimitMs));
    EXPECT_FALSE(SingleInstance(name).handOver({QStringLiteral("{}")}, 1000));
    Running running(name);
    EXPECT_TRUE(handOverFromAnotherStart(name, {QStringLiteral("after")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running.received.empty(); }, kWaitLimitMs));
    EXPECT_EQ(running.received, std::vector<QStringList>{{QStringLiteral("after")}});
}

TEST(SingleInstance, WhatIsNotAnArgumentListIsDroppedAndTheNextStartStillArrives) {
    const QString name = uniqueName();
    Running running(name);
    for (const QByteArray& message : {QByteArray("not json"), QByteArray(R"({"a": 1})"), QByteArray("[1, 2]"),
                                      QByteArray(2 << 20, '['), QByteArray(100000, '[')}) {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(kWaitLimitMs));
        socket.write(message);
        socket.disconnectFromServer();
        // The event loop runs meanwhile, so the running side reads (or refuses) what does not fit a buffer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, kWaitLimitMs));
    }
    EXPECT_TRUE(handOverFromAnotherStart(name, {QStringLiteral("last")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !running.received.empty(); }, kWaitLimitMs));
    EXPECT_EQ(running.received, std::vector<QStringList>{{QStringLiteral("last")}});
}

} // namespace
} // namespace gs
