#include "platform/CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace gs {
namespace {

#ifndef _WIN32
// Elsewhere than on Windows the arguments are argv itself.
TEST(CommandLineTest, ArgumentsAfterTheProgramNameKeepTheirSplitAndEveryLetter) {
    // A payload split at its blanks, with a restaurant name outside any ANSI code page but one.
    QByteArray program("guest-screen"), first(R"({"terminal_info":)"), second(R"({"name": "Кафе «Ёлка» 東京"}})");
    char* argv[] = {program.data(), first.data(), second.data(), nullptr};

    EXPECT_EQ(commandLineArguments(3, argv),
              (QStringList{QString::fromUtf8(first), QStringLiteral(u"{\"name\": \"Кафе «Ёлка» 東京\"}}")}));
    EXPECT_TRUE(commandLineArguments(1, argv).isEmpty());
}
#endif

// A real child started with these arguments: on Windows they travel as one UTF-16 line, quoted by the
// starter and split again by the child, so quotes, backslashes and blanks must survive both.
TEST(CommandLineTest, AStartedProgramReadsEveryArgumentAsItWasGiven) {
    const std::vector<QStringList> cases{
        {},
        {QStringLiteral(R"({"terminal_info":)"), QStringLiteral(u"{\"name\": \"Кафе «Ёлка» 東京\"}}")},
        {QStringLiteral("two  blanks"), QStringLiteral("\ttab"), QString()},
        {QStringLiteral(R"(say "hi")"), QStringLiteral(R"(C:\folder\)"), QStringLiteral(R"(a\\"b)")},
    };
    for (const QStringList& arguments : cases) {
        QProcess child;
        child.start(QStringLiteral(GS_COMMAND_LINE_ECHO), arguments);
        ASSERT_TRUE(child.waitForFinished(30000)) << child.errorString().toStdString();
        const QJsonArray read = QJsonDocument::fromJson(child.readAllStandardOutput()).array();
        QStringList readArguments;
        for (const auto& value : read) readArguments << value.toString();
        EXPECT_EQ(readArguments, arguments) << arguments.join('|').toStdString();
    }
}

} // namespace
} // namespace gs
