/*
 * Covers reading an AppContext from JSON and the values derived from it. Most tests go through
 * read(), which parses text and builds the context, then look at single fields. Absent and null
 * members take defaults, while a value of the wrong type throws a JsonError with its path. The
 * last tests check emptiness of a product, totals, payment status and the payment screen.
 */
#include "app/models/AppContext.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// As contexts arrive: through the parser of foreign JSON.
AppContext read(const char* json) { return AppContext::fromJson(parseJson(QByteArray(json))); }

// The text must be a valid decimal, because the parse result is dereferenced without a check.
Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(AppContextRead, EmptyObjectTakesEveryDefault) {
    const AppContext c = read("{}");
    EXPECT_FALSE(c.terminalId);
    EXPECT_FALSE(c.greetingText);
    EXPECT_FALSE(c.greetingLogoImage);
    // The rule is the one default here that is neither empty, zero nor false: without a value it
    // is down.
    EXPECT_EQ(c.roundingRule, RoundingRule::down);
    EXPECT_TRUE(c.greetingPromoImages.isEmpty());
    EXPECT_FALSE(c.currentIikoScreen);
    EXPECT_FALSE(c.orderOpened);
    EXPECT_FALSE(c.order);
}

TEST(AppContextRead, NullsTakeDefaultsToo) {
    // Null is tried at several depths, from the context itself down to the members of an order
    // item.
    const AppContext c = read(R"({"terminalId": null, "roundingRule": null, "greetingPromoImages": null,
                                  "orderOpened": null, "order": {"number": null, "loyalty": null, "client": null,
                                  "discountAmount": null, "orderItems": [{"primary": null, "secondary": null}]}})");
    EXPECT_FALSE(c.terminalId);
    EXPECT_EQ(c.roundingRule, RoundingRule::down);
    EXPECT_FALSE(c.orderOpened);
    ASSERT_TRUE(c.order);
    EXPECT_FALSE(c.order->number);
    EXPECT_FALSE(c.order->client);
    EXPECT_TRUE(c.order->discountAmount.isZero());
    ASSERT_EQ(c.order->orderItems.size(), 1);
    // The two products of an item treat null differently: primary becomes an empty product,
    // secondary stays unset.
    EXPECT_TRUE(c.order->orderItems[0].primary.isEmpty());
    EXPECT_FALSE(c.order->orderItems[0].secondary);
}

TEST(AppContextRead, RoundingRuleTexts) {
    // The texts are matched with their capital letter. Lower-case "down" is refused, as the table
    // of wrong values shows.
    const std::pair<const char*, RoundingRule> cases[] = {
        {R"({"roundingRule": "None"})", RoundingRule::none},
        {R"({"roundingRule": "Down"})", RoundingRule::down},
        {R"({"roundingRule": "Up"})", RoundingRule::up},
    };
    for (const auto& [json, rule] : cases) EXPECT_EQ(read(json).roundingRule, rule) << json;
}

TEST(AppContextRead, OrderWithoutLoyaltyGetsAnEmptyOne) {
    // The loyalty is copied out, since the context it belongs to is a temporary that ends with
    // this statement.
    const Loyalty l = read(R"({"order": {"id": "o1"}})").order->loyalty;
    EXPECT_TRUE(l.recommendations.isEmpty());
    EXPECT_TRUE(l.promotions.isEmpty());
    EXPECT_EQ(l.anonymousGreetingText, QString());
    EXPECT_EQ(l.clientGreetingMessage, QString());
    EXPECT_EQ(l.clientPointsTotal, 0);
    EXPECT_EQ(l.orderPointsSpent, 0.0);
    EXPECT_FALSE(l.bonusEarnEnabled);
    EXPECT_FALSE(l.loyaltyEnabled);
}

TEST(AppContextRead, IntegersDropTheirFractionAndFloatsKeepIt) {
    const AppContext c = read(R"({"order": {"orderItems": [{"itemType": -3.7}],
        "loyalty": {"clientPointsTotal": 10.9, "clientPointsAvailable": 7, "orderPointsSpent": 10.9}}})");
    // Truncation goes towards zero: -3.7 becomes -3, where rounding down would give -4.
    EXPECT_EQ(c.order->orderItems[0].itemType, -3);
    EXPECT_EQ(c.order->loyalty.clientPointsTotal, 10);
    EXPECT_EQ(c.order->loyalty.clientPointsAvailable, 7);
    // orderPointsSpent is a floating-point field, so the same 10.9 that became 10 in
    // clientPointsTotal stays whole here.
    EXPECT_EQ(c.order->loyalty.orderPointsSpent, 10.9);
}

