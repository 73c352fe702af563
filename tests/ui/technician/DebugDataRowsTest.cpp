/*
 * Turns a payload into the flat rows of the debug view and follows them through a search and the
 * opening of a list. Each entry gives a key row and then a value row, and an opened list adds its
 * contents below, one level deeper.
 */
#include "ui/technician/DebugDataRows.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

struct ShownRow {
    int kind;
    int depth;
    bool marked;
    bool operator==(const ShownRow&) const = default;
};

// Keeps just the three roles the test compares, so a whole view can be checked in one expression.
std::vector<ShownRow> rowsOf(const DebugDataRows& rows) {
    std::vector<ShownRow> shown;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex at = rows.index(row);
        shown.push_back({rows.data(at, DebugDataRows::KindRole).toInt(),
                         rows.data(at, DebugDataRows::DepthRole).toInt(),
                         rows.data(at, DebugDataRows::MarkedRole).toBool()});
    }
    return shown;
}

TEST(DebugDataRows, ASearchFoundInsideACollapsedListMarksTheListAndTheKeyWithoutOpeningIt) {
    DebugPayload payload(QStringLiteral("ScreenHomeState"));
    payload.put("terminalId", Json("T-1"));
    payload.put("context", Json::parse(R"({"order": {"name": "Капучино"}})"));
    DebugDataRows rows;
    rows.setPayload(payload);
    using R = DebugDataRows;
    // Keys stand at rows 0 and 2, their values at 1 and 3; row 3 is the collapsed list.
    EXPECT_EQ(rowsOf(rows), (std::vector<ShownRow>{
                                {R::Key, 0, false}, {R::Simple, 0, false}, {R::Key, 0, false}, {R::List, 0, false}}));

    // The search is in lower case and the value is capitalised, so case must not matter.
    rows.setSearchText("капучино");
    EXPECT_EQ(rowsOf(rows), (std::vector<ShownRow>{
                                {R::Key, 0, false}, {R::Simple, 0, false}, {R::Key, 0, true}, {R::List, 0, true}}));

    rows.toggle(3);
    // The opened row is not marked itself; the match is highlighted inside its text instead.
    EXPECT_EQ(rowsOf(rows).back(), (ShownRow{R::Simple, 1, false}));
    EXPECT_TRUE(rows.data(rows.index(4), R::TextRole).toString().contains("background-color:red"));
    rows.toggle(3);
    // A second toggle takes the added row away again.
    EXPECT_EQ(rows.rowCount(), 4);
}

} // namespace
} // namespace gs
