/*
 * Pins the branding configuration model: the preset values of the three design types, the keys
 * they write and their order, the merging of optional records with a fallback, and what
 * DesignConfig and BuildConfig accept. Tests read JSON into typed records, query them and often
 * compare the JSON written back, so a lost or altered member shows up. Refusal tests compare the
 * dotted path that JsonError carries, which leads from the outermost object down to the faulty
 * value.
 */
#include "branding/models/DesignConfig.h"
#include "branding/models/BuildConfig.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Shortens the comparisons below. The colour must be present, since the optional is dereferenced
// without a check.
QRgb rgba(const std::optional<QColor>& color) { return color->rgba(); }

// The numbers inside member names are labels, not the source of the values: styleBasic60 has size
// 50, and colorPlainFFFFFF is FEFEFE in the light preset. Changing a value to fit its name would
// alter how the design looks.
TEST(DesignTypePresets, KeepTheValuesThatDoNotMatchTheirNames) {
    EXPECT_EQ(DesignConfigClassic().styleBasic60.fontSize, 50.0);
    EXPECT_EQ(rgba(DesignConfigBasicOptional::light().colorPlainFFFFFF), 0xFFFEFEFEu);
    EXPECT_EQ(rgba(DesignConfigClassicOptional::light().colorBasicF8F8F8), 0xFF080808u);
    EXPECT_EQ(rgba(DesignConfigBasicOptional::dark().colorSuccess42AF00), 0xFF43AF00u);
    // The same member can differ between records: the basic default holds 42AF00 as its name says,
    // whereas the dark preset above holds 43AF00.
    EXPECT_EQ(DesignConfigBasic().colorSuccess42AF00.rgba(), 0xFF42AF00u);
    EXPECT_EQ(rgba(DesignConfigModernOptional::dark().colorSuccess027F00), 0xFF037F00u);
    // These two styles set neither weight nor width, so no font axis may appear for them.
    EXPECT_TRUE(DesignConfigClassic().styleBig110.fontVariations.empty());
    EXPECT_TRUE(DesignConfigClassic().styleName50.fontVariations.empty());
    EXPECT_EQ(DesignConfigClassic().styleName50.fontFamily, QStringLiteral("Helsa Display"));
    // Unset spacing is kept apart from a spacing of zero.
    EXPECT_EQ(DesignConfigModern().styleName42.letterSpacing, std::nullopt);
    EXPECT_DOUBLE_EQ(*DesignConfigBasic().styleSmall14.height, 17.0 / 14);
}

TEST(DesignTypePresets, DefaultsRelateToPresetsAsTabled) {
    // Classic default = classic dark preset; basic default = light preset but "plain_1";
    // modern default = light preset but "process".
    auto classicDark = DesignConfigClassicOptional::dark();
    // A full record turned into an optional one brings its empty language set along, so the preset
    // needs one too before the two can be equal.
    classicDark.languages = DesignLanguages{};
    EXPECT_EQ(DesignConfigClassic().toOptional(), classicDark);

    // Lists the keys whose values differ, in the order in which the full record writes them.
    // Languages are removed first because the presets do not write them, and at() would throw on
    // the missing key. The same throw makes the test fail if a preset lacks another member. The
    // full record is taken by value, so the erase touches only a copy.
    const auto differences = [](Json full, const Json& preset) {
        std::vector<std::string> keys;
        full.erase("languages");
        for (const auto& [key, value] : full.items())
            if (preset.at(key) != value) keys.push_back(key);
        return keys;
    };
    // Comparing with a one-element list proves both that plain_1 differs and that no other member
    // of the default does.
    EXPECT_EQ(differences(DesignConfigBasic().toJson(), DesignConfigBasicOptional::light().toJson()),
              std::vector<std::string>{"plain_1"});
    EXPECT_EQ(differences(DesignConfigModern().toJson(), DesignConfigModernOptional::light().toJson()),
              std::vector<std::string>{"process"});
    // The two values behind the single difference in the modern type are pinned as well, so
    // neither can drift towards the other unnoticed.
    EXPECT_EQ(rgba(DesignConfigModernOptional::light().colorProcess), 0xFFD8B845u);
    EXPECT_EQ(DesignConfigModern().colorProcess.rgba(), 0xFF5F4E11u);
}

