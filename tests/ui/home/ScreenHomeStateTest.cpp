/*
 * Checks that the home screen's first frame turns file logging back on if an earlier run stored it
 * as on. A restart is played by two TestServices objects, one after the other, over the same
 * directory.
 */
#include "ui/home/ScreenHomeState.h"
#include "branding/services/ServiceLumoraDebug.h"
#include "support/TestServices.h"
#include "support/TestServicesAwait.h"
#include "support/logger/Log.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Gives an empty string when the file cannot be opened, so a "does not contain" check also holds
// before the file exists.
QString logFileText() {
    QFile file(QDir(service<AppPaths>()->documentsDir()).filePath(QStringLiteral("app_logs.txt")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

TEST(ScreenHomeStateTest, TheFirstFrameBringsBackFileLoggingStoredByAnEarlierRun) {
    QTemporaryDir home;
    {
        // Lives in its own block so that its services are gone before the second set is built.
        test::TestServices firstRun(true, home.path());
        auto switching = service<ServiceLumoraDebug>()->switchSavedLogsInFile();
        // The switch works on timers of the test clock, so the clock is moved before its result is
        // awaited.
        firstRun.advance(std::chrono::hours(1));
        test::await(std::move(switching));
        logI(QStringLiteral("written by the first run"));
        ASSERT_TRUE(logFileText().contains(QStringLiteral("written by the first run")));
    }

    test::TestServices restart(true, home.path());
    ScreenHomeState screen; // unpaired: the first frame calls no backend
    logI(QStringLiteral("before the first frame"));
    EXPECT_FALSE(logFileText().contains(QStringLiteral("before the first frame")));

    screen.onFirstFrame();
    restart.advance(std::chrono::hours(1)); // the switch replays the recent lines 10 ms apart
    logI(QStringLiteral("after the first frame"));
    const QString text = logFileText();
    EXPECT_TRUE(text.contains(QStringLiteral("after the first frame")));
    // This line was logged before the switch came on, so it reaches the file through the replay.
    EXPECT_TRUE(text.contains(QStringLiteral("[I] ")) && text.contains(QStringLiteral("before the first frame")));
}

TEST(ScreenHomeStateTest, WithTheSwitchOffTheFirstFrameWritesNoLogFile) {
    test::TestServices services(true);
    ScreenHomeState screen;
    screen.onFirstFrame();
    services.advance(std::chrono::hours(1));
    logI(QStringLiteral("after the first frame"));
    EXPECT_FALSE(QFile::exists(QDir(service<AppPaths>()->documentsDir()).filePath(QStringLiteral("app_logs.txt"))));
}

} // namespace
} // namespace gs
