/*
 * Checks the path of a log message: the caller's name is read from a function signature, the line
 * is formatted with the test clock's time, and outputs then keep it in a bounded memory buffer, a
 * bounded file and the capturing test log. The hide list acts on the message before the line
 * reaches the outputs. Switching file logging on or off rebuilds the outputs while the program
 * runs, so the file tests also check that history is replayed and that the other outputs survive.
 */
#include "support/TestServices.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LimitedFileOutput.h"
#include "support/logger/Log.h"
#include "support/logger/LogTextBytes.h"
#include "support/logger/LoggerSetup.h"
#include "support/logger/LoggerTools.h"
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace gs {
namespace {

// Gives the log calls a known class and method name, including a call from a lambda, which must be
// credited to the enclosing method.
struct Sample {
    void method() { logI(QStringLiteral("hello")); }
    void withLambda() {
        auto inner = [] { logI(QStringLiteral("from lambda")); };
        inner();
    }
};

TEST(CallerName, ReadsClassAndMethodFromCompilerSignatures) {
    // Return type, namespace and parameters are dropped. Spaces and colons inside template
    // arguments, as in the std::map case, must not be mistaken for the start of the name, and a
    // lambda suffix is cut off. An empty signature gives an empty name.
    const std::vector<std::pair<std::string_view, QString>> cases{
        {"void gs::ServiceTerminals::sendConnect()", "ServiceTerminals.sendConnect"},
        {"QCoro::Task<void> gs::ServiceTerminals::sendSubscribe(const QString&, int)",
         "ServiceTerminals.sendSubscribe"},
        {"std::map<int, std::vector<int> > gs::A::b(std::function<void(int)>)", "A.b"},
        {"gs::ServiceRabbit::onMessage(const QByteArray&)::<lambda()>", "ServiceRabbit.onMessage"},
        {"int main(int, char**)", "main"},
        {"", ""},
    };
    for (const auto& [signature, expected] : cases) EXPECT_EQ(callerName(signature), expected) << signature;
}

TEST(Logger, LinesCarryLocalTimeLevelCallerAndErrorPart) {
    test::TestServices services;
    services.clock().set(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42)));
    Sample().method();
    Sample().withLambda();
    logE(QStringLiteral("failed"), QStringLiteral("boom"));
    sharedLogger()->info("ToolsStorage", "tagged");
    sharedLogger()->e("plain");
    const QStringList& lines = services.log().lines;
    ASSERT_GE(lines.size(), 5);
    // Only the last five lines are compared, so lines logged earlier during set-up do not shift
    // the indexes.
    const auto tail = lines.mid(lines.size() - 5);
    EXPECT_EQ(tail[0], "2024-03-05 14:07:09.042 [I] [Sample.method] hello");
    EXPECT_EQ(tail[1], "2024-03-05 14:07:09.042 [I] [Sample.withLambda] from lambda");
    // GoogleTest turns a test into a class named after suite and test with a TestBody method, and
    // that is the caller found here.
    EXPECT_EQ(tail[2], "2024-03-05 14:07:09.042 [E] [Logger_LinesCarryLocalTimeLevelCallerAndErrorPart_Test.TestBody] "
                       "failed  ERROR: boom");
    // Calls made directly on the shared logger carry no caller: the tag, if there is one, stands
    // without brackets.
    EXPECT_EQ(tail[3], "2024-03-05 14:07:09.042 [I] ToolsStorage tagged");
    EXPECT_EQ(tail[4], "2024-03-05 14:07:09.042 [E] plain");
}

TEST(Logger, HideListReplacesMatchingMessagesCaseInsensitively) {
    test::TestServices services;
    LoggerTools::hideLogsWithThisText() = {QStringLiteral("secret")};
    logI(QStringLiteral("a SECRET value"));
    sharedLogger()->info("Tag", "Secret too");
    logI(QStringLiteral("plain"));
    // The list is shared by the whole process; left filled, it would hide messages in later tests.
    LoggerTools::hideLogsWithThisText().clear();
    const auto tail = services.log().lines.mid(services.log().lines.size() - 3);
    EXPECT_TRUE(tail[0].endsWith("[] HIDED BY LoggerTools.collapseLogsWithThisText key[secret]") ||
                tail[0].endsWith("] HIDED BY LoggerTools.collapseLogsWithThisText key[secret]"));
    // The replacement takes the place of the tag as well, so it follows the level directly.
    EXPECT_TRUE(tail[1].endsWith("[I] HIDED BY LoggerTools.collapseLogsWithThisText key[secret]"));
    EXPECT_TRUE(tail[2].endsWith("plain"));
}

TEST(LimitedConsoleOutput, KeepsAThousandAndCutsBackToNineHundred) {
    LimitedConsoleOutput buffer;
    auto event = [](int i) { return OutputEvent{{QString::number(i)}, {}}; };
    for (int i = 1; i <= 1000; ++i) buffer.output(event(i));
    EXPECT_EQ(buffer.getCash().size(), 1000u);
    buffer.output(event(1001));
    const auto kept = buffer.getCash();
    ASSERT_EQ(kept.size(), 900u);
    EXPECT_EQ(kept.front().text(), "102");
    EXPECT_EQ(kept.back().text(), "1001");
}

