#include "support/debug/DebugPayload.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace gs {
namespace {

QStringList namesOf(const std::vector<DebugValue>& values) {
    QStringList names;
    for (const DebugValue& v : values) names << v.name;
    return names;
}

TEST(DebugPayload, ListsAndObjectsBecomeNamedNodesAndAKeyPutAgainIsReplacedInPlace) {
    DebugPayload payload(QStringLiteral("ScreenHomeState"));
    payload.put("K", Json::parse(R"([{"a": 1, "b": "x"}, {"c": null}])"));
    payload.put("id", Json("first"));
    payload.put("K", Json::parse(R"([{"a": 1, "b": "x"}, {"c": null}])"));
    payload.put("id", Json(7));

    ASSERT_EQ(payload.getItems().size(), 2u);
    const DebugItem& list = payload.getItems()[0];
    EXPECT_EQ(list.key, "K");
    EXPECT_EQ(namesOf(list.values), QStringList({"K_1  { 2 }", "K_2  { 1 }"}));
    EXPECT_EQ(namesOf(list.values[0].children), QStringList({"a", "b"}));
    EXPECT_EQ(list.values[0].children[1].value, "x"); // a text shows without quotes
    EXPECT_EQ(list.values[1].children[0].value, "null");
    EXPECT_EQ(payload.getItems()[1].values[0].name, "id");
    EXPECT_EQ(payload.getItems()[1].values[0].value, "7");
}

TEST(DebugPayload, TheFilterSelectsValuesByKeyNameValueOrDescendantIgnoringCase) {
    DebugPayload payload(QStringLiteral("T"));
    payload.put("terminal", Json("abc-1"));
    payload.put("config", Json::parse(R"({"session": 240, "pin": {"settings_pin": "6058"}, "empty": []})"));

    const struct {
        const char* filter;
        const char* text;
    } cases[] = {
        {"", "\nT:\nterminal: abc-1\nT:\nsession: 240\npin  { 1 }:\nsettings_pin: 6058\n"},
        {"ABC", "\nT:\nterminal: abc-1"},
        // A key that matches keeps every value, but each prints only what itself matches.
        {"Config", "\nT:\n\npin  { 1 }:\n\n"},
        // Found only deep inside a list: the list is kept, its other children print empty.
        {"6058", "\nT:\npin  { 1 }:\nsettings_pin: 6058"},
        {"empty", "\nT:\n"},
        {"nowhere", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(payload.toFilteredText(QString::fromUtf8(c.filter)), QString::fromUtf8(c.text)) << c.filter;
}

TEST(DebugPayload, AListContainsWhatAnyDescendantContains) {
    DebugPayload payload;
    payload.put("order", Json::parse(R"({"items": [{"name": "Капучино"}]})"));
    const DebugValue& items = payload.getItems()[0].values[0];
    EXPECT_TRUE(items.containsText("капучино"));
    EXPECT_TRUE(items.containsText("ITEMS"));
    EXPECT_FALSE(items.containsText("латте"));
    EXPECT_EQ(payload.getItems()[0].getFilteredValues("латте").size(), 0u);
    EXPECT_EQ(payload.getItems()[0].getFilteredValues("ORDER").size(), 1u);
}

} // namespace
} // namespace gs
