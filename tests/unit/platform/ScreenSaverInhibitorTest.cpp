#include "platform/ScreenSaverInhibitor.h"

#include "platform/DisplayAwake.h"
#include "support/TestServices.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace gs {
namespace {

constexpr int kWaitLimitMs = 10000; // a bound against hanging, not a speed requirement
constexpr uint kCookie = 4242;
const QString kNotHeldOff = QStringLiteral("screen saver is not held off");

// The desktop's screen saver service as far as the inhibitor uses it.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason) {
        calls << QStringLiteral("Inhibit ") + application + (reason.isEmpty() ? QString() : QStringLiteral(" +reason"));
        return kCookie;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// A session bus of the test's own, so no desktop's screen saver is touched.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted(kWaitLimitMs) && m_daemon.waitForReadyRead(kWaitLimitMs))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(kWaitLimitMs);
    }
    QDBusConnection connect() {
        m_names << QUuid::createUuid().toString();
        return QDBusConnection::connectToBus(address, m_names.back());
    }
    // Registers the fake service on a connection of its own, as another program would.
    bool serve(FakeScreenSaver& service) {
        QDBusConnection bus = connect();
        return bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver")) &&
               bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &service,
                                  QDBusConnection::ExportAllSlots);
    }

    QString address;

private:
    QProcess m_daemon;
    QStringList m_names;
};

TEST(ScreenSaverInhibitor, InhibitsWithTheApplicationsNameAndGivesTheCookieBackWhenItEnds) {
    test::TestServices services;
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    FakeScreenSaver screenSaver;
    ASSERT_TRUE(bus.serve(screenSaver));
    auto inhibitor = std::make_unique<ScreenSaverInhibitor>(bus.connect(), QStringLiteral("guest-screen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return inhibitor->cookie().has_value(); }, kWaitLimitMs));
    EXPECT_EQ(*inhibitor->cookie(), kCookie);
    EXPECT_EQ(screenSaver.calls, QStringList{QStringLiteral("Inhibit guest-screen +reason")});
    inhibitor.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screenSaver.calls.size() == 2; }, kWaitLimitMs));
    EXPECT_EQ(screenSaver.calls.back(), QStringLiteral("UnInhibit %1").arg(kCookie));
    EXPECT_FALSE(services.log().contains(kNotHeldOff));
}

TEST(ScreenSaverInhibitor, WithoutABusOrWithoutTheServiceItSaysSoInOneLine) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    const struct {
        const char* what;
        std::function<QDBusConnection()> connect;
    } cases[] = {
        {"no bus", [] { return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none"); }},
        {"a bus without the service", [&bus] { return bus.connect(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestServices services;
        {
            ScreenSaverInhibitor inhibitor(c.connect(), QStringLiteral("guest-screen"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return services.log().contains(kNotHeldOff); }, kWaitLimitMs));
            QCoreApplication::processEvents();
            EXPECT_FALSE(inhibitor.cookie().has_value());
        }
        EXPECT_EQ(services.log().lines.filter(kNotHeldOff).size(), 1) << services.log().lines.join('\n').toStdString();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

TEST(DisplayAwake, AsksTheSessionBusScreenSaverUnderTheProgramsName) {
    test::TestServices services;
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    FakeScreenSaver screenSaver;
    ASSERT_TRUE(bus.serve(screenSaver));
    // Read once, when the program first asks for its session bus; no other test here asks for it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    const DisplayAwake awake;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screenSaver.calls.isEmpty(); }, kWaitLimitMs));
    EXPECT_EQ(screenSaver.calls,
              QStringList{QStringLiteral("Inhibit ") + QCoreApplication::applicationName() + " +reason"});
}

} // namespace
} // namespace gs

#include "ScreenSaverInhibitorTest.moc"
