/*
 * Checks that a screen request opens the route mapped to it, passes its arguments on and hands
 * back the route's answer. The fixture defines three echoing routes in the navigator, then
 * registers the table from requests to route names. Opening a screen goes through that table to
 * the navigator, so both must be in place before a test awaits an answer.
 */
#include "ui/kit/ScreenRequest.h"

#include "support/TestServices.h"
#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gs {
namespace {

// A navigator whose routes complete with their own name and the arguments they were given.
class ScreenRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"pin", "pairing", "debug"}) {
            const QString route = QString::fromLatin1(name);
            // The name is captured by copy, because the registered function runs long after this
            // loop's variable is gone.
            service<ToolsNavigator>()->defineRoute(route, [route](QVariantMap arguments) -> QCoro::Task<QVariant> {
                co_return QVariantMap{{QStringLiteral("route"), route}, {QStringLiteral("arguments"), arguments}};
            });
        }
        // DebugScreen is left out of the table on purpose of the last test, which needs a request
        // that has no route.
        ServiceRegistry::current().registerSingleton(std::make_shared<ScreenRequests>(std::map<ScreenRequest, QString>{
            {ScreenRequest::SettingsPin, QStringLiteral("pin")},
            {ScreenRequest::Status, QStringLiteral("pairing")},
            {ScreenRequest::DebugData, QStringLiteral("debug")},
        }));
    }

    test::TestServices services;
};

TEST_F(ScreenRequestTest, ARequestOpensTheRouteTheShellGaveItWithItsArguments) {
    const struct {
        ScreenRequest request;
        QVariantMap arguments;
        const char* route;
    } cases[] = {
        {ScreenRequest::SettingsPin, {}, "pin"},
        {ScreenRequest::Status, {}, "pairing"},
        {ScreenRequest::DebugData, {{QStringLiteral("payload"), 7}}, "debug"},
    };
    for (const auto& c : cases) {
        const QVariantMap answer = test::await(openScreen(c.request, c.arguments)).toMap();
        EXPECT_EQ(answer.value(QStringLiteral("route")).toString(), c.route);
        EXPECT_EQ(answer.value(QStringLiteral("arguments")).toMap(), c.arguments) << c.route;
    }
}

TEST_F(ScreenRequestTest, ARequestNoRouteAnswersFails) {
    EXPECT_THROW(test::await(openScreen(ScreenRequest::DebugScreen)), std::logic_error);
}

} // namespace
} // namespace gs
