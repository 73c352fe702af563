#include "ui/technician/ScreenLogsState.h"

#include "support/TestServices.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LimitedFileOutput.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The viewer over a buffer of known lines, oldest first, and optionally a log file from an earlier run.
class ScreenLogsStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& registry = services.registry();
        registry.unregister<LimitedConsoleOutput>();
        auto buffer = std::make_shared<LimitedConsoleOutput>();
        for (const char* line : {
                 "2024-05-01 12:00:00.000001 [I] [App.init] started",
                 "2024-05-01 12:00:01.000001 [I] Request => [GET http://h/a] headers[] data[null]",
                 "2024-05-01 12:00:02.000001 [W] [Memory] Low memory",
                 "2024-05-01 12:00:03.000001 [I] Request <= [GET http://h/a] code[404] headers[] data[{\"e\": 1}]",
             })
            buffer->output(OutputEvent{{QString::fromUtf8(line)}, {}});
        registry.registerSingleton<LimitedConsoleOutput>(buffer);
        logs.setFilters({QStringLiteral("Request"), QStringLiteral("ToolsStorage"), QString()});
    }
    void writeLogFile(const QStringList& lines) {
        const QString dir = service<AppPaths>()->documentsDir();
        QDir().mkpath(dir);
        QFile file(QDir(dir).filePath(QString::fromLatin1(LimitedFileOutput::kFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n').toUtf8() + '\n');
        services.registry().registerSingleton<LimitedFileOutput>(
            std::make_shared<LimitedFileOutput>(dir, FileLimits{}));
    }
    QStringList shown() {
        QStringList texts;
        for (int row = 0; row < logs.entries()->rowCount(); ++row) texts << logs.entries()->at(row)->displayText;
        return texts;
    }
    QStringList chipStates() {
        QStringList states;
        for (const QVariant& chip : logs.chips()) states << chip.toMap().value("state").toString();
        return states;
    }

    test::TestServices services{true};
    ScreenLogsState logs;
};

TEST_F(ScreenLogsStateTest, OpensOnTheRequestLinesNewestFirst) {
    logs.load();
    EXPECT_EQ(shown(), QStringList({"Request <= [GET http://h/a] code[404] headers[] data[{\"e\": 1}]",
                                    "Request => [GET http://h/a] headers[] data[null]"}));
    EXPECT_EQ(chipStates(), QStringList({"include", "", ""}));
    EXPECT_EQ(logs.items().back().displayText, "Logs End\nLines count[4]\nMax Cash Size[1000]");
}

TEST_F(ScreenLogsStateTest, ChipsIncludeOnATapExcludeOnALongPressAndTheSearchNarrows) {
    logs.load();
    logs.onFilterTap(0); // un-include "request": everything
    EXPECT_EQ(shown().size(), 5);
    logs.onFilterLongTap(0);
    EXPECT_EQ(chipStates(), QStringList({"exclude", "", ""}));
    EXPECT_EQ(shown(), QStringList({"[Memory] Low memory", "[App.init] started",
                                    "Logs End\nLines count[4]\nMax Cash Size[1000]"}));
    logs.setSearchText(QStringLiteral("MEMORY"));
    EXPECT_EQ(shown(), QStringList({"[Memory] Low memory"}));
    logs.setSearchText(QString());
    logs.onFilterLongTap(0); // excluded: a long press lets it go again
    logs.onFilterLongTap(2); // the empty text is in every entry
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ScreenLogsStateTest, TheLogFileFollowsUnderItsTitleNewestFirstAndSavingWritesEveryLine) {
    writeLogFile({"2024-04-30 09:00:00.000001 [I] yesterday first", "not a log line at all, but kept"});
    logs.load();
    logs.onFilterTap(0);
    EXPECT_EQ(shown().mid(4),
              QStringList({"Old session logs\nLines count[2]\nMax Cash Size[500]", "not a log line at all, but kept",
                           "yesterday first", "Logs End\nLines count[7]\nMax Cash Size[1000]"}));
    EXPECT_TRUE(logs.entries()->at(6)->isOldSession);

    const QString path = QDir(services.home()).filePath("saved.txt");
    ASSERT_TRUE(logs.saveAll(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n');
    EXPECT_EQ(lines.size(), 9); // seven lines and two titles without text of their own, and the last break
    EXPECT_EQ(lines.first(),
              "2024-05-01 12:00:03.000001 [I] Request <= [GET http://h/a] code[404] headers[] data[{\"e\": 1}]");
}

TEST_F(ScreenLogsStateTest, AnExpandedRequestShowsItsCodeHeadersAndBodyAsATree) {
    logs.load();
    logs.toggle(0);
    const auto payload = logs.entries()->data(logs.entries()->index(0), LogEntries::PayloadRole).value<DebugPayload>();
    QStringList keys;
    for (const DebugItem& item : payload.getItems()) keys << item.key;
    EXPECT_EQ(keys, QStringList({"Code", "Headers", "Body"}));
    EXPECT_EQ(payload.getItems()[2].values[0].name, "e");
    logs.toggle(0);
    EXPECT_FALSE(logs.entries()->data(logs.entries()->index(0), LogEntries::PayloadRole).isValid());
}

} // namespace
} // namespace gs
