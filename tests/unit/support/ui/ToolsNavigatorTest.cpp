/*
 * Checks the page stack of ToolsNavigator: pushing and popping with results, dialogs closed by id,
 * and routes opened by name. A pushed page is on the stack as soon as the call returns, and its
 * awaiting coroutine resumes inside the pop, close or clear that removes it. That is why the tests
 * can check names and results on the next line without advancing time. The first page is home and
 * stays.
 */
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
        result = co_await navigator.push(FadeRoute("DialogConnectState", QUrl("qrc:/C.qml")));
    };
    // Runs up to the co_await, by which time the page is already on top.
    pushConnect();
    EXPECT_EQ(navigator.topName(), "DialogConnectState");
    navigator.pop(QStringLiteral("paired"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), "paired");

    int popped = 0;
    // The name is taken by value, since a reference could dangle once the coroutine is suspended.
    auto pushSlide = [&](QString name) -> QCoro::Task<void> {
        co_await navigator.pushSlideRoute(FadeRoute(name, QUrl()));
        ++popped;
    };
    pushSlide("A");
    pushSlide("B");
    EXPECT_TRUE(navigator.pages().last().toMap().value("slide").toBool());
    // Every push still waiting completes, so both coroutines count up and none stays suspended.
    navigator.clearBackStack();
    EXPECT_EQ(popped, 2);
    EXPECT_EQ(navigator.pages().size(), 1);
    EXPECT_EQ(navigator.topName(), "ScreenHome");
}

TEST(ToolsNavigator, ADialogClosesByItsIdAndKeepsThePagesBelowItShown) {
    test::TestServices services;
    ToolsNavigator navigator(FadeRoute("ScreenHome", QUrl()));
    navigator.open(FadeRoute("A", QUrl()));
    navigator.open(FadeRoute("B", QUrl()));
    Route dialog = FadeRoute("connect", QUrl());
    dialog.isDialog = true;
    const auto connect = navigator.open(dialog);
    // The same Route is used again under a new name. The two dialogs are told apart by the id that
    // open returns.
    dialog.name = "alert";
    const auto alert = navigator.open(dialog);

    QStringList shown;
    for (const QVariant& page : navigator.pages())
        if (page.toMap().value("shown").toBool()) shown << page.toMap().value("name").toString();
    // Home is open but not shown. A stays shown below B, and the dialogs hide neither of them.
    EXPECT_EQ(shown, QStringList({"A", "B", "connect", "alert"}));

    // Closing by id takes the entry out of the middle of the stack and settles its result, while
    // the dialog above stays.
    navigator.close(connect.id, true); // not the top one
    EXPECT_TRUE(connect.result.isSettled());
    EXPECT_FALSE(navigator.isOpen(connect.id));
    EXPECT_EQ(navigator.topName(), "alert");
    navigator.close(connect.id, false); // already closed: nothing happens
    navigator.close(alert.id);
    EXPECT_EQ(navigator.topName(), "B");
}

TEST(ToolsNavigator, ANamedRouteOpensWhatTheShellDefinedAndAnUnknownNameFails) {
    test::TestServices services;
    ToolsNavigator navigator(FadeRoute("ScreenHome", QUrl()));
    // The factory returns the task of its push, so the value given to pop travels through
    // openRoute to the caller.
    navigator.defineRoute("connect", [&navigator](QVariantMap arguments) {
        Route route = FadeRoute("connect", QUrl());
        route.isCancelable = arguments.value("isCancelable").toBool();
        return navigator.push(route);
    });
    std::optional<QVariant> result;
    const QVariantMap notCancelable{{QStringLiteral("isCancelable"), false}};
    auto open = [&](QString name) -> QCoro::Task<void> {
        try {
            result = co_await navigator.openRoute(name, notCancelable);
        } catch (const std::logic_error&) {
            result = QStringLiteral("failed");
        }
    };
    open("connect");
    EXPECT_EQ(navigator.topName(), "connect");
    EXPECT_FALSE(navigator.pages().last().toMap().value("cancelable").toBool());
    navigator.pop(QStringLiteral("done"));
    EXPECT_EQ(result, QVariant("done"));
    // The result still holds "done" at this point, so "failed" can only come from this call.
    open("status");
    EXPECT_EQ(result, QVariant("failed"));
}

} // namespace
} // namespace gs