// The expected list is not alphabetical, so this depends on a Json type that keeps insertion
// order. With sorted keys, "basic" would come first instead of "small".
TEST(DesignTypeRecords, WriteStylesThenLanguagesThenColoursInTableOrder) {
    const Json json = DesignConfigBasic().toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected{"small",   "small_2", "g_small_2",  "medium",    "name",
                                            "basic",   "big",     "languages",  "plain_1",   "plain_2",
                                            "basic_1", "basic_2", "basic_3",    "dark_1",    "superdark",
                                            "light",   "general", "general_v2", "secondary", "secondary_v2",
                                            "green",   "error",   "success",    "hint",      "process"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["plain_1"], "#ffffffff");
    // An optional record leaves unset languages out, while the full record above writes the key
    // even when the set is empty.
    EXPECT_EQ(DesignConfigBasicOptional::light().toJson().contains("languages"), false);
}

// Each member comes from the optional record if set there and from the fallback otherwise.
// Languages are the exception: they come from the optional record alone, so a language known only
// to the fallback is lost.
TEST(DesignTypeRecords, FromOptionalTakesMembersThenFallbackAndOnlyItsOwnLanguages) {
    const auto withRu = DesignConfigBasicOptional::fromJson(Json::parse(R"({"languages": {"ru": {}}})"));
    const DesignConfigBasic full = DesignConfigBasic::fromOptional(withRu, DesignConfigBasic());
    // Only "ru" was given, so the expectation is the default record with nothing but its languages
    // replaced.
    Json expected = DesignConfigBasic().toJson();
    expected["languages"] = Json::parse(R"({"ru": {}})");
    EXPECT_EQ(full.toJson(), expected);

    // An empty optional record reproduces the default, whose own language set is empty too.
    EXPECT_EQ(DesignConfigBasic::fromOptional(DesignConfigBasicOptional{}, DesignConfigBasic()).toJson(),
              DesignConfigBasic().toJson());

    DesignConfigClassic fallback;
    // The fallback gets a language so that the last check can show it is not inherited.
    fallback.languages = {{QStringLiteral("en"), {}}};
    const auto onlyGeneral = DesignConfigClassicOptional::fromJson(Json{{"general", "#ff000001"}});
    const DesignConfigClassic built = DesignConfigClassic::fromOptional(onlyGeneral, fallback);
    // The one member given wins over the fallback, and the next check shows a member that was not
    // given coming from it.
    EXPECT_EQ(built.colorGeneralD1B155.rgba(), 0xFF000001u);
    EXPECT_EQ(built.colorBasicF8F8F8, fallback.colorBasicF8F8F8);
    EXPECT_TRUE(built.languages.empty());
}

// Overrides are looked up by JSON key, and each design type picks only the keys it has. One set of
// overrides can therefore serve all types: "general" changes the basic record, while "dark_2" is
// ignored there and takes effect in the classic one.
TEST(DesignTypeRecords, StyleOverridesReplaceKnownKeysOnly) {
    ColorStyles colors;
    colors.values[QStringLiteral("dark_2")] = QColor::fromRgba(0xFF010203);
    colors.values[QStringLiteral("general")] = QColor::fromRgba(0xFF040506);
    const auto basic = DesignConfigBasicOptional::light().copyWithColorStyle(colors);
    EXPECT_EQ(rgba(basic.colorGeneralFF1E1E), 0xFF040506u);
    EXPECT_FALSE(basic.toJson().contains("dark_2"));
    const auto classic = DesignConfigClassicOptional::dark().copyWithColorStyle(colors);
    EXPECT_EQ(rgba(classic.colorDark686868), 0xFF010203u);

    FontStyles fonts;
    fonts.values[QStringLiteral("title")] =
        TextStyle::make(QStringLiteral("T"), 10, std::nullopt, 1, std::nullopt, std::nullopt);
    // "title" is no style of the basic type, so the record comes back equal to the preset. The
    // classic type does have it, as styleTitle70.
    EXPECT_EQ(DesignConfigBasicOptional::light().copyWithFontStyle(fonts), DesignConfigBasicOptional::light());
    EXPECT_EQ(DesignConfigClassicOptional::light().copyWithFontStyle(fonts).styleTitle70->fontFamily,
              QStringLiteral("T"));
    // Passing no overrides at all leaves the record unchanged.
    EXPECT_EQ(DesignConfigModernOptional::light().copyWithFontStyle(std::nullopt), DesignConfigModernOptional::light());
}

