/*
 * Builds a large context document in memory for benchmarks. Every value comes from a position
 * index or is fixed, so equal arguments give equal documents and runs can be compared. Small
 * builders make amounts, modifiers and products, and largeContext nests them in an order and adds
 * the loyalty and client blocks. Nothing is shared between calls, so a caller may change the
 * document it receives.
 */
#pragma once

#include "support/json/Json.h"

#include <string>

namespace gs::bench {

// Decimals arrive as integers, fractions and texts, as terminals send them.
inline Json amount(int i) {
    // Indices 0, 1, 2 and 3 give 100, 100.5, "152.50" and 103. The index is expected to be zero or
    // more.
    switch (i % 3) {
    case 0: return 100 + i;
    case 1: return 99.5 + i;
    default: return std::to_string(150 + i) + ".50";
    }
}

// The cost uses the next index, so price and cost differ in form: modifier 0 has price 100 and
// cost 100.5.
inline Json modifier(int i) {
    return Json{
        {"name", "Добавка " + std::to_string(i)}, {"quantity", 1}, {"price", amount(i)}, {"cost", amount(i + 1)}};
}

// Quantities for indices 0 to 4 are 0.5, 2, 3, 1 and 0.5, so fractions and whole numbers both
// occur. Both branches are wrapped in Json to give the conditional expression one type.
inline Json product(const std::string& name, int i, int modifiers) {
    Json mods = Json::array();
    // Numbering starts at the product's own index, so neighbouring products share some modifier
    // names.
    for (int m = 0; m < modifiers; ++m) mods.push_back(modifier(i + m));
    return Json{{"name", name + " " + std::to_string(i)},
                {"quantity", i % 4 == 0 ? Json(0.5) : Json(1 + i % 3)},
                {"price", amount(i)},
                {"cost", amount(i + 2)},
                {"modifiers", mods}};
}

inline Json tags() { return Json::array({"новинка", "острое", "хит"}); }

// Picture links point at a closed loopback port, so nothing leaves the machine.
// A busy order: `positions` positions with secondary products and modifiers, a loyalty block with
// promotions and recommendations, and a known client.
inline Json largeContext(int positions = 300) {
    // Each position carries five modifiers: two on the primary product, one on the secondary and
    // two of its own. The default 300 positions thus hold 600 products and 1500 modifiers. With 0
    // positions the list is empty, while the loyalty and client blocks stay the same size.
    Json items = Json::array();
    for (int i = 0; i < positions; ++i)
        items.push_back(Json{{"itemType", 1},
                             {"primary", product("Бургер с говядиной", i, 2)},
                             {"secondary", product("Напиток", i + 1, 1)},
                             {"modifiers", Json::array({modifier(i), modifier(i + 5)})}});
    Json promotions = Json::array();
    for (int i = 0; i < 50; ++i)
        promotions.push_back(Json{{"name", "Акция недели: второй кофе в подарок " + std::to_string(i)},
                                  {"tags", tags()},
                                  {"imageUrl", "http://127.0.0.1:9/promo/" + std::to_string(i) + ".png"}});
    Json recommendations = Json::array();
    for (int i = 0; i < 40; ++i)
        recommendations.push_back(Json{{"name", "Пирог с вишней " + std::to_string(i)},
                                       {"tags", tags()},
                                       {"imageUrl", "http://127.0.0.1:9/dish/" + std::to_string(i) + ".png"},
                                       {"price", amount(i)},
                                       {"weight", "0.250"},
                                       {"weightType", "кг"}});
    const Json loyalty{{"recommendations", recommendations},
                       {"promotions", promotions},
                       {"anonymousGreetingText", "Здравствуйте!"},
                       {"anonymousLoyaltyText", "Копите баллы"},
                       {"anonymousQrData", "https://loyalty.example/join?terminal=42"},
                       {"clientGreetingMessage", "Рады видеть вас снова"},
                       {"clientPointsTotal", 1250},
                       {"clientPointsAvailable", 1100},
                       {"orderPointsSpent", 120.5},
                       {"orderPointsEarned", 35},
                       {"promotionsApplied", 2},
                       {"bonusEarnEnabled", true},
                       {"loyaltyEnabled", true}};
    const Json context{{"terminalId", "6f1c2a34-9b7e-4d21-8f0a-2c5d7e9b1a40"},
                       {"greetingText", "Добро пожаловать"},
                       {"greetingLogoImage", "http://127.0.0.1:9/logo.png"},
                       {"roundingRule", "Down"},
                       {"greetingPromoImages", Json::array({"http://127.0.0.1:9/g1.png", "http://127.0.0.1:9/g2.png"})},
                       {"currentIikoScreen", "OrderEditScreen"},
                       {"orderOpened", true},
                       {"order",
                        {{"orderItems", items},
                         {"id", "b1a2c3d4-0000-4000-8000-000000000001"},
                         {"number", "1042"},
                         {"loyalty", loyalty},
                         {"client",
                          {{"name", "Иван"},
                           {"surname", "Петров"},
                           {"phoneNumber", "+79990001122"},
                           {"cardNumber", "7788"},
                           {"imageUrl", "http://127.0.0.1:9/c.png"}}},
                         {"discountAmount", "150.00"},
                         {"status", "New"}}}};
    return context;
}

} // namespace gs::bench
