/*
 * Checks the state behind the order summary: which lines notify on a change, what survives a
 * forgotten context, and how the total and the discount print. Contexts and designs are set
 * through the shared services, and the state object picks them up by itself. Texts and colours are
 * then worked out with the kit's counter functions from the state's own properties, so the state
 * and the counter rules are tested together without a scene.
 */
#include "ui/order/WidgetOrderSummaryState.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"
#include "ui/kit/KitRules.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Builds a context with a single item of quantity 1. The extra JSON becomes the order's base, so
// it can add a discount or loyalty points; the cost is parsed as JSON and arrives as a number, not
// a string.
Json contextOf(const char* name, const char* cost, const char* extra = "{}") {
    Json order = Json::parse(extra);
    order["orderItems"] =
        Json::array({Json{{"primary", {{"name", name}, {"quantity", 1}, {"cost", Json::parse(cost)}}}}});
    return Json{{"roundingRule", "None"}, {"order", order}};
}

// A line that notifies restarts its counter's run, so only a line that shows something new may.
TEST(WidgetOrderSummaryState, ALineNotifiesOnlyWhenWhatItShowsChanged) {
    // Each change is made to tea at 100. A new name alone leaves the sums as they were, so nothing
    // notifies; a discount of 10 moves the total to 90 and 5 points move it to 95, while the cost
    // line stays silent.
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
        // The names are collected in this order, so the expected lists above must follow it. The
        // style line is watched too and would show up as an unexpected entry.
        const std::pair<const char*, void (WidgetOrderSummaryState::*)()> lines[] = {
            {"style", &WidgetOrderSummaryState::styleChanged},
            {"cost", &WidgetOrderSummaryState::costChanged},
            {"discount", &WidgetOrderSummaryState::discountChanged},
            {"points", &WidgetOrderSummaryState::pointsChanged},
            {"total", &WidgetOrderSummaryState::totalChanged},
        };
        // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved
        // into the vector. The spies are made after the first context has arrived, so only the
        // second one is counted.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const auto& line : lines) spies.push_back(std::make_unique<QSignalSpy>(&summary, line.second));
        test::setContext(c.after);
        QStringList notified;
        for (size_t i = 0; i < spies.size(); ++i)
            if (spies[i]->count()) notified << QString::fromLatin1(lines[i].first);
        EXPECT_EQ(notified, c.notified);
    }
}

// Unpairing forgets the context quietly: the panel keeps its lines until it rebuilds, and then shows no order
// rather than the one handed over before.
TEST(WidgetOrderSummaryState, AForgottenContextStaysUntilTheNextRebuildShowsNoOrder) {
    test::TestServices services{true};
    test::useDesign("basic", "light");
    test::setContext(contextOf("Чай", "100"));
    WidgetOrderSummaryState summary;
    service<ServiceAppContext>()->clear();
    EXPECT_EQ(summary.total(), 100);
    // A design change is what makes the state rebuild here; until then the total still reads 100
    // though the context is gone.
    test::useDesign("classic", "dark");
    EXPECT_EQ(summary.total(), 0);
}

// `text` with each "_" as the no-break blank between thousands.
QString withBlanks(const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0)); }

// What the total's counter shows once it has arrived.
QString totalShown(const WidgetOrderSummaryState& summary) {
    // Takes decimals, separator and currency from the state itself, so a wrong property there
    // shows up in the text.
    return kit::counterText(summary.total(), summary.totalDecimals(), summary.property("totalSeparator").toString(), {},
                            summary.property("currency").toString());
}

