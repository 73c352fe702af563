#include "branding/models/DesignConfig.h"

#include "support/json/JsonRecord.h"
#include "support/tools/AsBool.h"

namespace gs {

namespace {

using C = DesignConfig;

// Every member in record order, which is also the order of writing ("nearest_time" included).
const JsonRecord<C> kDesignRecord{"design config",
                                  {
                                      field("active_order", &C::active_order),
                                      field("alarm_efood", &C::alarm_efood),
                                      field("android_notification_icon", &C::android_notification_icon),
                                      field("app_metrica_app_id", &C::app_metrica_app_id),
                                      field("app_metrica_key", &C::app_metrica_key),
                                      field("apple_tracking", &C::apple_tracking),
                                      field("avatar_placeholder_female", &C::avatar_placeholder_female),
                                      field("avatar_placeholder_male", &C::avatar_placeholder_male),
                                      field("avatar_placeholder_neutral", &C::avatar_placeholder_neutral),
                                      field("background_dish", &C::background_dish),
                                      field("background_image", &C::background_image),
                                      field("banner_label_text_color", &C::banner_label_text_color),
                                      field("brand_cover_placeholder", &C::brand_cover_placeholder),
                                      field("button_bar_settings", &C::button_bar_settings),
                                      field("button_border_radius", &C::button_border_radius),
                                      field("button_primary_text_color", &C::button_primary_text_color),
                                      field("button_secondary_text_color", &C::button_secondary_text_color),
                                      field("caps", &C::caps),
                                      field("catalog_cart_button_enabled", &C::catalog_cart_button_enabled),
                                      field("category_schedule", &C::category_schedule),
                                      field("click_house_user_name", &C::click_house_user_name),
                                      field("click_house_password", &C::click_house_password),
                                      field("code_type", &C::code_type),
                                      field("collapse_modifier_list", &C::collapse_modifier_list),
                                      field("color_styles", &C::color_styles),
                                      field("color_theme", &C::color_theme),
                                      field("confirmation_loyalty_status", &C::confirmation_loyalty_status),
                                      field("design_config_basic", &C::design_config_basic),
                                      field("design_config_classic", &C::design_config_classic),
                                      field("design_config_modern", &C::design_config_modern),
                                      field("dish_placeholder", &C::dish_placeholder),
                                      field("display_mode", &C::display_mode),
                                      field("email_visibility", &C::email_visibility),
                                      field("favorite_icon_active", &C::favorite_icon_active),
                                      field("favorite_icon_disable", &C::favorite_icon_disable),
                                      field("font_styles", &C::font_styles),
                                      field("header_logo", &C::header_logo),
                                      field("heart_icon_color", &C::heart_icon_color),
                                      field("hide_add_button_in_product_card", &C::hide_add_button_in_product_card),
                                      field("homescreen_map", &C::homescreen_map),
                                      field("ipad_ios", &C::ipad_ios),
                                      field("itc_team_id", &C::itc_team_id),
                                      field("level_1", &C::level_1),
                                      field("level_2", &C::level_2),
                                      field("level_3", &C::level_3),
                                      field("level_4", &C::level_4),
                                      field("loyalty_system", &C::loyalty_system),
                                      field("nearest_time", &C::nearest_time),
                                      field("map_style", &C::map_style),
                                      field("maps", &C::maps),
                                      field("menu_price_product_only", &C::menu_price_product_only),
                                      field("multibrand_start_screen", &C::multibrand_start_screen),
                                      field("mychoice", &C::mychoice),
                                      field("onboarding", &C::onboarding),
                                      field("preloader_file", &C::preloader_file),
                                      field("preloader_tone", &C::preloader_tone),
                                      field("preset", &C::preset),
                                      field("product_card_borders", &C::product_card_borders),
                                      field("product_image_shape", &C::product_image_shape),
                                      field("product_list_price_text_color", &C::product_list_price_text_color),
                                      field("promotion_banner_placeholder", &C::promotion_banner_placeholder),
                                      field("questionnaire", &C::questionnaire),
                                      field("restaurant_for_delivery_show", &C::restaurant_for_delivery_show),
                                      field("rounded_card", &C::rounded_card),
                                      field("rounded_card_margin", &C::rounded_card_margin),
                                      field("service_products", &C::service_products),
                                      field("spent_points_type", &C::spent_points_type),
                                      field("spices_dish_image", &C::spices_dish_image),
                                      field("splash_screen_background", &C::splash_screen_background),
                                      field("splash_screen_background_video", &C::splash_screen_background_video),
                                      field("splash_screen_logo", &C::splash_screen_logo),
                                      field("splash_screen_preloader", &C::splash_screen_preloader),
                                      field("splash_screen_surface_color", &C::splash_screen_surface_color),
                                      field("stamps_done_icon", &C::stamps_done_icon),
                                      field("stop-list", &C::stop_list),
                                      field("tapbar_settings", &C::tapbar_settings),
                                      field("tab_active_text_color", &C::tab_active_text_color),
                                      field("tab_bar_icon_active_color", &C::tab_bar_icon_active_color),
                                      field("team_id", &C::team_id),
                                      field("time_changing_control", &C::time_changing_control),
                                  }};

} // namespace

bool DesignConfig::isDefaultUpperCase() const { return caps ? asBool(*caps).value_or(true) : true; }

ProductImageShape DesignConfig::getProductImageShape() const {
    return product_image_shape == QLatin1String("rectangle") ? ProductImageShape::rectangle : ProductImageShape::square;
}

DesignConfig DesignConfig::copyWith(std::optional<DesignConfigBasicOptional> basic,
                                    std::optional<DesignConfigClassicOptional> classic,
                                    std::optional<DesignConfigModernOptional> modern) const {
    DesignConfig copy = *this;
    if (basic) copy.design_config_basic = std::move(basic);
    if (classic) copy.design_config_classic = std::move(classic);
    if (modern) copy.design_config_modern = std::move(modern);
    return copy;
}

DesignConfig DesignConfig::fromJson(const Json& json) { return kDesignRecord.read(json); }

Json DesignConfig::toJson() const { return kDesignRecord.write(*this); }

} // namespace gs
