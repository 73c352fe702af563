/*
 * Checks which row changes the order panel's model announces when a new app context arrives. Each
 * run sets a first context, creates a WidgetOrderState, attaches Qt's model tester and a recorder
 * to its lines, and then sets the second context. The recorded signals are compared with the
 * expected ones, as a view relies on them to keep its rows in step. Contexts are built from a
 * short notation, and their order id decides between a row by row update and a reset.
 */
#include "ui/order/OrderLinesModel.h"

#include "OrderTestSupport.h"
#include "support/TestServices.h"
#include "ui/order/WidgetOrderState.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Positions written as "name" or "name:cost" or "name+modifier".
Json position(const std::string& text) {
    Json item = Json::parse(R"({"primary": {"quantity": 1, "cost": 100}})");
    const auto colon = text.find(':');
    const auto plus = text.find('+');
    // npos is the largest value of its type, so the minimum picks the separator that is present;
    // with neither, substr takes the whole text.
    item["primary"]["name"] = text.substr(0, std::min(colon, plus));
    // std::stoi stops at the first character that is not a digit, so "A:150" gives a cost of 150
    // in place of the default 100.
    if (colon != std::string::npos) item["primary"]["cost"] = std::stoi(text.substr(colon + 1));
    if (plus != std::string::npos)
        item["modifiers"] = Json::array({Json{{"name", text.substr(plus + 1)}, {"quantity", 1}, {"cost", 10}}});
    return item;
}

Json contextOf(const char* id, std::initializer_list<const char*> positions) {
    Json items = Json::array();
    for (const char* text : positions) items.push_back(position(text));
    return Json{{"order", {{"id", id}, {"orderItems", items}}}};
}

// Every change the model announces, as "insert 2-3", "remove 1-1", "change 0-0" or "reset".
class Announcements : public QObject {
public:
    explicit Announcements(QAbstractItemModel* model) {
        // The helper is a local of the constructor, so the slots below capture a copy of it and
        // not a reference.
        const auto range = [this](const char* what, int first, int last) {
            said << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
        };
        // Passing this as the context object ends the connection when the recorder is destroyed.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [range](const QModelIndex&, int first, int last) { range("insert", first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [range](const QModelIndex&, int first, int last) { range("remove", first, last); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [range](const QModelIndex& from, const QModelIndex& to) { range("change", from.row(), to.row()); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { said << QStringLiteral("reset"); });
    }
    // Kept in the order the signals came, which the expected lists check as well.
    QStringList said;
};

class OrderLinesModelTest : public ::testing::Test {
protected:
    void SetUp() override { test::useDesign("basic", "light"); }
    test::TestServices services{true};
};

TEST_F(OrderLinesModelTest, ANewContextAnnouncesOnlyTheRowsThatCameWentOrChanged) {
    // Row numbers are those at the time of the signal. A row also changes when its place does,
    // since the first has no gap above and the last no divider below. With A, A growing to three,
    // the old rows still match as first and last, so the new one is the middle: insert 1-1.
    const struct {
        const char* transition;
        Json before;
        Json after;
        QStringList announced;
    } cases[] = {
        {"one added at the end",
         contextOf("o", {"A", "B"}),
         contextOf("o", {"A", "B", "C"}),
         {"change 1-1", "insert 2-2"}}, // B now ends in a divider
        {"one added in the middle",
         contextOf("o", {"A", "B", "C"}),
         contextOf("o", {"A", "X", "B", "C"}),
         {"insert 1-1"}},
        {"one added at the top",
         contextOf("o", {"A", "B"}),
         contextOf("o", {"X", "A", "B"}),
         {"insert 0-0", "change 1-1"}}, // A is no longer first
        {"one removed", contextOf("o", {"A", "B", "C"}), contextOf("o", {"A", "C"}), {"remove 1-1"}},
        {"the last removed", contextOf("o", {"A", "B", "C"}), contextOf("o", {"A", "B"}), {"change 1-1", "remove 2-2"}},
        {"an amount changed", contextOf("o", {"A:100", "B"}), contextOf("o", {"A:150", "B"}), {"change 0-0"}},
        {"a modifier added",
         contextOf("o", {"A", "B"}),
         contextOf("o", {"A+Сироп", "B"}),
         {"change 0-0", "insert 1-2"}}, // its heading and its row
        {"a third equal position", contextOf("o", {"A", "A"}), contextOf("o", {"A", "A", "A"}), {"insert 1-1"}},
        {"one of three equal positions removed",
         contextOf("o", {"A", "A", "A"}),
         contextOf("o", {"A", "A"}),
         {"remove 1-1"}},
        {"another order", contextOf("o", {"A", "B"}), contextOf("p", {"A", "B", "C"}), {"reset"}},
        {"the same context again", contextOf("o", {"A+Сироп", "B"}), contextOf("o", {"A+Сироп", "B"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transition);
        // The first context has to be in place before the panel is created, so that filling the
        // model is not recorded as a change.
        test::setContext(c.before);
        WidgetOrderState panel;
        // Checks the model's signals against its contents as they happen, and in Fatal mode aborts
        // the program at the first contradiction.
        QAbstractItemModelTester tester(panel.lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        Announcements announcements(panel.lines());
        test::setContext(c.after);
        // Read right after setContext() with no event loop in between, so the model has to update
        // within that call.
        EXPECT_EQ(announcements.said, c.announced);
        // Whatever was announced, the rows are the new context's.
        EXPECT_TRUE(panel.lines()->lines() == orderLines(AppContext::fromJson(c.after).order.value()));
    }
}

TEST_F(OrderLinesModelTest, OrdersTooFarApartAreReplacedInOneStep) {
    Json before = contextOf("o", {});
    Json after = contextOf("o", {});
    // A and B names never match, so the two orders share no row although their id is the same.
    // Without modifiers each position is one row, which makes 700 rows on either side.
    for (int i = 0; i < 700; ++i) {
        before["order"]["orderItems"].push_back(position("A" + std::to_string(i)));
        after["order"]["orderItems"].push_back(position("B" + std::to_string(i)));
    }
    test::setContext(before);
    WidgetOrderState panel;
    QAbstractItemModelTester tester(panel.lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    Announcements announcements(panel.lines());
    test::setContext(after);
    // The id is unchanged, so this is no reset: the model announces one removal of rows 0 to 699
    // and one insertion of as many, in that order.
    EXPECT_EQ(announcements.said, QStringList({"remove 0-699", "insert 0-699"}));
}

} // namespace
} // namespace gs
