/*
 * Holds the settings that decide how the screen looks, each as an optional so that "not given"
 * stays distinct from any real value. The JSON functions fill and write the members through a
 * table in the source file, and the small query methods interpret a few of them. Values with a
 * fixed form have their own types, such as QColor or TimeInterval, while loosely typed ones stay
 * raw Json until somebody interprets them. Callers must test a member before using it, or go
 * through a query method that supplies the fallback.
 */
#pragma once

#include "branding/models/ButtonBarSetting.h"
#include "branding/models/DesignConfigBasic.h"
#include "branding/models/DesignConfigClassic.h"
#include "branding/models/DesignConfigModern.h"
#include "branding/models/DesignConfigQuestionnaire.h"
#include "branding/models/MapsConfig.h"
#include "branding/models/TapBarSetting.h"
#include "branding/models/TimeInterval.h"

namespace gs {

// getProductImageShape uses square as its fallback, so a further shape needs its own test there;
// otherwise its text would read as square.
enum class ProductImageShape { rectangle, square };

// The members holding the design types' own records: basic, classic, modern.
inline constexpr const char* kDesignTypeKeys[] = {"design_config_basic", "design_config_classic",
                                                  "design_config_modern"};

// How the screen looks: design type ("preset"), colour theme, the design-type records and branding
// values. Every member is optional; members are named after their JSON keys and written in this order.
struct DesignConfig : JsonSerializableModel<DesignConfig> {
    static constexpr const char* kTypeName = "DesignConfig";

    std::optional<QString> active_order;
    std::optional<QString> alarm_efood;
    std::optional<QString> android_notification_icon;
    std::optional<QString> app_metrica_app_id;
    std::optional<QString> app_metrica_key;
    std::optional<Json> apple_tracking;
    std::optional<QString> avatar_placeholder_female;
    std::optional<QString> avatar_placeholder_male;
    std::optional<QString> avatar_placeholder_neutral;
    std::optional<QString> background_dish;
    std::optional<QString> background_image;
    std::optional<QColor> banner_label_text_color;
    std::optional<QString> brand_cover_placeholder;
    std::optional<std::vector<ButtonBarSetting>> button_bar_settings;
    std::optional<double> button_border_radius;
    std::optional<QColor> button_primary_text_color;
    std::optional<QColor> button_secondary_text_color;
    // Kept as raw JSON because it may come in more than one form; isDefaultUpperCase does the
    // interpreting.
    std::optional<Json> caps;
    std::optional<Json> catalog_cart_button_enabled;
    std::optional<Keyed<TimeInterval>> category_schedule;
    std::optional<QString> click_house_user_name;
    std::optional<QString> click_house_password;
    std::optional<QString> code_type;
    std::optional<Json> collapse_modifier_list;
    std::optional<ColorStyles> color_styles;
    // colorThemeFromJson yields no value for anything but "light" and "dark", so an unknown theme
    // is not an error there.
    std::optional<ColorTheme> color_theme;
    std::optional<Json> confirmation_loyalty_status;
    // The three design-type records are independent of each other and of the preset: several may
    // be present at once, and a preset may be named without its record.
    std::optional<DesignConfigBasicOptional> design_config_basic;
    std::optional<DesignConfigClassicOptional> design_config_classic;
    std::optional<DesignConfigModernOptional> design_config_modern;
    std::optional<QString> dish_placeholder;
    std::optional<QString> display_mode;
    std::optional<Json> email_visibility;
    std::optional<QString> favorite_icon_active;
    std::optional<QString> favorite_icon_disable;
    std::optional<FontStyles> font_styles;
    std::optional<QString> header_logo;
    std::optional<QColor> heart_icon_color;
    std::optional<Json> hide_add_button_in_product_card;
    std::optional<QString> homescreen_map;
    std::optional<QString> ipad_ios;
    std::optional<QString> itc_team_id;
    std::optional<QColor> level_1;
    std::optional<QColor> level_2;
    std::optional<QColor> level_3;
    std::optional<QColor> level_4;
    std::optional<QString> loyalty_system;
    std::optional<Json> nearest_time;
    std::optional<QString> map_style;
    std::optional<MapsConfig> maps;
    std::optional<Json> menu_price_product_only;
    std::optional<QString> multibrand_start_screen;
    std::optional<Json> mychoice;
    std::optional<Keyed<QStringList>> onboarding;
    std::optional<QString> preloader_file;
    std::optional<QColor> preloader_tone;
    // Free text, not an enum, so an unknown design type survives reading and writing; the three
    // tests below compare it with the known names.
    std::optional<QString> preset;
    std::optional<QString> product_card_borders;
    std::optional<QString> product_image_shape;
    std::optional<QColor> product_list_price_text_color;
    std::optional<QString> promotion_banner_placeholder;
    std::optional<DesignConfigQuestionnaire> questionnaire;
    std::optional<Json> restaurant_for_delivery_show;
    std::optional<double> rounded_card;
    std::optional<double> rounded_card_margin;
    std::optional<QStringList> service_products;
    std::optional<QString> spent_points_type;
    std::optional<QString> spices_dish_image;
    std::optional<QString> splash_screen_background;
    std::optional<QString> splash_screen_background_video;
    std::optional<QString> splash_screen_logo;
    std::optional<Json> splash_screen_preloader;
    // Unlike the other colour members this one is text, so it is not parsed as a colour on reading
    // and an odd value shows up only where it is used.
    std::optional<QString> splash_screen_surface_color;
    std::optional<QString> stamps_done_icon;
    // The one member whose name differs from its JSON key, "stop-list", since a hyphen cannot
    // stand in a C++ name.
    std::optional<QString> stop_list;
    std::optional<std::vector<TapBarSetting>> tapbar_settings;
    std::optional<QColor> tab_active_text_color;
    std::optional<QColor> tab_bar_icon_active_color;
    std::optional<QString> team_id;
    std::optional<QString> time_changing_control;

    // At most one of these three tests is true. With the preset absent, or with other text such as
    // "Basic", all three are false, so code that branches on them needs a final default case.
    bool isBasic() const { return preset == QLatin1String("basic"); }
    bool isClassic() const { return preset == QLatin1String("classic"); }
    bool isModern() const { return preset == QLatin1String("modern"); }
    // "caps" read as a loose boolean; absent (or unreadable) means upper-case.
    bool isDefaultUpperCase() const;
    ProductImageShape getProductImageShape() const;

    // A copy with the given design-type records; a record not given stays as it is.
    DesignConfig copyWith(std::optional<DesignConfigBasicOptional> basic,
                          std::optional<DesignConfigClassicOptional> classic,
                          std::optional<DesignConfigModernOptional> modern) const;

    // Refuses a member of the wrong JSON type with a JsonError naming it.
    static DesignConfig fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
