#include "ui/order/WidgetOrderSummaryState.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gs {
namespace {

Json contextOf(const char* name, const char* cost, const char* extra = "{}") {
    Json order = Json::parse(extra);
    order["orderItems"] =
        Json::array({Json{{"primary", {{"name", name}, {"quantity", 1}, {"cost", Json::parse(cost)}}}}});
    return Json{{"roundingRule", "None"}, {"order", order}};
}

// A line that notifies restarts its counter's run, so only a line that shows something new may.
TEST(WidgetOrderSummaryState, ALineNotifiesOnlyWhenWhatItShowsChanged) {
    const struct {
        const char* change;
        Json after;
        QStringList notified;
    } cases[] = {
        {"nothing on the summary", contextOf("Другое блюдо", "100"), {}},
        {"the cost", contextOf("Чай", "120"), {"cost", "total"}},
        {"the discount", contextOf("Чай", "100", R"({"discountAmount": 10})"), {"discount", "total"}},
        {"the points", contextOf("Чай", "100", R"({"loyalty": {"orderPointsSpent": 5}})"), {"points", "total"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        test::TestServices services{true};
        test::useDesign("basic", "light");
        test::setContext(contextOf("Чай", "100"));
        WidgetOrderSummaryState summary;
        const std::pair<const char*, void (WidgetOrderSummaryState::*)()> lines[] = {
            {"style", &WidgetOrderSummaryState::styleChanged},
            {"cost", &WidgetOrderSummaryState::costChanged},
            {"discount", &WidgetOrderSummaryState::discountChanged},
            {"points", &WidgetOrderSummaryState::pointsChanged},
            {"total", &WidgetOrderSummaryState::totalChanged},
        };
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& line : lines) spies.push_back(std::make_unique<QSignalSpy>(&summary, line.second));
        test::setContext(c.after);
        QStringList notified;
        for (size_t i = 0; i < spies.size(); ++i)
            if (spies[i]->count()) notified << QString::fromLatin1(lines[i].first);
        EXPECT_EQ(notified, c.notified);
    }
}

} // namespace
} // namespace gs
