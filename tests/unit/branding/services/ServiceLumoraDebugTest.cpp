/*
 * Sets the debug switches through ServiceLumoraDebug and checks their effect elsewhere: the raw
 * values in ToolsStorage, the delay that SlowRequestSetting reports, and the file output in the
 * service registry. The fixture holds a new TestServices for each test, so switches start from
 * their initial state. Reading back through storage or a dependent service shows that a setter
 * does more than keep its value in memory.
 */
#include "branding/services/ServiceLumoraDebug.h"
#include "support/TestServices.h"
#include "support/debug/SlowRequestSetting.h"
#include "support/logger/LimitedFileOutput.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

class DebugSwitchesTest : public ::testing::Test {
protected:
    test::TestServices services{true};
    std::shared_ptr<ServiceLumoraDebug> debug() { return service<ServiceLumoraDebug>(); }
    std::shared_ptr<ToolsStorage> storage() { return service<ToolsStorage>(); }
};

// The lock masks the stored flag and doesn't erase it: true is written while locked,
// isDebugEnabled answers false, and lifting the lock alone turns the answer to true without a
// second setDebugEnabled.
TEST_F(DebugSwitchesTest, DebugStaysDisabledWhileLocked) {
    EXPECT_TRUE(debug()->debugLocked());
    debug()->setDebugEnabled(true);
    EXPECT_TRUE(storage()->getBool(QString::fromLatin1(StorageKeys::debugEnabled)));
    EXPECT_FALSE(debug()->isDebugEnabled());
    debug()->setDebugLocked(false);
    EXPECT_TRUE(debug()->isDebugEnabled());
    debug()->setDebugEnabled(false);
    EXPECT_FALSE(debug()->isDebugEnabled());
}

TEST_F(DebugSwitchesTest, SwitchesArePersistedUnderTheirKeys) {
    debug()->setUseDefaultConfig(true);
    debug()->setSlowRequests(true);
    debug()->setSlowRequestsUrl(QStringLiteral("/api/v1/terminals"));
    debug()->setSlowRequestsMs(QStringLiteral("3000"));
    EXPECT_TRUE(storage()->getBool(QString::fromLatin1(StorageKeys::useDefaultConfig)));
    EXPECT_TRUE(storage()->getBool(QString::fromLatin1(StorageKeys::slowRequests)));
    EXPECT_EQ(storage()->getString(QString::fromLatin1(StorageKeys::slowRequestsUrl)),
              QStringLiteral("/api/v1/terminals"));
    EXPECT_EQ(storage()->getString(QString::fromLatin1(StorageKeys::slowRequestsMs)), QStringLiteral("3000"));
    EXPECT_TRUE(debug()->isUseDefaultConfig());
    EXPECT_TRUE(debug()->isSlowRequests());
    EXPECT_EQ(debug()->getSlowRequestsUrl(), QStringLiteral("/api/v1/terminals"));
    EXPECT_EQ(debug()->getSlowRequestsMs(), QStringLiteral("3000"));
}

TEST_F(DebugSwitchesTest, TheRequestSlowDownFollowsTheSwitches) {
    // A delay needs the switch on, a non-empty url part and a whole number of milliseconds above
    // zero. So "3000" gives 3000, while "3000.5", "0" and an empty text give 0, and the url part
    // then reads back empty too.
    const struct {
        bool on;
        const char* url;
        const char* ms;
        int expectedMs;
        const char* expectedUrl;
    } cases[] = {
        {true, "Terminals", "3000", 3000, "Terminals"},
        {true, "", "3000", 0, ""},
        {true, "terminals", "3000.5", 0, ""},
        {true, "terminals", "", 0, ""},
        {true, "terminals", "0", 0, ""},
        {false, "terminals", "3000", 0, ""},
    };
    // Fetched once, before the switches change, so the rows also prove that this one object
    // follows later changes.
    auto setting = service<SlowRequestSetting>();
    for (const auto& c : cases) {
        debug()->setSlowRequests(c.on);
        debug()->setSlowRequestsUrl(QString::fromLatin1(c.url));
        debug()->setSlowRequestsMs(QString::fromLatin1(c.ms));
        EXPECT_EQ(setting->delay(), Milliseconds(c.expectedMs)) << c.url << " " << c.ms;
        EXPECT_EQ(setting->urlPart(), QString::fromLatin1(c.expectedUrl));
    }
    // The last row left the switch off. The stored part "Terminals" has a capital while the path
    // has "terminals", so the match ignores case.
    debug()->setSlowRequests(true);
    debug()->setSlowRequestsUrl(QStringLiteral("Terminals"));
    debug()->setSlowRequestsMs(QStringLiteral("3000"));
    EXPECT_EQ(setting->delayFor(QStringLiteral("https://host/api/v1/terminals/connect")), Milliseconds(3000));
    EXPECT_EQ(setting->delayFor(QStringLiteral("https://host/api/v1/payload/1")), Milliseconds(0));
}

TEST_F(DebugSwitchesTest, SavingLogsInFileRebuildsTheLogger) {
    // The rebuilt logger replays its recent lines a few milliseconds apart.
    const auto switchOver = [&] {
        // Started first, so that its waits are under way when advance moves the clock; an hour is
        // far more than the replay needs.
        auto task = debug()->switchSavedLogsInFile();
        services.advance(std::chrono::hours(1));
        test::await(std::move(task));
    };
    EXPECT_FALSE(debug()->isSavedLogsInFile());
    switchOver();
    EXPECT_TRUE(debug()->isSavedLogsInFile());
    // The same call without arguments flips the state both ways, and the file output comes and
    // goes with the flag.
    EXPECT_TRUE(services.registry().isRegistered<LimitedFileOutput>());
    switchOver();
    EXPECT_FALSE(debug()->isSavedLogsInFile());
    EXPECT_FALSE(services.registry().isRegistered<LimitedFileOutput>());
}

TEST_F(DebugSwitchesTest, TheTwoQuietSwitchesAreReadWithoutStorageLogs) {
    debug()->setDebugLocked(false);
    // Drops what setup and the unlock logged, so a getString[ line found below can come from the
    // two reads alone.
    services.log().lines.clear();
    debug()->isDebugEnabled();
    debug()->isSavedLogsInFile();
    EXPECT_FALSE(services.log().contains(QStringLiteral("getString[")));
}

} // namespace
} // namespace gs
