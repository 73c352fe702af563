/*
 * Checks the functions that turn the current design into colours, sizes and texts for the
 * interface kit. Most tests put a design in place with useDesign() or a build config and then ask
 * the kit functions, which take the design from the services and not from an argument. Two tables
 * run over every pairing of the three design types with the two themes. The preloader, cursor,
 * countdown and counter rules get all they need as arguments and are tested without services.
 */
#include "ui/kit/KitRules.h"

#include "branding/services/ServiceLumoraDesign.h"
#include "support/BrandingTestSupport.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gs {
namespace {

// fromRgba keeps the alpha byte; the QColor constructor that takes a QRgb would make every colour
// opaque.
QColor argb(QRgb value) { return QColor::fromRgba(value); }

// The design type and colour theme of one case, with an optional design config beside them.
void useDesign(const char* preset, const char* theme, const Json& extra = Json::object()) {
    // The preset is written last, so it wins over one in the extra config. The theme is not part
    // of this config: it is set on the design service once the config is in place.
    Json design = extra;
    design["preset"] = preset;
    test::applyBuildConfig(test::buildConfigWithDesign(design));
    service<ServiceLumoraDesign>()->setDesignConfigColor(QString::fromLatin1(theme));
}

// One row of the table below. The rows fill the fields by position, and many neighbours have the
// same type, so a new or moved field must be matched in every row: a mix-up would still compile.
struct LookCase {
    const char* preset;
    const char* theme;
    QRgb fill, fillDisabled, text, textDisabled;
    double radius;
    QRgb dot;
    bool roundDots;
    QRgb barrier, focusUnderline, errorUnderline, label;
};

// GoogleTest builds a new fixture for each row, so no design carries over from one row to the
// next.
class KitLookByDesign : public ::testing::TestWithParam<LookCase> {
protected:
    test::TestServices services{true};
};

TEST_P(KitLookByDesign, ButtonsFieldsIndicatorAndBarrierFollowTheDesignTypeAndTheme) {
    const LookCase& c = GetParam();
    useDesign(c.preset, c.theme);
    EXPECT_EQ(kit::buttonFill(true), argb(c.fill));
    EXPECT_EQ(kit::buttonFill(false), argb(c.fillDisabled));
    EXPECT_EQ(kit::buttonTextColor(true), argb(c.text));
    EXPECT_EQ(kit::buttonTextColor(false), argb(c.textDisabled));
    EXPECT_EQ(kit::buttonRadius(), c.radius);
    EXPECT_EQ(kit::indicatorDotColor(), argb(c.dot));
    EXPECT_EQ(kit::indicatorDotsRound(), c.roundDots);
    EXPECT_EQ(kit::dialogBarrier(), argb(c.barrier));
    // Without a preloader tone in the config, the progress barrier is the same as the dialog's.
    EXPECT_EQ(kit::progressBarrier(), argb(c.barrier));
    // The arguments are error, focus and a given colour, in that order.
    EXPECT_EQ(kit::fieldUnderline(false, true, std::nullopt), argb(c.focusUnderline));
    // An error keeps its underline while the field has the focus.
    EXPECT_EQ(kit::fieldUnderline(true, true, std::nullopt), argb(c.errorUnderline));
    EXPECT_EQ(kit::fieldLabelColor(true), argb(c.errorUnderline));
    EXPECT_EQ(kit::fieldLabelColor(false), argb(c.label));
}

// The function at the end names each test after its row, such as basic_light. GoogleTest wants
// these names unique and made of letters, digits and underscores, so a second row with the same
// preset and theme needs another naming.
INSTANTIATE_TEST_SUITE_P(
    Table, KitLookByDesign,
    ::testing::Values(LookCase{"basic", "light", 0xFFFF1E1E, 0xFFF8F8F8, 0xFFF8F8F8, 0xFFD8D8D8, 4, 0xFFFF1E1E, true,
                               0x66000000, 0xFF101010, 0xFFFF1E1E, 0xFF008D42},
                      // The dark preset swaps the "plain" black for white, so the basic dark barrier is a light veil.
                      LookCase{"basic", "dark", 0xFFFF4040, 0xFF202020, 0xFF202020, 0xFF646464, 4, 0xFFFF4040, true,
                               0x66FFFFFF, 0xFFF8F8F8, 0xFFFF1E1E, 0xFF008D42},
                      LookCase{"classic", "dark", 0xFFD1B155, 0xFF625225, 0xFF080808, 0xFF080808, 0, 0xFFD1B155, true,
                               0xCC303030, 0xFF808080, 0xFFD15555, 0xFFD1B155},
                      LookCase{"classic", "light", 0xFF977C2C, 0xFF625225, 0xFFF8F8F8, 0xFFF8F8F8, 0, 0xFF977C2C, true,
                               0xCCD8D8D8, 0xFF808080, 0xFFD15555, 0xFF625225},
                      LookCase{"modern", "light", 0xFFFFDC60, 0xFF583030, 0xFF202020, 0xFF202020, 0, 0xFFFFDC60, false,
                               0x66000000, 0xFF583030, 0xFF7F0000, 0xFF202020},
                      LookCase{"modern", "dark", 0xFFCB552A, 0xFFA34522, 0xFF202020, 0xFF202020, 0, 0xFFCB552A, false,
                               0x66FFFFFF, 0xFFA34522, 0xFFFF4343, 0xFFF0F0F0}),
    [](const auto& info) { return std::string(info.param.preset) + "_" + info.param.theme; });

// WCAG's contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // Turns a stored sRGB channel into linear light, with the straight piece near black that
        // the formula prescribes.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white, and the 0.05 keeps
    // the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` seen through the translucent `veil`.
QColor composed(const QColor& veil, const QColor& over) {
    // Plain mixing by the veil's alpha. A 40% black veil over white gives 0.4 × 0 + 0.6 × 1 = 0.6
    // in each channel, a mid grey.
    const double a = veil.alphaF();
    return QColor::fromRgbF(static_cast<float>(a * veil.redF() + (1 - a) * over.redF()),
                            static_cast<float>(a * veil.greenF() + (1 - a) * over.greenF()),
                            static_cast<float>(a * veil.blueF() + (1 - a) * over.blueF()));
}

// One row of the card table, filled by position like LookCase.
struct CardCase {
    const char* preset;
    const char* theme;
    QRgb card, text, label;
};

// Has services of its own for each row, as the fixture above does.
class KitCardByDesign : public ::testing::TestWithParam<CardCase> {
protected:
    test::TestServices services{true};
};

// A dialog card keeps its edge against the backdrop over any screen, and its texts, the field label
// included, read on it.
TEST_P(KitCardByDesign, TheCardStandsApartAndItsTextsAndLabelRead) {
    // Black and white stand for the extremes a screen behind the dialog can have. The closest pair
    // is the light classic card over white: the veil gives 0.8 × 216 + 0.2 × 255, about 224, and
    // the white card reaches about 1.32 against it, just over the limit of 1.3.
    const CardCase& c = GetParam();
    useDesign(c.preset, c.theme);
    EXPECT_EQ(kit::cardColor(), argb(c.card));
    EXPECT_EQ(kit::cardTextColor(), argb(c.text));
    EXPECT_EQ(kit::fieldLabelColor(false), argb(c.label));
    // The veil is most of a classic card's own colour, so its edge stands out less than the others' do.
    for (const QColor screen : {QColor(Qt::black), QColor(Qt::white)})
        EXPECT_GE(contrast(kit::cardColor(), composed(kit::dialogBarrier(), screen)), 1.3)
            << screen.name().toStdString();
    // 7 is the ratio WCAG asks for at its stricter level, AAA.
    EXPECT_GE(contrast(kit::cardTextColor(), kit::cardColor()), 7.0);
    EXPECT_GE(contrast(kit::fieldLabelColor(false), kit::cardColor()), 4.0); // basic's green on white: 4.3
}

INSTANTIATE_TEST_SUITE_P(Table, KitCardByDesign,
                         ::testing::Values(CardCase{"basic", "light", 0xFFFEFEFE, 0xFF101010, 0xFF008D42},
                                           CardCase{"basic", "dark", 0xFF000000, 0xFFF8F8F8, 0xFF008D42},
                                           CardCase{"classic", "light", 0xFFFFFFFF, 0xFF080808, 0xFF625225},
                                           CardCase{"classic", "dark", 0xFF000000, 0xFFF8F8F8, 0xFFD1B155},
                                           CardCase{"modern", "light", 0xFFF0F0F0, 0xFF202020, 0xFF202020},
                                           CardCase{"modern", "dark", 0xFF202020, 0xFFF0F0F0, 0xFFF0F0F0}),
                         [](const auto& info) { return std::string(info.param.preset) + "_" + info.param.theme; });

TEST(KitRules, AnEmptyFieldShowsItsHintWithoutTheCursor) {
    // The cursor shows in one case of the four: the field has the focus and some text.
    const struct {
        bool hasFocus, isEmpty, shows;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases)
        EXPECT_EQ(kit::fieldShowsCursor(c.hasFocus, c.isEmpty), c.shows) << c.hasFocus << c.isEmpty;
}

TEST(KitRules, EveryBarcodeStandsOnWhiteWhateverTheDesign) {
    test::TestServices services(true);
    for (const char* preset : {"basic", "classic", "modern"}) {
        for (const char* theme : {"light", "dark"}) {
            // The theme changes what most of the kit returns, so the tile is asked for under all
            // six pairings.
            useDesign(preset, theme);
            EXPECT_EQ(kit::barcodeTile(), QColor(Qt::white)) << preset << " " << theme;
        }
    }
}

TEST(KitRules, DesignedRadiusAndTextColourWinInEveryDesignType) {
    test::TestServices services(true);
    for (const char* preset : {"basic", "classic", "modern"}) {
        SCOPED_TRACE(preset);
        useDesign(preset, "light",
                  Json::parse(R"({"button_border_radius": 12, "button_primary_text_color": "#123456"})"));
        // By default the radius is 4 in basic and 0 in the other two, so 12 can only come from the
        // config.
        EXPECT_EQ(kit::buttonRadius(), 12);
        // Asked for the disabled button, whose default differs from the enabled one in basic. A
        // colour given without alpha counts as opaque.
        EXPECT_EQ(kit::buttonTextColor(false), argb(0xFF123456));
    }
}

TEST(KitRules, OnlyTheDisabledModernButtonHasAVeil) {
    test::TestServices services(true);
    for (const char* preset : {"basic", "classic", "modern"}) {
        useDesign(preset, "light");
        EXPECT_FALSE(kit::buttonHasVeil(true)) << preset;
        // Made a std::string because == on two char pointers compares addresses, not letters.
        EXPECT_EQ(kit::buttonHasVeil(false), std::string(preset) == "modern") << preset;
    }
    // Black at 26 of 255, about a tenth.
    EXPECT_EQ(kit::buttonVeilColor(), QColor(0, 0, 0, 26));
}

TEST(KitRules, DividerIconAndPlaceholderDefaultsAndGivenValues) {
    test::TestServices services(true);
    struct Case {
        const char* preset;
        QRgb divider, strongDivider, icon, placeholder;
        double thickness;
    };
    // Only modern tells the strong divider from the ordinary one; in the other two rows both have
    // the same colour.
    for (const Case& c : {Case{"basic", 0xFFD8D8D8, 0xFFD8D8D8, 0xFF101010, 0xFFD8D8D8, 1.0},
                          Case{"classic", 0xFFD8D8D8, 0xFFD8D8D8, 0xFFD8D8D8, 0xFFD8D8D8, 1.5},
                          Case{"modern", 0xFFD0D0D0, 0xFF202020, 0xFF202020, 0xFFD0D0D0, 2.0}}) {
        SCOPED_TRACE(c.preset);
        // Applies the config without choosing a theme, unlike useDesign(), so the rows hold what
        // the preset gives by itself.
        test::applyBuildConfig(test::buildConfigWithDesign(Json{{"preset", c.preset}}));
        EXPECT_EQ(kit::dividerColor(std::nullopt, false), argb(c.divider));
        EXPECT_EQ(kit::dividerColor(std::nullopt, true), argb(c.strongDivider));
        // A given colour wins even where the strong divider is asked for.
        EXPECT_EQ(kit::dividerColor(QColor(Qt::red), true), QColor(Qt::red));
        EXPECT_EQ(kit::dividerThickness(std::nullopt), c.thickness);
        EXPECT_EQ(kit::dividerThickness(3.0), 3.0);
        EXPECT_EQ(kit::iconColor(std::nullopt), argb(c.icon));
        EXPECT_EQ(kit::iconColor(QColor(Qt::green)), QColor(Qt::green));
        // Without focus or error the field takes the colour it is given, else the divider's.
        EXPECT_EQ(kit::fieldUnderline(false, false, std::nullopt), argb(c.divider));
        EXPECT_EQ(kit::fieldUnderline(false, false, QColor(Qt::blue)), QColor(Qt::blue));
        QColor base = argb(c.placeholder);
        // Both shimmer colours are the placeholder's with another alpha: 77 of 255 is about 30%,
        // 153 is 60%.
        base.setAlpha(77);
        QColor highlight = argb(c.placeholder);
        highlight.setAlpha(153);
        EXPECT_EQ(kit::shimmerBase(), base);
        EXPECT_EQ(kit::shimmerHighlight(), highlight);
    }
}

TEST(KitRules, ThePreloaderToneReplacesTheProgressBarrier) {
    test::TestServices services(true);
    // Qt reads eight hex digits as alpha first, so the tone is 0x102030 at an alpha of 0x80.
    useDesign("classic", "dark", Json::parse(R"({"preloader_tone": "#80102030"})"));
    EXPECT_EQ(kit::progressBarrier(), argb(0x80102030));
    // The tone must not leak into the dialog barrier, which keeps the colour of the dark classic
    // design.
    EXPECT_EQ(kit::dialogBarrier(), argb(0xCC303030));
}

TEST(KitRules, ThePreloaderFileChoosesPictureVectorEmptyOrDots) {
    // The two flags are the answers the test gives when preloader() asks whether a file exists and
    // whether it decodes.
    struct Case {
        std::optional<QString> file;
        bool exists, decodes;
        kit::Preloader expected;
    };
    using K = kit::PreloaderKind;
    // The rows show the order of the rules. Only the part after the last slash counts, and it is
    // looked up under assets/images with its case kept, while the extension is matched in any
    // case. A missing svg or png gives Empty, but a png that exists and does not decode gives the
    // dots. No name, or an extension such as gif that is not supported, gives the dots even if the
    // file is there.
    const std::vector<Case> cases{
        {std::nullopt, true, true, {K::Dots, {}}},
        {QString(), true, true, {K::Dots, {}}},
        {"https://cdn.example/brand/spin.SVG", true, true, {K::Vector, "assets/images/spin.SVG"}},
        {"spin.svg", false, true, {K::Empty, {}}},
        {"a/b/LOADER.JPG", true, true, {K::Picture, "assets/images/LOADER.JPG"}},
        {"loader.png", true, false, {K::Dots, {}}}, // not a picture: the default dots
        {"loader.png", false, true, {K::Empty, {}}},
        {"loader.gif", true, true, {K::Dots, {}}},
        {"folder/", true, true, {K::Dots, {}}},
    };
    for (const Case& c : cases) {
        DesignConfig config;
        config.preloader_file = c.file;
        QStringList asked;
        // The file checks are passed in as functions, so no real files are needed.
        const kit::Preloader got = kit::preloader(
            config,
            [&](const QString& path) {
                asked << path;
                return c.exists;
            },
            [&](const QString&) { return c.decodes; });
        EXPECT_EQ(got, c.expected) << c.file.value_or("<absent>").toStdString();
    }
}

TEST(KitRules, CountdownAndCounterTexts) {
    EXPECT_EQ(kit::countdownText(10), "0:10");
    // Seconds are padded to two digits, minutes are not.
    EXPECT_EQ(kit::countdownText(9), "0:09");
    EXPECT_EQ(kit::countdownText(75), "1:15");
    EXPECT_EQ(kit::countdownText(0), "0:00");
    // A countdown that has run past its end stays at zero.
    EXPECT_EQ(kit::countdownText(-3), "0:00");

    const QString nbsp(QChar(0x00A0));
    // The arguments after the value are the number of decimals, the group separator, the prefix
    // and the suffix.
    EXPECT_EQ(kit::counterText(1234567.456, 2, nbsp, "", " ₽"), "1" + nbsp + "234" + nbsp + "567.46 ₽");
    EXPECT_EQ(kit::counterText(100, 0, " ", "+", ""), "+100");
    // Rounding comes before grouping: 999.6 becomes 1000, which then needs a separator.
    EXPECT_EQ(kit::counterText(999.6, 0, " ", "", ""), "1 000");
    EXPECT_EQ(kit::counterText(-1500, 0, " ", "", ""), "-1 500");
    // A value that rounds to zero loses its minus sign as well.
    EXPECT_EQ(kit::counterText(-0.001, 1, " ", "", ""), "0.0");
}

TEST(KitRules, ACounterReadsAboveZeroOnlyWhenItsDigitsDo) {
    // What counts is the number after rounding to the given decimals: 0.004 with two reads 0.00
    // and is not above zero, 0.006 reads 0.01 and is. The values 0.5001 and 0.05001 lie just past
    // the half, so no row depends on how an exact tie is rounded.
    const struct {
        double value;
        int precision;
        bool above;
    } cases[] = {{23, 0, true},     {0.6, 0, true},    {0.4, 0, false},  {0, 0, false},     {-3, 0, false},
                 {0.004, 2, false}, {0.006, 2, true},  {0.4, 2, true},   {-0.4, 2, false},  {1e-9, 2, false},
                 {0.5001, 0, true}, {1234.5, 2, true}, {0.04, 1, false}, {0.05001, 1, true}};
    for (const auto& c : cases) EXPECT_EQ(kit::counterReadsAboveZero(c.value, c.precision), c.above) << c.value;
}

} // namespace
} // namespace gs
