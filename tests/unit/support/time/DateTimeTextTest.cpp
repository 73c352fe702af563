/*
 * Pins down which ISO 8601 texts are read as a moment in time. Text with a zone must give the
 * right instant, text without one is taken as local time, and everything that is not a complete,
 * valid date and time gives an empty result instead of a guess. The accepted and refused tables
 * belong together: many refused texts differ from an accepted one by a single detail.
 */
#include "support/time/DateTimeText.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ParseIsoDateTime, EveryIsoFormWithAZoneGivesItsInstant) {
    const QDateTime expected(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    struct Case {
        const char* text;
        QDateTime instant;
    };
    // Most rows are the same instant written differently. Day 065 of 2024 is 31 + 29 + 5, so 5
    // March; week 10 starts on Monday 4 March, so its day 2 is the 5th. A fraction belongs to the
    // last unit given: 14.5 is 14:30 and 14:07.25 is 14:07:15. Digits beyond milliseconds are cut
    // off, and "T14Z" lacks 7 minutes and 9 seconds, hence -429.
    const std::vector<Case> cases{
        {"2024-03-05T14:07:09Z", expected},
        {"2024-03-05T14:07:09z", expected},
        {"2024-03-05t14:07:09Z", expected},
        {"2024-03-05 14:07:09Z", expected},
        {"20240305T140709Z", expected},
        {"2024-03-05T17:07:09+03", expected},
        {"2024-03-05T17:07:09+03:00", expected},
        {"20240305T170709+0300", expected},
        {"2024-03-05T10:37:09-03:30", expected},
        {"2024-03-05T14:07:09.042Z", expected.addMSecs(42)},
        {"2024-03-05T14:07:09,5Z", expected.addMSecs(500)},
        {"2024-03-05T14:07:09.123456789Z", expected.addMSecs(123)},
        {"2024-03-05T14:07Z", expected.addSecs(-9)},
        {"2024-03-05T1407Z", expected.addSecs(-9)},
        {"2024-03-05T14Z", expected.addSecs(-429)},
        {"2024-03-05T14.5Z", QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC)},
        {"2024-03-05T14:07.25Z", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 15), Qt::UTC)},
        {"2024-065T14:07:09Z", expected},
        {"2024065T140709Z", expected},
        {"2024-W10-2T14:07:09Z", expected},
        {"2024W102T140709Z", expected},
        {"2024-03-04T24:00Z", QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC)},
        {"2024-03-06T00:07:09+10", expected},
        {"  2024-03-05T14:07:09Z ", expected},
    };
    for (const Case& c : cases) {
        const auto parsed = parseIsoDateTime(QString::fromLatin1(c.text));
        // The result is dereferenced next, so a refused text has to end the test here.
        ASSERT_TRUE(parsed) << c.text;
        // Comparing milliseconds since the epoch checks the instant alone, whatever offset the
        // result carries.
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), c.instant.toMSecsSinceEpoch()) << c.text;
    }
}

TEST(ParseIsoDateTime, WithoutAZoneItIsLocalTime) {
    const auto parsed = parseIsoDateTime(QStringLiteral("2024-03-05T14:07:09.042"));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42), Qt::LocalTime));
    // Equality of QDateTime compares instants, so the kind of time needs a check of its own.
    EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime);
}

TEST(ParseIsoDateTime, WhatIsNoDateTimeIsRefused) {
    // Besides values out of range, such as day 366 of 2023 or week 54, this covers mixed styles
    // within the date or within the time ("2024-0305", "14:0709"). Hour 24 is valid only as exact
    // midnight, so 24:00:01 fails. An offset needs two-digit hours below 24 and minutes below 60.
    // Spaces are tolerated around the text but not before the zone.
    for (const char* text : {"",
                             "yesterday",
                             "2024-03-05",
                             "14:07:09Z",
                             "2024-03-05T",
                             "2024-13-05T14:07Z",
                             "2024-02-30T14:07Z",
                             "2023-366T14:07Z",
                             "2024-W54-1T14:07Z",
                             "2024-W10-8T14:07Z",
                             "2024-03-05T25:00Z",
                             "2024-03-05T24:00:01Z",
                             "2024-03-05T14:60Z",
                             "2024-03-05T14:07:61Z",
                             "2024-0305T14:07Z",
                             "2024-03-05T14:0709Z",
                             "2024-03-05T14:07:09+3",
                             "2024-03-05T14:07:09+24",
                             "2024-03-05T14:07:09+03:60",
                             "2024-03-05T14:07:09 Z",
                             "2024-03-05T14:07:09.Z",
                             "24-03-05T14:07:09Z",
                             "2024-03-05T14:07:09Z trailing",
                             "2024-03-05T14:07:09UTC"})
        EXPECT_FALSE(parseIsoDateTime(QString::fromLatin1(text))) << text;
}

} // namespace
} // namespace gs
