/*
 * Supplies the fixed list of colour keys for the ColorStyles overrides, built on the first call
 * and then shared by reference.
 */
#include "branding/models/ColorStyles.h"

namespace gs {

const std::vector<const char*>& ColorStyles::keys() {
    // The list is not the same set as the colour keys of DesignConfigBasic: "general_v2",
    // "secondary_v2", "green" and "process" stand only in that table, "tertiary" and "dark_2" only
    // here. The entries point to string literals, so they stay valid for the whole run.
    static const std::vector<const char*> list{"plain_1",
                                               "plain_2",
                                               "basic_1",
                                               "basic_2",
                                               "basic_3",
                                               "dark_1",
                                               "dark_2",
                                               "general",
                                               "secondary",
                                               "tertiary",
                                               "superdark",
                                               "light",
                                               "hint",
                                               "error",
                                               "success",
                                               "active_order_color",
                                               "order_complite",
                                               "order_error",
                                               "bottombar_background",
                                               "bottombar_icon",
                                               "flex_background"};
    return list;
}

} // namespace gs