TEST(LimitedConsoleOutput, KeepsItsTextUnderAByteBoundWhateverTheLineCount) {
    LimitedConsoleOutput buffer;
    // Each event holds two such texts, about 1 MiB in UTF-16, so forty events come to about 40 MiB
    // while their count stays far below 1000.
    const QString large(256 * 1024, QLatin1Char('x'));
    auto event = [&](int i) {
        return OutputEvent{{QString::number(i) + large}, {LogLevel::Info, QString::number(i) + large, {}, {}}};
    };
    for (int i = 1; i <= 40; ++i) buffer.output(event(i));
    const auto kept = buffer.getCash();
    qsizetype bytes = 0;
    for (const OutputEvent& e : kept) bytes += textBytes(e);
    EXPECT_LE(bytes, LimitedConsoleOutput::kLimitBytes);
    // Rules out meeting the bound by throwing away everything but the newest event.
    EXPECT_GT(kept.size(), 1u);
    EXPECT_TRUE(kept.back().text().startsWith(QStringLiteral("40x")));
}

// Gives the tests direct access to the log file, so they can prepare or read it apart from the
// logger. The services member is built anew for each test and must exist before the helpers look
// up the paths.
class LogFileTest : public ::testing::Test {
protected:
    QStringList fileLines() const {
        QFile file(QDir(service<AppPaths>()->documentsDir()).filePath("app_logs.txt"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // Splitting "a\n" gives "a" and an empty string, so the last element is never a row. An
        // empty file gives one empty string and ends up as an empty list.
        lines.removeLast(); // the text ends with a line break
        return lines;
    }
    void writeFile(int rows) const {
        QDir().mkpath(service<AppPaths>()->documentsDir());
        QFile file(QDir(service<AppPaths>()->documentsDir()).filePath("app_logs.txt"));
        // Opening with WriteOnly truncates, so the file holds exactly these rows afterwards. The
        // assertion returns on failure, which is why the helper returns void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= rows; ++i) file.write(QByteArray("old ") + QByteArray::number(i) + '\n');
    }

    // The switch replays the recent lines 10 ms apart in virtual time.
    void switchFileLogging(bool on) {
        // Time is advanced before the await because the replay waits on the virtual clock, which
        // nothing would move during the await. At 10 ms a line, the buffer's limit of 1000 lines
        // needs 10 seconds, and 100 are given.
        auto switching = updateLogger(on);
        services.advance(Milliseconds(100000));
        test::await(std::move(switching));
    }

    test::TestServices services;
};

TEST_F(LogFileTest, AFileOf501RowsIsCutToItsNewest400AfterTheNextAppend) {
    switchFileLogging(true);
    // Written after the switch, since the replay appends lines of its own and the count has to be
    // exact. The next message makes 501 rows, and the cut leaves "old 102" to "old 500" plus the
    // new one, 400 in all.
    writeFile(500);
    logI(QStringLiteral("newest"));
    const QStringList lines = fileLines();
    ASSERT_EQ(lines.size(), 400);
    EXPECT_TRUE(lines.last().endsWith("newest"));
}

// A file left hundreds of megabytes long (here mostly a hole, which costs no disk) is counted as it
// streams by and cut back from its end: its newest rows stay, whatever came before them.
TEST_F(LogFileTest, AHugeFileLeftBehindIsCutToItsNewestRows) {
    constexpr qint64 hole = 300 * 1024 * 1024;
    QDir().mkpath(service<AppPaths>()->documentsDir());
    QFile file(QDir(service<AppPaths>()->documentsDir()).filePath("app_logs.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(hole));
    // Resizing does not move the write position; without the seek the rows would overwrite the
    // start of the hole.
    ASSERT_TRUE(file.seek(hole));
    // Ends the hole, so its zero bytes form one huge row of their own, older than the 600 real
    // ones.
    file.write("\n");
    for (int i = 1; i <= 600; ++i) file.write("old " + QByteArray::number(i) + '\n');
    file.close();

    switchFileLogging(true);
    logI(QStringLiteral("newest"));
    const QStringList lines = fileLines();
    // Only an upper bound is checked, because replayed lines are appended as well and affect when
    // the cut happens.
    ASSERT_LE(lines.size(), 500);
    EXPECT_TRUE(lines.last().endsWith("newest"));
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains(QChar(0)); }));
    EXPECT_LT(QFileInfo(file).size(), 1024 * 1024);
}

TEST_F(LogFileTest, LongLinesAreCutTo5000CharactersInTheFileButKeptWholeInTheBuffer) {
    switchFileLogging(true);
    const QString longText(6000, QLatin1Char('x'));
    sharedLogger()->i(longText);
    // The limit applies to the whole line, so the time and level prefix counts towards the 5000
    // characters.
    EXPECT_EQ(fileLines().last().size(), 5000);
    EXPECT_TRUE(service<LimitedConsoleOutput>()->getCash().back().text().endsWith(longText));
}

TEST_F(LogFileTest, SwitchingFileLoggingReplaysHistoryAndKeepsTheAdditionalOutputs) {
    logI(QStringLiteral("before switch"));
    switchFileLogging(true);

    const QStringList lines = fileLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        // A replayed line arrives as the message of a new line, so the level mark appears twice:
        // once from the new prefix and once from the original text.
        return l.contains("[I] ") && l.indexOf("[I]") != l.lastIndexOf("[I]") && l.endsWith("before switch");
    }));

    // The start-up outputs (here: the capturing one, in production log shipping) still get lines.
    services.log().lines.clear();
    logI(QStringLiteral("after switch"));
    EXPECT_TRUE(services.log().contains("after switch"));
    EXPECT_TRUE(fileLines().last().endsWith("after switch"));

    switchFileLogging(false);
    services.log().lines.clear();
    logI(QStringLiteral("file off"));
    EXPECT_TRUE(services.log().contains("file off"));
    // The file stays in place after the switch, with its old last line, but gets no new ones.
    EXPECT_FALSE(fileLines().last().endsWith("file off"));
}

} // namespace
} // namespace gs
