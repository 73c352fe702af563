#include "support/ui/ToolsNavigator.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ToolsNavigator, PushCompletesWithThePoppedResultAndClearBackStackKeepsHome) {
    test::TestServices services;
    ToolsNavigator navigator(FadeRoute("ScreenHome", QUrl("qrc:/Home.qml")));
    navigator.pop(1); // nothing above home: nothing happens
    EXPECT_EQ(navigator.topName(), "ScreenHome");

    std::optional<QVariant> result;
    // Coroutine lambdas are named so their captures outlive the suspension.
    auto pushConnect = [&]() -> QCoro::Task<void> {
        result = co_await navigator.push(FadeRoute("DialogConnect", QUrl("qrc:/C.qml")));
    };
    pushConnect();
    EXPECT_EQ(navigator.topName(), "DialogConnect");
    navigator.pop(QStringLiteral("paired"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), "paired");

    int popped = 0;
    auto pushSlide = [&](QString name) -> QCoro::Task<void> {
        co_await navigator.pushSlideRoute(FadeRoute(name, QUrl()));
        ++popped;
    };
    pushSlide("A");
    pushSlide("B");
    EXPECT_TRUE(navigator.pages().last().toMap().value("slide").toBool());
    navigator.clearBackStack();
    EXPECT_EQ(popped, 2);
    EXPECT_EQ(navigator.pages().size(), 1);
    EXPECT_EQ(navigator.topName(), "ScreenHome");
}

} // namespace
} // namespace gs
