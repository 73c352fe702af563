/*
 * Checks how lines of the log become entries for the technician's view. A line is split into time,
 * level and message, and a message that describes a request is further read into address, code,
 * headers and data. The later tests cover what the list displays for such an entry, and the
 * helpers that read bracketed groups and turn printed headers into JSON. Malformed input runs
 * through all of it: an entry keeps what could be read and falls back to plain text for the rest.
 */
#include "ui/technician/LogItem.h"

#include "support/TestServices.h"
#include "ui/technician/LogEntries.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Takes the first entry, so the line given must produce at least one.
LogItem one(const QString& line) { return mapLogs({line}, false).front(); }

TEST(LogItem, ALineGivesItsTimeMessageLevelAndKind) {
    test::TestServices services;
    // The level is found by position. With six fraction digits the stamp takes 26 characters and
    // the letter stands at index 28. With three digits index 28 is the L of "Low", which is no
    // level, so the line is white. A line too short to reach that place comes out red.
    const struct {
        const char* line;
        const char* date;
        const char* display;
        QColor color;
        LogItem::Kind kind;
    } cases[] = {
        {"2024-05-01 12:34:56.789012 [W] Low memory", "12:34:56", "Low memory", Qt::yellow, LogItem::Kind::Text},
        // With three fraction digits the level's place holds a letter of the message.
        {"2024-05-01 12:34:56.789 [W] Low memory", "12:34:56", "Low memory", Qt::white, LogItem::Kind::Text},
        {"2024-05-01 12:34:56.789012 [E] [A.b] failed", "12:34:56", "[A.b] failed", Qt::red, LogItem::Kind::Text},
        {"no time stamp on this rather long line", "", "no time stamp on this rather long line", Qt::white,
         LogItem::Kind::Text},
        {"short", "", "short", Qt::red, LogItem::Kind::Text},
        {"2024-05-01 12:34:56.789012 [FATAL] down", "12:34:56", "[FATAL] down", QColor(Qt::white), LogItem::Kind::Text},
        {"2024-05-01 12:34:56.789012 [I] Request => [GET http://h/a] headers[]", "12:34:56",
         "Request => [GET http://h/a] headers[]", Qt::white, LogItem::Kind::Text}, // no data: plain text
        {"2024-05-01 12:34:56.789012 [I] Request => [GET http://h/a] headers[] data[null]", "12:34:56",
         "Request => [GET http://h/a] headers[] data[null]", Qt::white, LogItem::Kind::Request},
    };
    for (const auto& c : cases) {
        const LogItem item = one(QString::fromUtf8(c.line));
        EXPECT_EQ(item.dateText, QString::fromUtf8(c.date)) << c.line;
        EXPECT_EQ(item.displayText, QString::fromUtf8(c.display)) << c.line;
        EXPECT_EQ(item.color(), c.color) << c.line;
        EXPECT_EQ(item.kind, c.kind) << c.line;
        // The raw text stays the full line, stamp and level included.
        EXPECT_EQ(item.rawText, QString::fromUtf8(c.line));
    }
}

