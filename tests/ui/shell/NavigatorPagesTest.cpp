/*
 * Drives a navigator and checks the list model that mirrors its stack of routes, row by row.
 * PagesFixture joins the two and records each insert or removal the model announces as a short
 * string, so a test can compare the edits as well as the resulting rows. A model tester watches
 * the same model throughout and aborts when its signals and contents disagree. Changes within one
 * navigator must arrive as single edits, while a change of navigator must arrive as a reset.
 */
#include "ui/shell/NavigatorPages.h"

#include "support/TestServices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace gs {
namespace {

// A navigator whose routes are named by letters, and the rows NavigatorPages shows for it.
class PagesFixture {
public:
    // The model gets its navigator before the signals are connected, so the home row is in place
    // and is not among the recorded edits.
    PagesFixture() : navigator(FadeRoute("home", QUrl())) {
        pages.setNavigator(&navigator);
        QObject::connect(&pages, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            // One row at index 2 is written "+2", rows 2 to 3 in one signal "+2-3". Two separate
            // inserts stay two entries, so the tests can tell them apart.
            edits << QStringLiteral("+%1").arg(first) + (first == last ? QString() : QStringLiteral("-%1").arg(last));
        });
        QObject::connect(&pages, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            edits << QStringLiteral("-%1").arg(first) + (first == last ? QString() : QStringLiteral("-%1").arg(last));
        });
    }

    // Keeps the id under the route's name. The entry outlives the route, which lets a test close a
    // route that is already gone; opening a second route of the same name replaces it.
    void open(const QString& name, bool dialog) {
        Route route = FadeRoute(name, QUrl());
        route.isDialog = dialog;
        ids[name] = navigator.open(route).id;
    }

    QStringList rows() const {
        QStringList names;
        for (int row = 0; row < pages.rowCount(); ++row)
            names << pages.data(pages.index(row), NavigatorPages::Name).toString();
        return names;
    }

    // The names of the rows marked as shown, in stack order; rows() lists the hidden ones too.
    QStringList shown() const {
        QStringList names;
        for (int row = 0; row < pages.rowCount(); ++row)
            if (pages.data(pages.index(row), NavigatorPages::Shown).toBool())
                names << pages.data(pages.index(row), NavigatorPages::Name).toString();
        return names;
    }

    test::TestServices services;
    ToolsNavigator navigator;
    NavigatorPages pages;
    // Declared after the model it watches, so it is built on a complete model and destroyed before
    // it.
    QAbstractItemModelTester tester{&pages, QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::map<QString, int> ids;
    QStringList edits;
};

// A row that stays keeps its place (so QML keeps its item); only the rows that came or went are edited.
// The page under the top page stays shown, for the transition between them.
TEST(NavigatorPages, FollowsTheStackWithIncrementalInsertsAndRemoves) {
    // The cases form one story: each starts from the stack the one before it left, so they cannot
    // be reordered or run alone. Dialogs do not count as pages when deciding what stays shown.
    // With home, A, D the top page is A and the one under it home, so all three are shown; with
    // home, A, B, C only B and C are.
    const struct {
        const char* what;
        std::function<void(PagesFixture&)> act;
        QStringList rows;
        QStringList edits;
        QStringList shown;
    } cases[] = {
        {"a page on top", [](PagesFixture& f) { f.open("A", false); }, {"home", "A"}, {"+1"}, {"home", "A"}},
        {"a dialog over it",
         [](PagesFixture& f) { f.open("D", true); },
         {"home", "A", "D"},
         {"+2"},
         {"home", "A", "D"}},
        {"a second dialog",
         [](PagesFixture& f) { f.open("E", true); },
         {"home", "A", "D", "E"},
         {"+3"},
         {"home", "A", "D", "E"}},
        {"the middle dialog closed",
         [](PagesFixture& f) { f.navigator.close(f.ids["D"]); },
         {"home", "A", "E"},
         {"-2"},
         {"home", "A", "E"}},
        {"a closed route closed again",
         [](PagesFixture& f) { f.navigator.close(f.ids["D"]); },
         {"home", "A", "E"},
         {},
         {"home", "A", "E"}},
        {"the top popped", [](PagesFixture& f) { f.navigator.pop(); }, {"home", "A"}, {"-2"}, {"home", "A"}},
        {"two pages more",
         [](PagesFixture& f) { f.open("B", false), f.open("C", false); },
         {"home", "A", "B", "C"},
         {"+2", "+3"},
         {"B", "C"}},
        {"back to home", [](PagesFixture& f) { f.navigator.clearBackStack(); }, {"home"}, {"-3", "-2", "-1"}, {"home"}},
    };
    PagesFixture f;
    EXPECT_EQ(f.rows(), QStringList{"home"});
    for (const auto& c : cases) {
        // Cleared before each step, so only the edits of this step are compared.
        f.edits.clear();
        c.act(f);
        EXPECT_EQ(f.rows(), c.rows) << c.what;
        // The exact order matters. Going back to home removes rows 3, 2 and 1 one at a time from
        // the top, and closing a route twice must record nothing the second time.
        EXPECT_EQ(f.edits, c.edits) << c.what;
        EXPECT_EQ(f.shown(), c.shown) << c.what;
        // Read by name through the property system, the way QML reads it.
        EXPECT_EQ(f.pages.property("count").toInt(), c.rows.size()) << c.what;
    }
}

// Route ids are a navigator's own: the other navigator's home has the same id as this one's.
TEST(NavigatorPages, AnotherNavigatorReplacesEveryRow) {
    PagesFixture f;
    f.open("A", false);
    // Since the two home routes share an id, matching rows by id alone would keep the old "home"
    // row under the new navigator.
    ToolsNavigator other(FadeRoute("other", QUrl()));
    QSignalSpy reset(&f.pages, &QAbstractItemModel::modelReset);
    f.pages.setNavigator(&other);
    // One reset, because no row of the old navigator may be carried over.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(f.rows(), QStringList{"other"});
    // Without a navigator the model is empty. This also detaches it from the other navigator,
    // which is destroyed before the fixture.
    f.pages.setNavigator(nullptr);
    EXPECT_EQ(f.pages.rowCount(), 0);
}

} // namespace
} // namespace gs
