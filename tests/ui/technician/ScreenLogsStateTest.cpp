#include "ui/technician/ScreenLogsState.h"

#include "support/TestServices.h"
#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LimitedFileOutput.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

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
    // The log file of an earlier run, with the file output registered; the caller writes it.
    QString useLogFile() {
        const QString dir = service<AppPaths>()->documentsDir();
        QDir().mkpath(dir);
        services.registry().registerSingleton<LimitedFileOutput>(
            std::make_shared<LimitedFileOutput>(dir, FileLimits{}));
        return QDir(dir).filePath(QString::fromLatin1(LimitedFileOutput::kFileName));
    }
    void writeLogFile(const QStringList& lines) { writeLogFile(lines.join('\n').toUtf8() + '\n'); }
    void writeLogFile(const QByteArray& bytes) {
        QFile file(useLogFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // Where the item of this text stands among all items, or -1.
    int indexOf(const QString& displayText) const {
        const auto& items = logs.items();
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const LogItem& item) { return item.displayText == displayText; });
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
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

// A log file grown to hundreds of megabytes (here mostly a hole, which costs no disk) is read only as
// its newest part, starting at a whole line; the file's part ends with a note on what was left out.
TEST_F(ScreenLogsStateTest, OfAHugeLogFileOnlyTheNewestPartIsReadFromAWholeLine) {
    constexpr qint64 hole = 300 * 1024 * 1024;
    constexpr int written = 150000;
    const auto line = [](int i) {
        return QStringLiteral("2024-04-30 09:00:00.000001 [I] line %1").arg(i, 6, 10, QLatin1Char('0'));
    };
    const qint64 lineBytes = line(0).size() + 1;
    QFile file(useLogFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(hole));
    ASSERT_TRUE(file.seek(hole));
    QByteArray tail;
    for (int i = 1; i <= written; ++i) tail += line(i).toUtf8() + '\n';
    ASSERT_EQ(file.write(tail), tail.size());
    file.close();
    const qint64 fileSize = hole + tail.size();
    ASSERT_GT(tail.size(), ScreenLogsState::kMaxFileBytes);

    logs.load();
    const auto& items = logs.items();
    const size_t first = 4; // after this run's four lines
    ASSERT_TRUE(items[first].displayText.startsWith("Old session logs\nLines count["));
    const int read = static_cast<int>(
        QRegularExpression(QStringLiteral("\\[(\\d+)\\]")).match(items[first].displayText).captured(1).toInt());
    EXPECT_LE(read * lineBytes, ScreenLogsState::kMaxFileBytes);
    EXPECT_GT(read * lineBytes, ScreenLogsState::kMaxFileBytes - 2 * lineBytes);
    ASSERT_EQ(items.size(), first + read + 3);
    EXPECT_EQ(items[first + 1].rawText, line(written));               // newest first
    EXPECT_EQ(items[first + read].rawText, line(written - read + 1)); // the oldest read is whole
    EXPECT_EQ(items[first + read + 1].displayText,
              QStringLiteral("Earlier lines left out\nSkipped bytes[%1]\nRead size[%2]")
                  .arg(fileSize - read * lineBytes)
                  .arg(ScreenLogsState::kMaxFileBytes));
    EXPECT_TRUE(items[first + read + 2].displayText.startsWith("Logs End"));
}

TEST_F(ScreenLogsStateTest, ALogFileOfOneLineLongerThanWhatIsReadShowsOnlyTheNote) {
    const QByteArray line = QByteArray(ScreenLogsState::kMaxFileBytes + 10, 'x') + '\n';
    writeLogFile(line);
    logs.load();
    const int title = indexOf("Old session logs\nLines count[0]\nMax Cash Size[500]");
    ASSERT_GE(title, 0);
    EXPECT_EQ(logs.items()[title + 1].displayText,
              QStringLiteral("Earlier lines left out\nSkipped bytes[%1]\nRead size[%2]")
                  .arg(line.size())
                  .arg(ScreenLogsState::kMaxFileBytes));
}

// A line of a megabyte and bytes that are no text, in this run's buffer and in the file: each is an
// entry whose body is cut as any other, and a request line of that size still opens as a tree.
TEST_F(ScreenLogsStateTest, AMegabyteLineAndBinaryJunkBecomeOrdinaryEntries) {
    const QString megabyte(1024 * 1024, QLatin1Char('x'));
    const QString request =
        "2024-05-01 12:00:04.000001 [I] Request <= [GET http://h/b] code[200] headers[] data[\"" + megabyte + "\"]";
    auto buffer = service<LimitedConsoleOutput>();
    for (const QString& line : {request, "2024-05-01 12:00:05.000001 [I] " + megabyte})
        buffer->output(OutputEvent{{line}, {}});
    EXPECT_EQ(buffer->getCash().back().text().size(), megabyte.size() + 31);

    QByteArray junk; // every byte value, line breaks and NULs among them, most of them no UTF-8
    for (int i = 0; i < 64 * 1024; ++i) junk += static_cast<char>(i % 256);
    writeLogFile(junk + '\n' + megabyte.toUtf8() + '\n');

    logs.load();
    logs.onFilterTap(0); // every entry
    ASSERT_EQ(logs.entries()->at(0)->rawText, "2024-05-01 12:00:05.000001 [I] " + megabyte);
    const auto body = [&](int row) { return LogEntries::bodyText(*logs.entries()->at(row)); };
    EXPECT_EQ(body(0).size(), LogEntries::kCollapsedLength);
    logs.toggle(0);
    EXPECT_EQ(body(0).size(), LogEntries::kExpandedLength);

    ASSERT_EQ(logs.entries()->at(1)->kind, LogItem::Kind::Request);
    EXPECT_EQ(logs.entries()->at(1)->code, "200");
    logs.toggle(1);
    const auto tree = logs.entries()->data(logs.entries()->index(1), LogEntries::PayloadRole).value<DebugPayload>();
    EXPECT_EQ(tree.getItems().back().values.front().value, megabyte);

    QString fromFile; // the file's entries, newest first
    for (const LogItem& item : logs.items())
        if (item.isOldSession) fromFile += item.rawText;
    EXPECT_TRUE(fromFile.startsWith(megabyte));
    EXPECT_TRUE(fromFile.contains(QChar(0xFFFD)));
    EXPECT_TRUE(fromFile.contains(QChar(0)));
}

} // namespace
} // namespace gs
