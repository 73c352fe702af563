/*
 * Writes an AppContext as JSON text and compares it character by character, so the order of keys
 * and the form of each number count as well as the values. One test uses a context with every
 * field filled, the other uses nearly empty ones to show which keys are written regardless and
 * which are left out. The full context is also read back, to show that writing loses nothing of
 * what was read.
 */
#include "app/models/AppContext.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Every record and every optional key, with decimals given as integers, fractions and texts.
constexpr const char* kFullContext = R"({
  "terminalId": "t-1", "greetingText": "Добро пожаловать", "greetingLogoImage": "https://img/logo.png",
  "roundingRule": "Up", "greetingPromoImages": ["https://img/1.png", "https://img/2.png"],
  "currentIikoScreen": "OrderPayScreen", "orderOpened": true,
  "order": {
    "orderItems": [{
      "itemType": 2,
      "primary": {"name": "Бургер", "quantity": 2, "price": "250.50", "cost": 501.0,
                  "modifiers": [{"name": "Сыр", "quantity": 1, "price": 30, "cost": "30.00"}]},
      "secondary": {"name": "Кола", "quantity": 0.5, "price": 120, "cost": 60, "modifiers": []},
      "modifiers": [{"name": "Соус", "quantity": 1, "price": 1e1, "cost": 10}]
    }],
    "id": "o-1", "number": "42",
    "loyalty": {
      "recommendations": [{"name": "Пирог", "tags": ["new"], "imageUrl": "https://img/p.png",
                           "price": 199.9, "weight": "0.250", "weightType": "кг"}],
      "promotions": [{"name": "Скидка", "tags": ["a", "b"], "imageUrl": "https://img/s.png"}],
      "anonymousGreetingText": "Привет", "anonymousLoyaltyText": "Баллы", "anonymousQrData": "qr",
      "clientGreetingMessage": "Здравствуйте", "clientPointsTotal": 1000, "clientPointsAvailable": 900.9,
      "orderPointsSpent": 10.5, "orderPointsEarned": 25, "promotionsApplied": 1,
      "bonusEarnEnabled": true, "loyaltyEnabled": true
    },
    "client": {"name": "Иван", "surname": "Петров", "phoneNumber": "+79990000000", "cardNumber": "123",
               "imageUrl": "https://img/c.png"},
    "discountAmount": -12.50,
    "status": "Closed"
  }
})";

// The raw pieces join into one line without whitespace between them. Decimals come out as texts in
// their shortest form: 501.0 as "501", "250.50" as "250.5", 1e1 as "10", "0.250" as "0.25" and
// -12.50 as "-12.5". Loyalty points stay JSON numbers: clientPointsAvailable was cut from 900.9 to
// 900 when read, while orderPointsSpent keeps its 10.5. A new field in the context must be added
// here at the place where it is written.
constexpr const char* kFullContextWritten =
    R"({"terminalId":"t-1","greetingText":"Добро пожаловать","greetingLogoImage":"https://img/logo.png",)"
    R"("roundingRule":"Up","greetingPromoImages":["https://img/1.png","https://img/2.png"],)"
    R"("currentIikoScreen":"OrderPayScreen","orderOpened":true,"order":{"orderItems":[{"itemType":2,)"
    R"("primary":{"name":"Бургер","quantity":"2","price":"250.5","cost":"501",)"
    R"("modifiers":[{"name":"Сыр","quantity":"1","price":"30","cost":"30"}]},)"
    R"("secondary":{"name":"Кола","quantity":"0.5","price":"120","cost":"60","modifiers":[]},)"
    R"("modifiers":[{"name":"Соус","quantity":"1","price":"10","cost":"10"}]}],"id":"o-1","number":"42",)"
    R"("loyalty":{"recommendations":[{"name":"Пирог","tags":["new"],"imageUrl":"https://img/p.png",)"
    R"("price":"199.9","weight":"0.25","weightType":"кг"}],)"
    R"("promotions":[{"name":"Скидка","tags":["a","b"],"imageUrl":"https://img/s.png"}],)"
    R"("anonymousGreetingText":"Привет","anonymousLoyaltyText":"Баллы","anonymousQrData":"qr",)"
    R"("clientGreetingMessage":"Здравствуйте","clientPointsTotal":1000,"clientPointsAvailable":900,)"
    R"("orderPointsSpent":10.5,"orderPointsEarned":25,"promotionsApplied":1,"bonusEarnEnabled":true,)"
    R"("loyaltyEnabled":true},"client":{"name":"Иван","surname":"Петров","phoneNumber":"+79990000000",)"
    R"("cardNumber":"123","imageUrl":"https://img/c.png"},"discountAmount":"-12.5","status":"Closed"}})";

TEST(AppContextWrite, FullContextIsWrittenInFieldOrderWithDecimalsAsShortestTexts) {
    const AppContext context = AppContext::fromJson(Json::parse(kFullContext));
    // Compared as text, because comparing parsed values could miss a decimal written with extra
    // zeros or a key out of place.
    EXPECT_EQ(context.toJsonString().toStdString(), kFullContextWritten);
    // The written decimals are texts where the input had numbers. Reading takes both forms, so the
    // two contexts are equal.
    EXPECT_EQ(AppContext::fromJson(context.toJson()), context);
}

TEST(AppContextWrite, AbsentOptionalsAreLeftOutAndTheRestAlwaysWritten) {
    // The optional texts, the orderOpened flag and the order vanish when unset. The rounding rule
    // is written with its default and the promo images as an empty list.
    EXPECT_EQ(AppContext::fromJson(Json::object()).toJsonString().toStdString(),
              R"({"roundingRule":"Down","greetingPromoImages":[]})");
    // An order with one empty item shows the same split further down. The order's number and
    // client and the item's secondary product are left out, while id, status, the primary product
    // and the whole loyalty record are written with their defaults. Zero decimals appear as "0",
    // integer points as 0, and the floating-point orderPointsSpent as 0.0.
    const AppContext context = AppContext::fromJson(Json::parse(R"({"order": {"orderItems": [{}]}})"));
    EXPECT_EQ(context.toJsonString().toStdString(),
              R"({"roundingRule":"Down","greetingPromoImages":[],"order":{"orderItems":[{"itemType":0,)"
              R"("primary":{"name":"","quantity":"0","price":"0","cost":"0","modifiers":[]},"modifiers":[]}],)"
              R"("id":"","loyalty":{"recommendations":[],"promotions":[],"anonymousGreetingText":"",)"
              R"("anonymousLoyaltyText":"","anonymousQrData":"","clientGreetingMessage":"","clientPointsTotal":0,)"
              R"("clientPointsAvailable":0,"orderPointsSpent":0.0,"orderPointsEarned":0,"promotionsApplied":0,)"
              R"("bonusEarnEnabled":false,"loyaltyEnabled":false},"discountAmount":"0","status":""}})");
}

} // namespace
} // namespace gs