// Matching is case-sensitive, so "Basic" selects none of the three types. An unknown theme, or one
// of the wrong type such as 3, is absent rather than an error, and an unknown or missing image
// shape falls back to square.
TEST(DesignConfig, ReadsPresetThemeAndImageShapeExactly) {
    const struct {
        Json json;
        bool basic, classic, modern;
        std::optional<ColorTheme> theme;
        ProductImageShape shape;
    } cases[] = {
        {Json{{"preset", "basic"}, {"color_theme", "dark"}, {"product_image_shape", "rectangle"}}, true, false, false,
         ColorTheme::dark, ProductImageShape::rectangle},
        {Json{{"preset", "Basic"}, {"color_theme", "Dark"}, {"product_image_shape", "RECTANGLE"}}, false, false, false,
         std::nullopt, ProductImageShape::square},
        {Json{{"preset", "classic"}, {"color_theme", "light"}}, false, true, false, ColorTheme::light,
         ProductImageShape::square},
        {Json{{"preset", "modern"}, {"color_theme", 3}}, false, false, true, std::nullopt, ProductImageShape::square},
        {Json::object(), false, false, false, std::nullopt, ProductImageShape::square},
    };
    for (const auto& c : cases) {
        const DesignConfig config = DesignConfig::fromJson(c.json);
        EXPECT_EQ(config.isBasic(), c.basic) << c.json.dump();
        EXPECT_EQ(config.isClassic(), c.classic) << c.json.dump();
        EXPECT_EQ(config.isModern(), c.modern) << c.json.dump();
        EXPECT_EQ(config.color_theme, c.theme) << c.json.dump();
        EXPECT_EQ(config.getProductImageShape(), c.shape) << c.json.dump();
    }
}

// The input is already in the form the writer produces: colours with eight lower-case digits,
// nulls where a style writes them, and all five members of "maps". Anything less regular would be
// normalised on reading and break the exact comparison.
TEST(DesignConfig, RoundTripsEveryKindOfMemberInRecordOrder) {
    const Json json = Json::parse(R"({
      "alarm_efood": "x", "apple_tracking": {"any": [1, "two"]},
      "banner_label_text_color": "#80ff0000",
      "button_bar_settings": [{"link": "l", "labels": {"ru": "Метка"}}, {"link": ""}],
      "button_border_radius": 12.5, "caps": "No",
      "category_schedule": {"breakfast": {"from": "08:00", "to": "11:00"}},
      "color_styles": {"general": "#ff112233", "flex_background": "#ff000000"},
      "color_theme": "dark",
      "design_config_basic": {"small": {"size": 12.0, "height": 1.25, "font_family": "Pragmatica", "letter_spacing": 4.0, "weight": 450.0, "width": 90.0},
                              "languages": {"ru": {"big": null}}, "general": "#ff00ff00"},
      "font_styles": {"title": {"size": 70.0, "height": null, "font_family": "T", "letter_spacing": null}},
      "loyalty_system": "a", "nearest_time": false, "map_style": "m",
      "maps": {"map_service": "s", "homescreen_map": "", "map_style": "", "api_key": "", "yandex_web_api_key": ""},
      "onboarding": {"first": ["a", "b"], "second": []},
      "preset": "modern",
      "questionnaire": {"sex": true, "first_name": "required"},
      "rounded_card": 16.0, "service_products": ["p1"], "stop-list": "s",
      "tapbar_settings": [{"deeplink": "d", "icon": "i", "icon_active": "a", "order": 2}],
      "time_changing_control": "t"
    })");
    const DesignConfig config = DesignConfig::fromJson(json);
    EXPECT_EQ(config.toJson(), json);
    // Comparing the objects as well shows that the written JSON is enough to rebuild an equal
    // configuration.
    EXPECT_EQ(DesignConfig::fromJson(config.toJson()), config);
    // The "No" under "caps" is still interpreted, although it was carried through as text.
    EXPECT_FALSE(config.isDefaultUpperCase());
    EXPECT_EQ(config.button_border_radius, 12.5);
}