// Thousands stand apart by the blank every other amount uses, so the point is only ever the decimal one.
TEST(WidgetOrderSummaryState, TheTotalGroupsThousandsWithABlankAndKeepsThePointForDecimals) {
    // In the first two rows 1615 - 150 - 120.5 = 1344.5: rounding down gives 1344 with no
    // decimals, no rounding gives 1344.50. A discount above the cost is not cut at zero: 50 - 80
    // reads -30.
    const struct {
        const char* cost;
        const char* extra;
        const char* rule;
        const char* total;
    } cases[] = {
        {"1615", R"({"discountAmount": 150, "loyalty": {"orderPointsSpent": 120.5}})", "Down", "1_344 ₽"},
        {"1615", R"({"discountAmount": 150, "loyalty": {"orderPointsSpent": 120.5}})", "None", "1_344.50 ₽"},
        {"1234", "{}", "Down", "1_234 ₽"},
        {"999.99", "{}", "None", "999.99 ₽"},
        {"1000", "{}", "None", "1_000 ₽"},
        {"1000000", "{}", "Down", "1_000_000 ₽"},
        {"9999999999.99", "{}", "None", "9_999_999_999.99 ₽"},
        {"50", R"({"discountAmount": 80})", "Down", "-30 ₽"},
        {"0", "{}", "Down", "0 ₽"},
    };
    test::TestServices services{true};
    test::useDesign("classic", "dark");
    // One state object lives through all the cases, so each total also has to replace the one
    // before.
    WidgetOrderSummaryState summary;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " " + c.extra + " " + c.rule);
        Json context = contextOf("Чай", c.cost, c.extra);
        context["roundingRule"] = c.rule;
        test::setContext(context);
        EXPECT_EQ(totalShown(summary), withBlanks(c.total));
    }
}

// The discount's counter runs from the last discount to the new one; the dash and the highlight go with
// the number on screen at each step, so 23 counting down to 0 keeps "—" until it reads 0.
TEST(WidgetOrderSummaryState, TheDiscountsDashAndHighlightFollowTheNumberTheCounterShows) {
    // The dash goes by the rounded number: at no decimals 0.6 reads 1 and has it, 0.4 reads 0 and
    // has not. With two decimals 0.004 reads 0.00 and stays plain. A negative number keeps its
    // ordinary minus and the muted colour.
    const struct {
        double from, to, shown;
        const char* text;
        bool highlighted;
    } cases[] = {
        {23, 0, 23, "—23 ₽", true},
        {23, 0, 12.4, "—12 ₽", true},
        {23, 0, 0.6, "—1 ₽", true},
        {23, 0, 0.4, "0 ₽", false},
        {23, 0, 0, "0 ₽", false},
        {0, 23, 0.3, "0 ₽", false},
        {0, 23, 9.7, "—10 ₽", true},
        {0, 1234.5, 0.004, "0.00 ₽", false},
        {0, 1234.5, 1000.256, "—1 000.26 ₽", true},
        {100, -5, 40, "—40 ₽", true},
        {100, -5, -2, "-2 ₽", false},
        {-5, 100, -2.2, "-2 ₽", false},
        {-5, 100, 50, "—50 ₽", true},
    };
    test::TestServices services{true};
    test::useDesign("basic", "light");
    WidgetOrderSummaryState summary;
    // If the two colours were equal, the colour check below would pass whichever one was picked.
    ASSERT_NE(summary.mutedColor(), summary.highlightColor());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " at " + std::to_string(c.shown));
        // Two contexts in a row put the state where a run begins: the first sets the old discount,
        // the second the new one. The decimals then fit the run, as in 0 to 1234.5, where even the
        // zero reads 0.00.
        test::setContext(contextOf("Чай", "2000", ("{\"discountAmount\": " + std::to_string(c.from) + "}").c_str()));
        test::setContext(contextOf("Чай", "2000", ("{\"discountAmount\": " + std::to_string(c.to) + "}").c_str()));
        ASSERT_EQ(summary.discount(), c.to);
        const QString text =
            kit::counterText(c.shown, summary.discountDecimals(), summary.property("discountSeparator").toString(), {},
                             summary.property("currency").toString(), summary.discountMark());
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        // Given the same decimals as the text, so the colour and the dash change at the same
        // number.
        const QColor colour =
            kit::counterColor(c.shown, summary.discountDecimals(), summary.mutedColor(), summary.highlightColor());
        EXPECT_EQ(colour, c.highlighted ? summary.highlightColor() : summary.mutedColor());
    }
}

} // namespace
} // namespace gs
