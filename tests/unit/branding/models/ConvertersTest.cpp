/*
 * Checks how branding values pass between JSON and typed models: colours, numbers, the loosely
 * read caps flag and text styles. Reading tests run tables of inputs through a converter and
 * compare the result, while refusal tests expect a JsonError. The text style tests also set
 * fromJson against toJson, because letter spacing is a percentage of the size in JSON but pixels
 * in memory, and a style has to survive the trip in both directions.
 */
#include "branding/models/ColorConverter.h"
#include "branding/models/DesignConfig.h"
#include "branding/models/NumberConverter.h"
#include "branding/models/TextStyle.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Six digits are taken as opaque, so FF0000 becomes 0xFFFF0000, while eight digits carry alpha
// first. #abc is not the CSS short form: it is read as the plain number 0x00000ABC, whose alpha is
// 0.
TEST(ColorConverter, ReadsTheHexadecimalForms) {
    const struct {
        const char* text;
        QRgb argb;
    } cases[] = {
        {"#FF0000", 0xFFFF0000},   {"FF0000", 0xFFFF0000}, {"80FF0000", 0x80FF0000},
        {"#80ff0000", 0x80FF0000}, {"#abc", 0x00000ABC},   {"#00000000", 0x00000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorConverter::fromText(QString::fromLatin1(c.text)).rgba(), c.argb) << c.text;
}

TEST(ColorConverter, RefusesTextThatIsNotHexadecimalNamingIt) {
    for (const char* text : {"#GG0000", "", "#", "red", "#FF 000"}) {
        try {
            ColorConverter::fromText(QString::fromLatin1(text));
            // Without this line a text that is wrongly accepted would pass unnoticed, as the catch
            // block would simply not run. It records a failure and lets the remaining texts be
            // tried.
            ADD_FAILURE() << text << " was accepted";
        } catch (const JsonError& e) {
            // The message has to hold the refused text in double quotes, even when that text is
            // empty.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ColorConverter::fromJson(Json(12)), JsonError);
}

// The zero padding matters for reading back: with only six digits written, a transparent colour
// would return with alpha FF.
TEST(ColorConverter, WritesHashAndEightLowerCaseDigits) {
    EXPECT_EQ(ColorConverter::toText(QColor::fromRgba(0xFFFF0000)), QStringLiteral("#ffff0000"));
    EXPECT_EQ(ColorConverter::toText(QColor::fromRgba(0x00000ABC)), QStringLiteral("#00000abc"));
    EXPECT_EQ(ColorConverter::fromText(ColorConverter::toText(QColor::fromRgba(0x12345678))).rgba(), 0x12345678u);
}

// White space is dropped even between digits, so "1 2" gives 12. What cannot be read as a number
// yields no value instead of an exception, and true is not taken for 1.
TEST(NumberConverter, ReadsNumbersAndNumberTextsElseAbsent) {
    const struct {
        Json value;
        std::optional<double> expected;
    } cases[] = {
        {12, 12.0},
        {12.5, 12.5},
        {"12.5", 12.5},
        {"1 2", 12.0},
        {" -3 ", -3.0},
        {"abc", std::nullopt},
        {true, std::nullopt},
        {Json::object(), std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberConverter::fromJson(c.value), c.expected) << c.value.dump();
}

// The flag "caps" is carried unchanged and read loosely where the display interprets it.
TEST(FlagConverter, CapsIsCarriedAsGivenAndMeansUpperCaseUnlessOff) {
    const struct {
        Json caps;
        bool upperCase;
    } cases[] = {
        {nullptr, true}, {true, true},    {false, false}, {"No", false}, {"off", false},
        {0, false},      {"maybe", true}, {"YES", true},  {1, true},     {2, true},
    };
    for (const auto& c : cases) {
        Json json = Json::object();
        // The null row stands for a missing key, not for a null stored under "caps".
        if (!c.caps.is_null()) json["caps"] = c.caps;
        const DesignConfig config = DesignConfig::fromJson(json);
        EXPECT_EQ(config.isDefaultUpperCase(), c.upperCase) << c.caps.dump();
        // The given value is written back as it was, so "No" stays "No" and does not become false.
        EXPECT_EQ(config.toJson(), json);
    }
}

// Spacing is 2 percent of size 20, which is 0.4 pixels. The family is the last part of the link up
// to its first dot, so My-Font.b.ttf gives My-Font.
TEST(TextStyleConverter, ReadsPercentSpacingAxesAndTheFamilyOfAFontLink) {
    const TextStyle style = TextStyle::fromJson(
        Json{{"size", 20}, {"letter_spacing", 2}, {"weight", 500}, {"font_family", "https://cdn/fonts/My-Font.b.ttf"}});
    EXPECT_DOUBLE_EQ(*style.letterSpacing, 0.4);
    EXPECT_EQ(style.fontFamily, QStringLiteral("My-Font"));
    ASSERT_EQ(style.fontVariations.size(), 1u);
    EXPECT_EQ(style.fontVariations[0], (FontVariation{QStringLiteral("wght"), 500}));
    EXPECT_EQ(style.fontFamilyFallback, QStringList{QStringLiteral("Pragmatica")});

    const Json written = style.toJson();
    // Writing turns 0.4 pixels at size 20 back into 2 percent. An unset height is written as null,
    // but an unset width leaves its key out.
    EXPECT_EQ(written, (Json{{"size", 20.0},
                             {"height", nullptr},
                             {"font_family", "My-Font"},
                             {"letter_spacing", 2.0},
                             {"weight", 500.0}}));
    EXPECT_FALSE(written.contains("width"));
}

TEST(TextStyleConverter, WritingThenReadingKeepsTheStyle) {
    const TextStyle styles[] = {
        TextStyle::make(QStringLiteral("Pragmatica"), 12, 0.48, 1.25, 450, 90),
        TextStyle::make(QStringLiteral("Pragmatica"), 14, 0.24, 17.0 / 14, 600, 80),
        TextStyle::make(QStringLiteral("Helsa Display"), 110, -2.2, 9.0 / 11, std::nullopt, std::nullopt),
        TextStyle::make(QStringLiteral("Pragmatica"), 42, std::nullopt, 20.0 / 21, 800, 60),
    };
    for (const TextStyle& style : styles)
        EXPECT_EQ(TextStyle::fromJson(style.toJson()), style) << style.toJson().dump();
    // 0.48 pixels at size 12 is 4 percent.
    EXPECT_EQ(styles[0].toJson()["letter_spacing"], 4.0);
    // The axes are listed wght first, whatever the JSON order.
    const TextStyle read = TextStyle::fromJson(Json{{"width", 70}, {"weight", 300}, {"font_family", "A"}});
    EXPECT_EQ(read.fontVariations[0].axis, QStringLiteral("wght"));
    EXPECT_EQ(read.fontVariations[1].axis, QStringLiteral("wdth"));
    // Spacing missing from the JSON stays absent and is not read as zero.
    EXPECT_FALSE(read.letterSpacing);
}

TEST(TextStyleConverter, AStoredStyleKeepsItsLetterSpacingAtEveryStart) {
    // Through pixels and back these percentages came out a little off, and further off at each start.
    const struct {
        double size;
        double percent;
    } cases[] = {{12, 9.5}, {12, -9.5}, {12, -8.7}, {14, 3.3}};
    for (const auto& c : cases) {
        TextStyle style =
            TextStyle::fromJson(Json{{"size", c.size}, {"letter_spacing", c.percent}, {"font_family", "A"}});
        // Each pass goes through dumped text as a stored file would, so a rounding error would add
        // up over the three rounds. The percentage is then compared exactly.
        for (int start = 0; start < 3; ++start)
            style = TextStyle::fromJson(parseJson(QByteArray::fromStdString(style.toJson().dump())));
        EXPECT_EQ(style.toJson()["letter_spacing"], c.percent) << c.size << " " << c.percent;
        EXPECT_DOUBLE_EQ(*style.letterSpacing, c.size * c.percent / 100);
    }
    // A size set in code keeps the spacing in pixels, and writes the percent it now is.
    TextStyle scaled = TextStyle::fromJson(Json{{"size", 20}, {"letter_spacing", 2}, {"font_family", "A"}});
    // The spacing stays at 0.4 pixels, which is 1 percent of 40, so the percentage read earlier
    // must not be written once the size has changed.
    scaled.fontSize = 40;
    EXPECT_DOUBLE_EQ(*scaled.letterSpacing, 0.4);
    EXPECT_EQ(scaled.toJson()["letter_spacing"], 1.0);
}

// The family is the one member shown here as required: leaving it out, giving a number or passing
// an array in place of an object all throw.
TEST(TextStyleConverter, RefusesAStyleWithoutFamily) {
    EXPECT_THROW(TextStyle::fromJson(Json{{"size", 12}}), JsonError);
    EXPECT_THROW(TextStyle::fromJson(Json{{"size", 12}, {"font_family", 3}}), JsonError);
    EXPECT_THROW(TextStyle::fromJson(Json::array()), JsonError);
}

} // namespace
} // namespace gs
