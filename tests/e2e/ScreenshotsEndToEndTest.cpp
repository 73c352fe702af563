/*
 * Plays the scenario once on the real simulator and display and checks the screenshots left
 * behind. The simulator starts first, because its output supplies the pairing payload and the
 * service address the display is launched with. The test then waits for the simulator to report
 * the end of the round, and after that for the files, since the two processes finish
 * independently. Names, size and content of the pictures are checked last.
 */
#include "DemoPrograms.h"
#include "RunningProgram.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr int kWaitLimitMs = 120000; // a bound against hanging, not a speed requirement

// The built-in scenario's steps as the guest sees them, in order.
const QStringList kScenes{
    QStringLiteral("01-idle.png"),        QStringLiteral("02-guest.png"),        QStringLiteral("03-guest-order.png"),
    QStringLiteral("04-guest-order.png"), QStringLiteral("05-guest-order.png"),  QStringLiteral("06-guest-order.png"),
    QStringLiteral("07-guest-order.png"), QStringLiteral("08-client-order.png"), QStringLiteral("09-client-order.png"),
    QStringLiteral("10-payment.png"),     QStringLiteral("11-paid.png"),
};

// A picture with something drawn on it, sampled on a grid: more than one colour.
bool showsSomething(const QImage& image) {
    QSet<QRgb> colours;
    // At 1280x800 this samples 64 by 40 points; a blank picture gives a single colour, and a null
    // image gives none.
    for (int y = 0; y < image.height(); y += 20)
        for (int x = 0; x < image.width(); x += 20) colours.insert(image.pixel(x, y));
    return colours.size() > 1;
}

// The text is copied into the predicate, which can therefore outlive the pointer passed in.
std::function<bool(const QString&)> startingWith(const char* text) {
    return [text = QString::fromUtf8(text)](const QString& line) { return line.startsWith(text); };
}

TEST(ScreenshotsEndToEnd, OneRoundOfTheScenarioLeavesOnePictureOfTheWholeWindowPerStep) {
    QTemporaryDir home;
    test::RunningProgram simulator(
        QStringLiteral(GS_SIMULATOR_PROGRAM),
        test::simulatorArguments({QStringLiteral("--once"), QStringLiteral("--step-time"), QStringLiteral("2000")}),
        QProcessEnvironment::systemEnvironment());
    const QString payload = simulator.waitForValue(QStringLiteral("Pairing payload: "));
    ASSERT_FALSE(payload.isEmpty()) << simulator.lines().join('\n').toStdString();
    const QString url =
        simulator.waitForValue(QStringLiteral("Terminal simulator: auth, payloads and terminals services on "));

    // The display gets this path through its environment, and the test lists the same directory
    // later.
    const QDir shots(home.filePath(QStringLiteral("shots")));
    QProcessEnvironment environment = test::displayEnvironment(home.filePath(QStringLiteral("home")), url);
    environment.insert(QStringLiteral("GUEST_SCREEN_SCREENSHOTS"), shots.path());
    test::RunningProgram display(QStringLiteral(GS_DISPLAY_PROGRAM), {payload}, environment);

    const qsizetype played = simulator.waitForLine(startingWith("Scenario played once: "), 0, kWaitLimitMs);
    ASSERT_GE(played, 0) << simulator.lines().join('\n').toStdString();
    // The simulator's own count must match the list: 11 names expect "Scenario played once: 11
    // steps".
    EXPECT_EQ(simulator.lines()[played], QStringLiteral("Scenario played once: %1 steps").arg(kScenes.size()));
    // Sorting by name gives the order of the story because the numeric prefixes have two digits:
    // 09 comes before 10.
    const auto written = [&] { return shots.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name); };
    // The check below names what was missing when the wait ran out.
    static_cast<void>(
        QTest::qWaitFor([&] { return written().size() >= kScenes.size() || !display.isRunning(); }, kWaitLimitMs));

    // The whole list is compared, so an extra or misnamed picture fails as a missing one does, and
    // the loop below runs only when every file is there.
    ASSERT_EQ(written(), kScenes) << display.lines().filter(QStringLiteral("Screenshot")).join('\n').toStdString();
    for (const QString& name : kScenes) {
        SCOPED_TRACE(name.toStdString());
        const QImage image(shots.filePath(name), "PNG");
        EXPECT_EQ(image.size(), test::kDemoWindow);
        EXPECT_TRUE(showsSomething(image));
    }
    // Every picture the scenario shows had arrived when its step was shot.
    EXPECT_TRUE(display.lines().filter(QStringLiteral("pictures still loading")).isEmpty())
        << display.lines().filter(QStringLiteral("pictures still loading")).join('\n').toStdString();
}

} // namespace
} // namespace gs
