#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(CommandLineTest, ArgumentsAfterTheProgramNameKeepTheirSplitAndEveryLetter) {
    // A payload split at its blanks, with a restaurant name outside any ANSI code page but one.
    QByteArray program("guest-screen"), first(R"({"terminal_info":)"), second(R"({"name": "Кафе «Ёлка» 東京"}})");
    char* argv[] = {program.data(), first.data(), second.data(), nullptr};

    EXPECT_EQ(commandLineArguments(3, argv),
              (QStringList{QString::fromUtf8(first), QStringLiteral(u"{\"name\": \"Кафе «Ёлка» 東京\"}}")}));
    EXPECT_TRUE(commandLineArguments(1, argv).isEmpty());
}

} // namespace
} // namespace gs
