/*
 * Checks how a context becomes the name of a scene, and how that name and a running number become
 * a file name. Contexts are written as JSON and parsed the way AppContext reads them, so the table
 * also depends on the JSON field names.
 */
#include "ui/probes/SceneNames.h"

#include "support/json/Json.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

constexpr const char* kItems = R"([{"itemType": 1, "primary": {"name": "Капучино", "quantity": 1, "price": 190,
                                    "cost": 190}}])";

TEST(SceneNamesTest, AScreenshotIsNamedAfterWhatTheGuestSees) {
    struct Case {
        const char* context; // none: no context yet
        QStringList usableGreetingImages;
        const char* name;
    };
    const QString items = QString::fromUtf8(kItems);
    // These strings must outlive the table, which holds bare pointers into them.
    const std::string withItems =
        QStringLiteral(R"({"orderOpened": true, "order": {"orderItems": %1}})").arg(items).toStdString();
    const std::string clientWithItems =
        QStringLiteral(R"({"orderOpened": true, "order": {"client": {"name": "Анна"}, "orderItems": %1}})")
            .arg(items)
            .toStdString();
    // The rows also fix which state wins: the payment screen counts only while an order is open,
    // and then goes before the client's name. Items add "-order" to guest or client, but an empty
    // list does not.
    const std::vector<Case> cases{
        {nullptr, {}, "guest"},
        {R"({"orderOpened": false, "greetingPromoImages": ["a"]})", {"a"}, "idle"},
        {R"({"orderOpened": false, "greetingPromoImages": ["a"]})", {}, "guest"}, // every slide failed
        {R"({"orderOpened": false, "greetingPromoImages": ["a"], "currentIikoScreen": "OrderPayScreen"})",
         {"a"},
         "idle"},
        {R"({"orderOpened": true, "order": {"orderItems": []}})", {}, "guest"},
        {withItems.c_str(), {}, "guest-order"},
        {R"({"orderOpened": true, "order": {"client": {"name": "Анна"}}})", {}, "client"},
        {clientWithItems.c_str(), {}, "client-order"},
        {R"({"orderOpened": true, "currentIikoScreen": "OrderPayScreen", "order": {"client": {"name": "Анна"}}})",
         {},
         "payment"},
        {R"({"orderOpened": true, "order": {"status": "Closed"}})", {}, "paid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context ? c.context : "no context");
        const std::optional<AppContext> context =
            c.context ? std::optional(AppContext::fromJson(parseJson(c.context))) : std::nullopt;
        // A null pointer stands for no context yet.
        EXPECT_EQ(sceneName(context ? &*context : nullptr, c.usableGreetingImages), QString::fromUtf8(c.name));
    }
}

TEST(SceneNamesTest, TheFileNameKeepsTheShotsInOrder) {
    // Numbers are padded to two digits, so 7 becomes 07, while 123 keeps all three.
    EXPECT_EQ(screenshotFileName(7, QStringLiteral("guest-order")), QStringLiteral("07-guest-order.png"));
    EXPECT_EQ(screenshotFileName(123, QStringLiteral("idle")), QStringLiteral("123-idle.png"));
}

} // namespace
} // namespace gs
