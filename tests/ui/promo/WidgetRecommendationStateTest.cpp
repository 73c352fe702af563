/*
 * Checks that a recommendation card with enlarged text keeps its weight and price row inside the
 * card, yet never sets it smaller than at plain scale. The fixture puts one dish into the order
 * context, card() builds the state at a text scale, and rowWidth() measures the row from that
 * state's own font and strings.
 */
#include "ui/promo/WidgetRecommendationState.h"

#include "support/TestServices.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/order/OrderTestSupport.h"
#include "ui/promo/PromoRules.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace gs {
namespace {

// A grid card of the reference width with one dish of a long weight and price.
class WidgetRecommendationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useDesign("basic", "light");
        test::setContext(Json{
            {"orderOpened", true},
            {"order",
             {{"loyalty",
               {{"recommendations",
                 Json::array({Json{
                     {"name", "Чизкейк Нью-Йорк"}, {"price", 12345.5}, {"weight", 1250}, {"weightType", "г"}}})}}}}}});
    }
    static std::unique_ptr<WidgetRecommendationState> card(double textScale) {
        // Set before the state exists, so the card is laid out under this scale from the start.
        service<ServiceDisplayScale>()->setTextScale(textScale);
        auto state = std::make_unique<WidgetRecommendationState>();
        state->setRecommendationIndex(0);
        state->setCardWidth(176);
        return state;
    }
    static double rowWidth(const WidgetRecommendationState& state) {
        const QFontMetricsF metrics(state.rowFont());
        // Price and currency are measured as one string, with the gap only between weight and
        // price.
        return metrics.horizontalAdvance(state.weight()) + promo::RecommendationLayout::kWeightGap +
               metrics.horizontalAdvance(state.price() + state.currency());
    }

    test::TestServices services{true};
};

TEST_F(WidgetRecommendationStateTest, LargeTextShrinksAPriceRowThatWouldNotFitTheCardButNeverBelowItsPlainSize) {
    const auto plain = card(1.0);
    const double plainSize = plain->rowFont().pixelSize();
    for (double textScale : {1.4, 1.6}) {
        const auto large = card(textScale);
        SCOPED_TRACE(textScale);
        // The row has the card's width less the padding on both sides: a padding of 12 would leave
        // 152 of 176.
        EXPECT_LE(rowWidth(*large), 176 - 2 * large->padding());
        EXPECT_GE(large->rowFont().pixelSize(), plainSize);
    }
}

} // namespace
} // namespace gs
