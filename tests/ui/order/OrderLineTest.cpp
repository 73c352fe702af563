#include "ui/order/OrderLine.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

using Kind = OrderLine::Kind;

OrderItem itemFrom(const char* json) { return OrderItem::fromJson(Json::parse(json)); }

// A line as "kind indent top name | quantity | price" for readable tables.
QString describe(const OrderLine& line) {
    static const char* kinds[] = {"product", "modifiers", "modifier", "divider"};
    QString text = QString::fromLatin1(kinds[line.kind]) + QStringLiteral(" %1 %2").arg(line.indent).arg(line.topSpace);
    if (line.kind == Kind::Product || line.kind == Kind::Modifier) text += QLatin1Char(' ') + line.name;
    if (line.hasPrice) text += QStringLiteral(" | ") + line.quantity + QStringLiteral(" | ") + line.price;
    return text;
}

QStringList describe(const QList<OrderLine>& lines) {
    QStringList texts;
    for (const OrderLine& line : lines) texts << describe(line);
    return texts;
}

class OrderLineTest : public ::testing::Test {
protected:
    void SetUp() override { test::useDesign("basic", "light"); }
    test::TestServices services{true};
};

TEST_F(OrderLineTest, PositionsBuildTheirRowsModifierBlocksAndSecondaryBlocks) {
    const struct {
        const char* item;
        bool isFirst;
        QStringList lines;
        double spaceBelow;
    } cases[] = {
        {R"({"primary": {"name": "Чай [0,5]", "quantity": 1, "cost": 150}})",
         true,
         {"product 0 0 ЧАЙ |  | 150 ₽"},
         24},
        {R"({"primary": {"name": "Чай", "quantity": 2, "cost": 300}})",
         false,
         {"product 0 12 ЧАЙ | 2 | 300 ₽"},
         24},
        {R"({"primary": {"name": "Сыр", "quantity": 0.5, "cost": 100.5}})",
         true,
         {"product 0 0 СЫР | 0.50 | 100.50 ₽"},
         24},
        // Position-level modifiers first, then the primary's own; a modifier of quantity 0 is its name only.
        {R"({"primary": {"name": "Кофе", "quantity": 1, "cost": 190,
                         "modifiers": [{"name": "Сироп", "quantity": 1, "cost": 0}]},
             "secondary": {"name": "", "quantity": 1, "price": 0, "modifiers": []},
             "modifiers": [{"name": "Молоко", "quantity": 1, "cost": 50},
                           {"name": "Без сахара", "quantity": 0, "cost": 0}]})",
         true,
         {"product 0 0 КОФЕ |  | 190 ₽", "modifiers 20 12", "modifier 20 12 МОЛОКО | 1 | + 50 ₽",
          "modifier 20 12 БЕЗ САХАРА", "modifier 20 12 СИРОП | 1 | 0 ₽"},
         34},
        // A usable secondary: the first row names the primary only, both products follow in full.
        {R"({"primary": {"name": "Комбо", "quantity": 1, "cost": 300,
                         "modifiers": [{"name": "Соус", "quantity": 2, "cost": 40}]},
             "secondary": {"name": "Напиток", "quantity": 1, "cost": 100}})",
         false,
         {"product 0 12 КОМБО", "divider 20 20", "product 20 20 КОМБО |  | 300 ₽", "modifiers 40 12",
          "modifier 40 12 СОУС | 2 | + 40 ₽", "divider 20 20", "product 20 20 НАПИТОК |  | 100 ₽"},
         24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const OrderItem item = itemFrom(c.item);
        EXPECT_EQ(describe(orderLines(item, c.isFirst)), c.lines);
        EXPECT_EQ(spaceBelow(item), c.spaceBelow);
    }
}

TEST_F(OrderLineTest, ThePriceColumnWaitsForOneCellPerPositionAndPositionModifier) {
    const Order order = test::orderFrom(R"({"orderItems": [
        {"primary": {"name": "A", "modifiers": [{"name": "own"}]}},
        {"primary": {"name": "B"}, "modifiers": [{"name": "x"}, {"name": "y"}]},
        {"primary": {"name": "C"}, "secondary": {"name": "D"}}]})");
    EXPECT_EQ(expectedPriceCells(order.orderItems), 5);
    EXPECT_EQ(expectedPriceCells({}), 0);
}

} // namespace
} // namespace gs
