/*
 * Checks how the home screen's first frame branches: without a stored payload it opens the connect
 * dialog, with one it signs in and registers against loopback fakes. Registration failures are
 * scripted beforehand and observed through the recorded requests and alerts.
 */
#include "app/services/ServiceAuth.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "support/backend/Backend.h"
#include "support/ui/ToolsNavigator.h"
#include "terminal-sim/fakes/FakeResponse.h"
#include "ui/home/ScreenHomeState.h"

#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

class HomeStartTest : public ::testing::Test {
protected:
    int connectRequests() const {
        // Matches the end of the path, so other requests to the same fake are not counted.
        return static_cast<int>(std::count_if(backend.terminals.requests().begin(), backend.terminals.requests().end(),
                                              [](const auto& r) { return r.path.endsWith("/connect"); }));
    }

    test::Backend backend;
};

TEST_F(HomeStartTest, AnUnpairedDisplayOpensTheConnectDialogAndCallsNoBackend) {
    ScreenHomeState home;
    home.onFirstFrame();
    EXPECT_EQ(service<ToolsNavigator>()->topName(), "connect");
    service<ToolsNavigator>()->clearBackStack();
    EXPECT_TRUE(backend.terminals.requests().empty());
    EXPECT_TRUE(backend.auth.requests().empty());
}

TEST_F(HomeStartTest, APairedDisplayGetsATokenRegistersAndRetriesFromTheAlert) {
    service<ServicePayloads>()->setData(RootPayload::fromJson(test::samplePayload("plugin-terminal")));
    service<ServiceTerminals>()->init();
    // Answers are used in order: 500 meets the first registration, 503 the retry, which therefore
    // fails as well.
    backend.terminals.script(sim::FakeResponse::json(500, Json{{"detail", "down"}}));
    backend.terminals.script(sim::FakeResponse::json(503, Json{{"detail", "busy"}}));
    ScreenHomeState home;
    home.onFirstFrame();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.alerts->alerts.empty(); }, 10000));
    // A held token places the failure in registration, after sign-in had succeeded.
    EXPECT_TRUE(service<ServiceAuth>()->isContainsToken());
    EXPECT_TRUE(backend.services.log().contains("[E] [ScreenHomeState.fail] Failed connect to terminals"));
    EXPECT_EQ(connectRequests(), 1);

    backend.alerts->pressRetry();
    // The first alert stays in the list, so a size of 2 means the retry raised its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.alerts->alerts.size() == 2; }, 10000));
    EXPECT_EQ(connectRequests(), 2);
}

} // namespace
} // namespace gs
