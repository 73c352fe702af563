/*
 * Checks how the positions of an order are turned into the flat list of rows that the order panel
 * shows, and how many price cells that list is expected to have. Orders are given as JSON and
 * parsed by the production types, then each resulting row is written as a short text by
 * describe(), so a whole list can be compared at once and a mismatch can be read.
 */
#include "ui/order/OrderLine.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// A row as "[divider] kind indent top name | quantity | price [space below] [divider]" for readable tables.
QString describe(const OrderLine& line) {
    // Indexed by the numeric value of line.kind, so the order here has to follow the enum:
    // product, heading, modifier.
    static const char* kinds[] = {"product", "modifiers", "modifier"};
    QString text = line.dividerAbove ? QStringLiteral("— ") : QString();
    text += QString::fromLatin1(kinds[line.kind]) + QStringLiteral(" %1 %2").arg(line.indent).arg(line.topSpace);
    if (line.kind != OrderLine::ModifierHeading) text += QLatin1Char(' ') + line.name;
    // The quantity may be empty while the price is there, which leaves a gap between the bars, as
    // in "product 0 0 ЧАЙ |  | 150 ₽".
    if (line.hasPrice()) text += QStringLiteral(" | ") + line.quantity + QStringLiteral(" | ") + line.price;
    if (line.spaceBelow) text += QStringLiteral(" ↓%1").arg(line.spaceBelow);
    if (line.dividerBelow) text += QStringLiteral(" —");
    return text;
}

QStringList describe(const QList<OrderLine>& lines) {
    QStringList texts;
    for (const OrderLine& line : lines) texts << describe(line);
    return texts;
}

class OrderLineTest : public ::testing::Test {
protected:
    // The expected indents and spaces below hold for this design and theme.
    void SetUp() override { test::useDesign("basic", "light"); }
    test::TestServices services{true};
};

// A product hides a quantity of 1 while a modifier prints it. Whole numbers have no decimals and
// others get two, so 0.5 becomes 0.50 and 100.5 becomes 100.50 ₽. The bracketed part of "Чай
// [0,5]" does not reach the row.
TEST_F(OrderLineTest, PositionsBuildTheirRowsModifierBlocksAndSecondaryBlocks) {
    // Modifiers are indented 20 further than their product: 20 under a plain position, 40 under a
    // product of a combined one. A secondary with an empty name adds no rows. The last row of a
    // position that is followed by another carries the space below, 24 after a product and 34
    // after a modifier.
    const struct {
        const char* items;
        QStringList lines;
    } cases[] = {
        {R"([{"primary": {"name": "Чай [0,5]", "quantity": 1, "cost": 150}}])", {"product 0 0 ЧАЙ |  | 150 ₽"}},
        {R"([{"primary": {"name": "Сыр", "quantity": 0.5, "cost": 100.5}}])",
         {"product 0 0 СЫР | 0.50 | 100.50 ₽"}},
        // Later positions keep a gap above; every position but the last ends in space and a divider.
        {R"([{"primary": {"name": "Чай", "quantity": 2, "cost": 300}},
             {"primary": {"name": "Сок", "quantity": 1, "cost": 90}}])",
         {"product 0 0 ЧАЙ | 2 | 300 ₽ ↓24 —", "product 0 12 СОК |  | 90 ₽"}},
        // Position-level modifiers first, then the primary's own; a modifier of quantity 0 is its name only.
        {R"([{"primary": {"name": "Кофе", "quantity": 1, "cost": 190,
                          "modifiers": [{"name": "Сироп", "quantity": 1, "cost": 0}]},
              "secondary": {"name": "", "quantity": 1, "price": 0, "modifiers": []},
              "modifiers": [{"name": "Молоко", "quantity": 1, "cost": 50},
                            {"name": "Без сахара", "quantity": 0, "cost": 0}]},
             {"primary": {"name": "Вода", "quantity": 1, "cost": 0}}])",
         {"product 0 0 КОФЕ |  | 190 ₽", "modifiers 20 12", "modifier 20 12 МОЛОКО | 1 | + 50 ₽",
          "modifier 20 12 БЕЗ САХАРА", "modifier 20 12 СИРОП | 1 | 0 ₽ ↓34 —",
          "product 0 12 ВОДА |  | 0 ₽"}},
        // A usable secondary: the first row names the primary only, both products follow in full.
        {R"([{"primary": {"name": "Комбо", "quantity": 1, "cost": 300,
                          "modifiers": [{"name": "Соус", "quantity": 2, "cost": 40}]},
              "secondary": {"name": "Напиток", "quantity": 1, "cost": 100}},
             {"primary": {"name": "Вода", "quantity": 1, "cost": 0}}])",
         {"product 0 0 КОМБО", "— product 20 20 КОМБО |  | 300 ₽", "modifiers 40 12",
          "modifier 40 12 СОУС | 2 | + 40 ₽", "— product 20 20 НАПИТОК |  | 100 ₽ ↓24 —",
          "product 0 12 ВОДА |  | 0 ₽"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        const Order order = Order::fromJson(Json{{"orderItems", Json::parse(c.items)}});
        // Compares the lists as a whole, so a missing, extra or misplaced row fails too.
        EXPECT_EQ(describe(orderLines(order)), c.lines);
    }
}

TEST_F(OrderLineTest, ThePriceColumnWaitsForOneCellPerPositionAndPositionModifier) {
    const Order order = test::orderFrom(R"({"orderItems": [
        {"primary": {"name": "A", "modifiers": [{"name": "own"}]}},
        {"primary": {"name": "B"}, "modifiers": [{"name": "x"}, {"name": "y"}]},
        {"primary": {"name": "C"}, "secondary": {"name": "D"}}]})");
    // A counts 1, because the primary's own modifier is left out; B counts 1 and its two position
    // modifiers, so 3; C counts 1 in spite of its secondary. Together that is 5.
    EXPECT_EQ(expectedPriceCells(order.orderItems), 5);
    EXPECT_EQ(expectedPriceCells({}), 0);
}

} // namespace
} // namespace gs