TEST(AppContextRead, DecimalsReadTheSameFromNumbersAndTexts) {
    // A JSON number, a text and a text with a trailing zero must all compare equal to 12.5.
    const char* cases[] = {R"({"order": {"discountAmount": 12.5}})", R"({"order": {"discountAmount": "12.5"}})",
                           R"({"order": {"discountAmount": "12.50"}})"};
    for (const char* json : cases) EXPECT_EQ(read(json).order->discountAmount, dec("12.5")) << json;
    EXPECT_EQ(read(R"({"order": {"discountAmount": 12}})").order->discountAmount, Decimal(12));
}

TEST(AppContextRead, AnIntegerBeyond64BitsKeepsEveryDigitAsADecimal) {
    // These integers do not fit in 64 bits, and turning them into a double would lose digits.
    // Decimal fields must give back all 30 digits of the first one.
    const AppContext c = AppContext::fromJson(parseJson(R"({"order": {"discountAmount": 123456789012345678901234567890,
        "orderItems": [{"primary": {"price": -98765432109876543210}}],
        "loyalty": {"orderPointsSpent": 100000000000000000000000}}})"));
    EXPECT_EQ(c.order->discountAmount.toString(), "123456789012345678901234567890");
    EXPECT_EQ(c.order->orderItems[0].primary.price.toString(), "-98765432109876543210");
    // A floating-point field accepts such an integer too, as the nearest double.
    EXPECT_EQ(c.order->loyalty.orderPointsSpent, 1e23);
    // An integer field cannot hold the value, so reading must throw and not wrap around or clamp.
    // Only the path is checked here.
    try {
        AppContext::fromJson(
            parseJson(R"({"order": {"loyalty": {"clientPointsTotal": 123456789012345678901234567890}}})"));
        ADD_FAILURE() << "an integer beyond 64 bits was read as an integer";
    } catch (const JsonError& e) {
        EXPECT_EQ(e.path(), "order.loyalty.clientPointsTotal");
    }
}

// A value of the wrong type at any depth refuses the whole context with its path and value.
TEST(AppContextRead, WrongValuesAreRefusedNamingKeyAndValue) {
    // Each row pairs an input with its full message: path, expected kind, actual kind and the
    // value. List positions count from zero, so the 7 in [{}, 7] is reported at orderItems[1]. The
    // value 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit integer
    // holds, and must still be printed exactly. An integer of about a hundred digits is refused
    // even for a decimal field, although 30 digits are accepted above.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "context must be an object, got array"},
        {R"({"terminalId": 5})", "terminalId: expected a text, got integer 5"},
        {R"({"roundingRule": "down"})", R"(roundingRule: unknown rounding rule "down")"},
        {R"({"roundingRule": "Half"})", R"(roundingRule: unknown rounding rule "Half")"},
        {R"({"roundingRule": 1})", "roundingRule: expected a rounding rule text, got integer 1"},
        {R"({"orderOpened": "true"})", R"(orderOpened: expected a boolean, got string "true")"},
        {R"({"greetingPromoImages": "a.png"})", R"(greetingPromoImages: expected an array, got string "a.png")"},
        {R"({"greetingPromoImages": ["a.png", 1]})", "greetingPromoImages[1]: expected a text, got integer 1"},
        {R"({"order": [1]})", "order: expected an object, got array [1]"},
        {R"({"order": {"orderItems": [{}, 7]}})", "order.orderItems[1]: expected an object, got integer 7"},
        {R"({"order": {"orderItems": [{"primary": {"price": "12,5"}}]}})",
         R"(order.orderItems[0].primary.price: expected a decimal number, got string "12,5")"},
        {R"({"order": {"orderItems": [{}, {"secondary": {"modifiers": [{"cost": "x"}]}}]}})",
         R"(order.orderItems[1].secondary.modifiers[0].cost: expected a decimal number, got string "x")"},
        {R"({"order": {"orderItems": [{"modifiers": [{"name": false}]}]}})",
         "order.orderItems[0].modifiers[0].name: expected a text, got boolean false"},
        {R"({"order": {"discountAmount": true}})", "order.discountAmount: expected a decimal number, got boolean true"},
        {R"({"order": {"number": 123456789012345678901234567890}})",
         "order.number: expected a text, got integer 123456789012345678901234567890"},
        {R"({"order": {"orderItems": [{"primary": {"name": -98765432109876543210}}]}})",
         "order.orderItems[0].primary.name: expected a text, got integer -98765432109876543210"},
        {R"({"terminalId": 18446744073709551616})", "terminalId: expected a text, got integer 18446744073709551616"},
        {R"({"order": {"discountAmount": 12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901}})",
         "order.discountAmount: expected a decimal number, got integer "
         "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"},
        {R"({"order": {"client": "Ivan"}})", R"(order.client: expected an object, got string "Ivan")"},
        {R"({"order": {"loyalty": {"bonusEarnEnabled": 1}}})",
         "order.loyalty.bonusEarnEnabled: expected a boolean, got integer 1"},
        {R"({"order": {"loyalty": {"clientPointsTotal": "10"}}})",
         R"(order.loyalty.clientPointsTotal: expected a number, got string "10")"},
        {R"({"order": {"loyalty": {"orderPointsSpent": "10"}}})",
         R"(order.loyalty.orderPointsSpent: expected a number, got string "10")"},
        {R"({"order": {"loyalty": {"promotions": [{"tags": [true]}]}}})",
         "order.loyalty.promotions[0].tags[0]: expected a text, got boolean true"},
        {R"({"order": {"loyalty": {"recommendations": [{"weight": "1kg"}]}}})",
         R"(order.loyalty.recommendations[0].weight: expected a decimal number, got string "1kg")"},
    };
    for (const auto& [json, message] : cases) {
        try {
            read(json);
            ADD_FAILURE() << json << " was read";
        } catch (const JsonError& e) {
            // The whole text is compared, so a change of wording in the reader must be repeated in
            // the table.
            EXPECT_EQ(std::string(e.what()), message) << json;
        }
    }
}