TEST(LogItem, ARequestLineGivesItsUrlCodeHeadersAndData) {
    test::TestServices services;
    // The optional fields tell absent from empty: headers[] gives an empty string, no headers
    // group gives no value. Data has no such distinction and is empty in both cases. Codes 404 and
    // 500 count as errors, 200 and a missing code do not.
    const struct {
        const char* message;
        const char* url;
        std::optional<QString> code;
        std::optional<QString> headers;
        const char* data;
        bool hasError;
    } cases[] = {
        {"Request => [POST http://h/api] headers[content-type: application/json] data[{\"a\": [1]}]",
         "=> POST http://h/api", std::nullopt, "content-type: application/json", "{\"a\": [1]}", false},
        {"Request <= [GET http://h/api] code[200] headers[x: 1] data[ok]", "<= GET http://h/api", "200", "x: 1", "ok",
         false},
        {"Request <= [GET http://h/p/1] code[404] headers[] data[{\"detail\": \"нет\"}]", "<= GET http://h/p/1", "404",
         "", "{\"detail\": \"нет\"}", true},
        // The failure form names the headers first and the request again.
        {"Request <= [GET http://h/x] ERROR 500 headers[h: v] [GET http://h/x] code[500] data[boom]",
         "<= GET http://h/x", "500", "h: v", "boom", true},
        // A bracket missing: what was read before stays, the rest is empty.
        {"Request => [GET http://h/y] code[201 data", "=> GET http://h/y", std::nullopt, std::nullopt, "", false},
        {"Request => GET nothing data", "", std::nullopt, std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        // Six fraction digits, so that the level is found where it is expected.
        const LogItem item = one(QStringLiteral("2024-05-01 12:34:56.789012 [I] ") + QString::fromUtf8(c.message));
        // The fields below have a meaning only for requests, so a wrong kind ends the test here.
        ASSERT_EQ(item.kind, LogItem::Kind::Request) << c.message;
        EXPECT_EQ(item.url, QString::fromUtf8(c.url)) << c.message;
        EXPECT_EQ(item.code, c.code) << c.message;
        EXPECT_EQ(item.headers, c.headers) << c.message;
        EXPECT_EQ(item.data, QString::fromUtf8(c.data)) << c.message;
        EXPECT_EQ(item.hasError(), c.hasError) << c.message;
    }
}

TEST(LogItem, RequestEntriesShowTheirUrlInRedOrBlueAndAnUnreadableOneItsWholeText) {
    test::TestServices services;
    const LogItem ok = one("2024-05-01 12:34:56.789012 [I] Request <= [GET http://h/a] code[200] data[1]");
    const LogItem missing = one("2024-05-01 12:34:56.789012 [I] Request <= [GET http://h/a] code[404] data[1]");
    // The word "data" is enough to make this a request, but without brackets no address can be
    // read from it.
    const LogItem broken = one("2024-05-01 12:34:56.789012 [I] Request => GET nothing data");
    EXPECT_EQ(LogEntries::bodyText(ok), "<= GET http://h/a");
    // Blue for an answer with code 200; the same request answered with 404 is red.
    EXPECT_EQ(LogEntries::bodyColor(ok), QColor(0x42, 0xa5, 0xf5));
    EXPECT_EQ(LogEntries::bodyColor(missing), QColor(Qt::red));
    EXPECT_EQ(LogEntries::bodyText(broken), "Request => GET nothing data");
    // An entry without an address is shown like plain text, in white.
    EXPECT_EQ(LogEntries::bodyColor(broken), QColor(Qt::white));
}

TEST(LogItem, HeadersPrintedAsAMapReadAsJsonUnlessAValueBreaksTheRewrite) {
    // Text that is already JSON keeps its types, so 1 stays a number, while the rewritten map
    // turns every value into a string, 7 into "7". The rewrite relies on commas and colons as
    // separators: in "{accept: a, b}" the b is left without a key, and in "{time: 12: 30}" there
    // is one colon too many, so neither gives a result.
    const struct {
        const char* text;
        std::optional<Json> json;
    } cases[] = {
        {"{\"a\": 1}", Json::parse(R"({"a": 1})")},
        {"{content-type: application/json, x-id: 7}",
         Json::parse(R"({"content-type": "application/json", "x-id": "7"})")},
        {"{accept: a, b}", std::nullopt},
        {"{time: 12: 30}", std::nullopt},
        {"plain", std::nullopt},
        {"[[[[[[[[", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tryParseJson(QString::fromUtf8(c.text)), c.json) << c.text;
    // No text gives no JSON, so an entry's optional headers can be passed in directly.
    EXPECT_EQ(tryParseJson(std::nullopt), std::nullopt);
    // Nesting far beyond any real answer is refused, not walked.
    EXPECT_EQ(tryParseJson(QString(100000, QChar('['))), std::nullopt);
}

TEST(LogItem, GroupsAreReadAsKeysAndRebuiltInAFixedOrder) {
    const auto info = getInfo("headers[h] [GET http://x] code[1] data[d] code[2]");
    // A group with no word before its bracket is stored as the url; the values keep their
    // brackets.
    EXPECT_EQ(info.at("url"), "[GET http://x]");
    EXPECT_EQ(info.at("code"), "[2]"); // a repeated key keeps its last value
    // The result is ordered url, code, headers, data whatever the order of the input, and the
    // spaces between the groups are gone.
    EXPECT_EQ(recognizeString("headers[h] [GET http://x] code[1] data[d]"), "[GET http://x]code[1]headers[h]data[d]");
    // An unclosed bracket throws here, whereas a log line with the same defect still becomes an
    // entry with what was read before it.
    EXPECT_THROW(getInfo("code[1"), std::out_of_range);
}

} // namespace
} // namespace gs