// Some values are repaired or dropped instead of refused. "1 2" becomes 12, "wide" is no number
// and leaves the radius unset, and a null is treated like a missing member.
TEST(DesignConfig, NormalisesValuesOnReading) {
    const DesignConfig config = DesignConfig::fromJson(Json::parse(
        R"({"button_border_radius": "1 2", "rounded_card": "wide", "maps": {},
            "tapbar_settings": [{"order": 2.7}], "stop-list": null})"));
    EXPECT_EQ(config.button_border_radius, 12.0);
    EXPECT_FALSE(config.rounded_card);
    EXPECT_FALSE(config.stop_list);
    const Json written = config.toJson();
    // An empty "maps" object is written back with its five members in place.
    EXPECT_EQ(written["maps"].size(), 5u);
    // The order is cut to a whole number, not rounded: 2.7 gives 2.
    EXPECT_EQ(written["tapbar_settings"][0]["order"], 2);
    // The unreadable text is gone for good, since an unset member is not written.
    EXPECT_FALSE(written.contains("rounded_card"));
}

// The path joins member names and list positions with dots, so the first entry of
// "tapbar_settings" is tapbar_settings.0. For a missing required member the path names that
// member, as with font_family, and not the style that lacks it.
TEST(DesignConfig, RefusesAMemberOfTheWrongTypeNamingIt) {
    const struct {
        Json json;
        std::string path;
    } cases[] = {
        {Json{{"preset", 1}}, "preset"},
        {Json{{"preloader_tone", "#GG0000"}}, "preloader_tone"},
        {Json{{"design_config_basic", "x"}}, "design_config_basic"},
        {Json::parse(R"({"design_config_classic": {"name": {"size": 50}}})"), "design_config_classic.name.font_family"},
        {Json::parse(R"({"tapbar_settings": [1]})"), "tapbar_settings.0"},
        {Json::parse(R"({"onboarding": {"a": [1]}})"), "onboarding.a.0"},
        {Json::parse(R"({"maps": {"api_key": 5}})"), "maps.api_key"},
    };
    for (const auto& c : cases) {
        try {
            DesignConfig::fromJson(c.json);
            // A configuration that is accepted throws nothing, so the failure has to be recorded
            // here.
            ADD_FAILURE() << c.json.dump() << " was accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

TEST(BuildConfig, ReadsDefaultsAndWritesTheFixedKeys) {
    const GeneralConfig general = GeneralConfig::fromJson(Json::object());
    const Json written = general.toJson();
    // An empty object still writes thirteen texts and "config", which makes 14 keys. The four
    // service configurations checked below are left out while unset.
    EXPECT_EQ(written.size(), 14u);
    EXPECT_EQ(written["config"], Json::object());
    EXPECT_FALSE(general.firebase_config || general.google_services_config || general.google_service_info ||
                 general.agconnect_services);

    const BuildConfig empty = BuildConfig::fromJson(Json::object());
    std::vector<std::string> keys;
    // The JSON is kept in a named variable because items() only refers to it. Before C++23,
    // looping over items() of a temporary would read an object already destroyed.
    const Json emptyJson = empty.toJson();
    for (const auto& [key, value] : emptyJson.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"general_config", "localizations", "texts_model"}));

    // Holds the four optional service configurations too, along with a localization and a brand
    // whose "caps" is the number 0, which must not come back as false.
    const Json full =
        Json::parse(R"({"general_config": {"title": "T", "slug": "", "icon": "", "icon_background_color": "",
      "appstore_app_id": "", "google_play_app_id": "", "app_gallery_app_id": "", "intercom_app_id": "",
      "intercom_ios_api_key": "", "intercom_android_api_key": "", "deep_link_schema": "", "vendor_version": "",
      "miniapp_auth_url": "", "config": {"preset": "classic"},
      "firebase_config": {"android_package_name": "a", "ios_app_id": "", "ios_bundle_id": ""},
      "google_services_config": "g", "google_service_info": "i", "agconnect_services": "c"},
      "localizations": [{"name": "ru", "server_url": "https://x/", "config": {},
        "associated_domains": ["d"], "brands": [{"name": "b", "company_name": "", "slug": "s", "config": {"caps": 0}}]}],
      "texts_model": {"orderTitle": "Заказы"}})");
    EXPECT_EQ(BuildConfig::fromJson(full).toJson(), full);
}

