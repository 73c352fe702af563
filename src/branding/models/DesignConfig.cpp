/*
 * Reads, writes and interprets the design config around one table, kDesignRecord, which pairs each
 * JSON key with a struct member. Both fromJson and toJson go through that table, so a new setting
 * needs a member in the header and a field() row here; without the row it would be neither read
 * nor written. The table is constant and shared by all configs, and holds no values of any single
 * one. The other methods work on members already loaded: they turn optional settings into definite
 * answers or make a changed copy.
 */
#include "branding/models/DesignConfig.h"

#include "support/json/JsonRecord.h"
#include "support/tools/AsBool.h"

namespace gs {

namespace {

using D = DesignConfig;

// Every member in record order, which is also the order of writing ("nearest_time" included).
const JsonRecord<D> kDesignRecord{"design config",
                                  {
                                      field("active_order", &D::active_order),
                                      field("alarm_efood", &D::alarm_efood),
                                      field("android_notification_icon", &D::android_notification_icon),
                                      field("app_metrica_app_id", &D::app_metrica_app_id),
                                      field("app_metrica_key", &D::app_metrica_key),
                                      field("apple_tracking", &D::apple_tracking),
                                      field("avatar_placeholder_female", &D::avatar_placeholder_female),
                                      field("avatar_placeholder_male", &D::avatar_placeholder_male),
                                      field("avatar_placeholder_neutral", &D::avatar_placeholder_neutral),
                                      field("background_dish", &D::background_dish),
                                      field("background_image", &D::background_image),
                                      field("banner_label_text_color", &D::banner_label_text_color),
                                      field("brand_cover_placeholder", &D::brand_cover_placeholder),
                                      field("button_bar_settings", &D::button_bar_settings),
                                      field("button_border_radius", &D::button_border_radius),
                                      field("button_primary_text_color", &D::button_primary_text_color),
                                      field("button_secondary_text_color", &D::button_secondary_text_color),
                                      field("caps", &D::caps),
                                      field("catalog_cart_button_enabled", &D::catalog_cart_button_enabled),
                                      field("category_schedule", &D::category_schedule),
                                      field("click_house_user_name", &D::click_house_user_name),
                                      field("click_house_password", &D::click_house_password),
                                      field("code_type", &D::code_type),
                                      field("collapse_modifier_list", &D::collapse_modifier_list),
                                      field("color_styles", &D::color_styles),
                                      field("color_theme", &D::color_theme),
                                      field("confirmation_loyalty_status", &D::confirmation_loyalty_status),
                                      field("design_config_basic", &D::design_config_basic),
                                      field("design_config_classic", &D::design_config_classic),
                                      field("design_config_modern", &D::design_config_modern),
                                      field("dish_placeholder", &D::dish_placeholder),
                                      field("display_mode", &D::display_mode),
                                      field("email_visibility", &D::email_visibility),
                                      field("favorite_icon_active", &D::favorite_icon_active),
                                      field("favorite_icon_disable", &D::favorite_icon_disable),
                                      field("font_styles", &D::font_styles),
                                      field("header_logo", &D::header_logo),
                                      field("heart_icon_color", &D::heart_icon_color),
                                      field("hide_add_button_in_product_card", &D::hide_add_button_in_product_card),
                                      field("homescreen_map", &D::homescreen_map),
                                      field("ipad_ios", &D::ipad_ios),
                                      field("itc_team_id", &D::itc_team_id),
                                      field("level_1", &D::level_1),
                                      field("level_2", &D::level_2),
                                      field("level_3", &D::level_3),
                                      field("level_4", &D::level_4),
                                      field("loyalty_system", &D::loyalty_system),
                                      field("nearest_time", &D::nearest_time),
                                      field("map_style", &D::map_style),
                                      field("maps", &D::maps),
                                      field("menu_price_product_only", &D::menu_price_product_only),
                                      field("multibrand_start_screen", &D::multibrand_start_screen),
                                      field("mychoice", &D::mychoice),
                                      field("onboarding", &D::onboarding),
                                      field("preloader_file", &D::preloader_file),
                                      field("preloader_tone", &D::preloader_tone),
                                      field("preset", &D::preset),
                                      field("product_card_borders", &D::product_card_borders),
                                      field("product_image_shape", &D::product_image_shape),
                                      field("product_list_price_text_color", &D::product_list_price_text_color),
                                      field("promotion_banner_placeholder", &D::promotion_banner_placeholder),
                                      field("questionnaire", &D::questionnaire),
                                      field("restaurant_for_delivery_show", &D::restaurant_for_delivery_show),
                                      field("rounded_card", &D::rounded_card),
                                      field("rounded_card_margin", &D::rounded_card_margin),
                                      field("service_products", &D::service_products),
                                      field("spent_points_type", &D::spent_points_type),
                                      field("spices_dish_image", &D::spices_dish_image),
                                      field("splash_screen_background", &D::splash_screen_background),
                                      field("splash_screen_background_video", &D::splash_screen_background_video),
                                      field("splash_screen_logo", &D::splash_screen_logo),
                                      field("splash_screen_preloader", &D::splash_screen_preloader),
                                      field("splash_screen_surface_color", &D::splash_screen_surface_color),
                                      field("stamps_done_icon", &D::stamps_done_icon),
                                      field("stop-list", &D::stop_list),
                                      field("tapbar_settings", &D::tapbar_settings),
                                      field("tab_active_text_color", &D::tab_active_text_color),
                                      field("tab_bar_icon_active_color", &D::tab_bar_icon_active_color),
                                      field("team_id", &D::team_id),
                                      field("time_changing_control", &D::time_changing_control),
                                  }};

} // namespace

// Two fallbacks lead to true: the outer one when "caps" is absent, the inner value_or when asBool
// gets no boolean out of it. Only a value that asBool reads as false turns upper case off. The
// presence test has to come first, because dereferencing an empty optional is undefined.
bool DesignConfig::isDefaultUpperCase() const { return caps ? asBool(*caps).value_or(true) : true; }

// Turns the free text of the setting into one of two shapes, so callers need no case for a missing
// or unknown value.
ProductImageShape DesignConfig::getProductImageShape() const {
    // An empty optional compares unequal to the text, so no presence test is needed. The match is
    // exact: "rectangle" gives rectangle, while "Rectangle", an empty text and an absent member
    // all give square.
    return product_image_shape == QLatin1String("rectangle") ? ProductImageShape::rectangle : ProductImageShape::square;
}

// Each argument replaces a whole record; its members are not merged with those already held. If
// the config holds a basic record with two overrides and the given one has a single override, the
// copy has just that one. An empty argument means "keep", so this method cannot clear a record.
// The preset is not touched either: passing a modern record does not make the config modern.
DesignConfig DesignConfig::copyWith(std::optional<DesignConfigBasicOptional> basic,
                                    std::optional<DesignConfigClassicOptional> classic,
                                    std::optional<DesignConfigModernOptional> modern) const {
    // The copy is taken first and only the copy is changed, which lets the method be const and
    // leaves the source config as it was.
    DesignConfig copy = *this;
    // The parameters are taken by value, so moving from them affects only this call's own objects.
    // The test guards the record already in the copy: assigning an empty optional would erase it.
    if (basic) copy.design_config_basic = std::move(basic);
    if (classic) copy.design_config_classic = std::move(classic);
    if (modern) copy.design_config_modern = std::move(modern);
    return copy;
}

// The result is built from the table alone, so a key without a row there has no member to land in.
// The table is a namespace-scope object, so a static initialiser in another source file should not
// call this: the order of initialisation between source files is not fixed.
DesignConfig DesignConfig::fromJson(const Json& json) { return kDesignRecord.read(json); }

// Uses the same rows as reading, which keeps both directions on the same keys; "stop-list", for
// example, goes back out with its hyphen although the member is stop_list. Changing a key in the
// table therefore changes the accepted input and the written output together.
Json DesignConfig::toJson() const { return kDesignRecord.write(*this); }

} // namespace gs