// Takes quantity and price as decimal texts. The last argument is how many default modifiers to
// add, since only their number matters to the emptiness test.
ProductItem product(const char* name, const char* quantity, const char* price, int modifiers = 0) {
    ProductItem p;
    p.name = QString::fromUtf8(name);
    p.quantity = dec(quantity);
    p.price = dec(price);
    p.modifiers.resize(modifiers);
    return p;
}

TEST(AppContextDerived, ProductIsEmptyOnlyWithoutNameModifiersPriceAndWithQuantityZeroOrOne) {
    // Quantities 0 and 1 both count as empty, and 1.0 is equal to 1. A quantity of 2 or 0.5, a
    // price of 0.01, a name or a single modifier is enough to make the product non-empty.
    const std::pair<ProductItem, bool> cases[] = {
        {product("", "0", "0"), true},     {product("", "1", "0"), true},     {product("", "1.0", "0"), true},
        {product("", "2", "0"), false},    {product("", "0.5", "0"), false},  {product("Чай", "1", "0"), false},
        {product("", "1", "0.01"), false}, {product("", "1", "0", 1), false},
    };
    for (const auto& [p, empty] : cases) EXPECT_EQ(p.isEmpty(), empty) << p.toString().toStdString();
}

TEST(AppContextDerived, TotalsAddProductsSecondaryAndModifierCostsOnly) {
    // An order without items has a total of zero.
    EXPECT_TRUE(read(R"({"order": {}})").order->getTotalPrice().isZero());
    // The modifier's price of 999 and quantity of 9 are decoys: if either entered the sum, the
    // total would be far off.
    const Order order = *read(R"({"order": {"orderItems": [{
        "primary": {"cost": 100, "quantity": 2, "price": 50, "modifiers": [{"cost": "10", "price": 999, "quantity": 9}]},
        "secondary": {"cost": 50},
        "modifiers": [{"cost": 5}]}]}})")
                             .order;
    // 100 for the primary product, 10 for its modifier, 50 for the secondary product and 5 for the
    // item's own modifier make 165.
    EXPECT_EQ(order.getTotalPrice(), Decimal(165));
    // The product's own total is 100 plus 10. Its cost is taken as it stands and not multiplied by
    // the quantity of 2.
    EXPECT_EQ(order.orderItems[0].primary.getTotalPrice(), Decimal(110));
}

TEST(AppContextDerived, PaidAndPaymentScreen) {
    // The two flags are independent: paid follows the order's status, the payment screen follows
    // currentIikoScreen. Both texts are matched exactly, so "closed" and "orderpayscreen" give
    // false.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"({"currentIikoScreen": "OrderPayScreen", "order": {"status": "New"}})", false, true},
        {R"({"currentIikoScreen": "OrderEditScreen", "order": {"status": "Closed"}})", true, false},
        {R"({"order": {"status": "closed"}})", false, false},
        {R"({"currentIikoScreen": "orderpayscreen", "order": {}})", false, false},
    };
    for (const auto& [json, payed, paymentScreen] : cases) {
        const AppContext c = read(json);
        // Every input has an order, because it is dereferenced here without a check.
        EXPECT_EQ(c.order->isPayed(), payed) << json;
        EXPECT_EQ(c.isPaymentScreen(), paymentScreen) << json;
    }
}

} // namespace
} // namespace gs