// The slash is added only when it is missing, so an address is never given a second one. A missing
// address becomes a lone "/".
TEST(BuildConfig, LocalizationServerUrlAlwaysEndsWithSlash) {
    const struct {
        Json json;
        const char* url;
    } cases[] = {{Json{{"server_url", "https://a.b/api"}}, "https://a.b/api/"},
                 {Json{{"server_url", "https://a.b/"}}, "https://a.b/"},
                 {Json::object(), "/"}};
    for (const auto& c : cases) EXPECT_EQ(Localization::fromJson(c.json).server_url, QString::fromLatin1(c.url));
}

// One faulty value deep inside makes the whole read throw, so the caller gets no partly filled
// configuration. In the brand case "caps" is valid, and the path has to name its neighbour
// "preset".
TEST(BuildConfig, RefusesAWrongShapeWhole) {
    const struct {
        Json json;
        std::string path;
    } cases[] = {
        {Json::parse(R"({"general_config": {"title": 1}})"), "general_config.title"},
        {Json::parse(R"({"localizations": ["x"]})"), "localizations.0"},
        {Json::parse(R"({"localizations": [{"brands": [{"config": {"caps": true, "preset": false}}]}]})"),
         "localizations.0.brands.0.config.preset"},
        {Json::parse(R"({"texts_model": "x"})"), "texts_model"},
        {Json::parse(R"({"general_config": {"config": {"design_config_modern": {"general": "zz"}}}})"),
         "general_config.config.design_config_modern.general"},
    };
    for (const auto& c : cases) {
        try {
            BuildConfig::fromJson(c.json);
            ADD_FAILURE() << c.json.dump() << " was accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

// A text is either a plain string or an object whose "ru" member is used. An object without "ru"
// gives no value, just like an unknown key, and does not fall back to another language.
TEST(BuildConfig, GetTranslateReadsTextsAndTheRussianMember) {
    const BuildConfig config = BuildConfig::fromJson(Json::parse(
        R"({"texts_model": {"a": "A", "b": {"ru": "Б", "en": "B"}, "c": {"en": "C"}, "n": 5, "o": {"ru": 1}}})"));
    EXPECT_EQ(config.getTranslate(QStringLiteral("a")), QStringLiteral("A"));
    EXPECT_EQ(config.getTranslate(QStringLiteral("b")), QStringLiteral("Б"));
    EXPECT_EQ(config.getTranslate(QStringLiteral("c")), std::nullopt);
    EXPECT_EQ(config.getTranslate(QStringLiteral("other")), std::nullopt);
    // Wrong types are found only on lookup: the configuration above was read without complaint
    // although "n" is a number and "o" has a number under "ru".
    EXPECT_THROW(config.getTranslate(QStringLiteral("n")), JsonError);
    EXPECT_THROW(config.getTranslate(QStringLiteral("o")), JsonError);
}

} // namespace
} // namespace gs
