/*
 * Compares whole strings, so the tests fix both the exact text form of TextItem, in which the type
 * appears as a qualified member name, and the exact order of kTextItemTypeColors.
 */
#include "app/tools/TextItem.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(TextItemTest, TextFormsNameTheTypeAndItsMember) {
    struct Case {
        TextItem item;
        const char* form;
    };
    // The first two items are built without the third argument and must still print an empty
    // args[] part; the third shows the value passed, args[x].
    const std::vector<Case> cases{
        {TextItem(QStringLiteral("Big "), TextItemType::text), "TextItem(text[Big ] type[TextItemType.text] args[])"},
        {TextItem(QStringLiteral("PIZZA"), TextItemType::promocode),
         "TextItem(text[PIZZA] type[TextItemType.promocode] args[])"},
        {TextItem(QStringLiteral("sale"), TextItemType::generalV2, QStringLiteral("x")),
         "TextItem(text[sale] type[TextItemType.generalV2] args[x])"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.item.toString(), QString::fromUtf8(c.form)) << c.form;
}

TEST(TextItemTest, TheColourListRunsFromPlain1ToHint) {
    QStringList names;
    // Joining the names in list order means that a missing, added or swapped entry fails.
    for (TextItemType type : kTextItemTypeColors) names << textItemTypeText(type);
    EXPECT_EQ(names.join(' '), QStringLiteral("TextItemType.plain_1 TextItemType.plain_2 TextItemType.basic_1 "
                                              "TextItemType.basic_2 TextItemType.basic_3 TextItemType.dark_1 "
                                              "TextItemType.dark_2 TextItemType.superdark TextItemType.light "
                                              "TextItemType.general TextItemType.generalV2 TextItemType.secondary "
                                              "TextItemType.secondaryV2 TextItemType.tertiary TextItemType.green "
                                              "TextItemType.error TextItemType.success TextItemType.hint"));
}

} // namespace
} // namespace gs
