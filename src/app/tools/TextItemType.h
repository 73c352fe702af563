#pragma once

#include <QString>

#include <array>

namespace gs {

// What a run of promotion text is: plain text, a promo code, or one of the highlight colours.
enum class TextItemType {
    text,
    promocode,
    plain_1,
    plain_2,
    basic_1,
    basic_2,
    basic_3,
    dark_1,
    dark_2,
    superdark,
    light,
    general,
    generalV2,
    secondary,
    secondaryV2,
    tertiary,
    green,
    error,
    success,
    hint,
};

// The colour kinds in the order their tags are split, plain_1 first.
inline constexpr std::array<TextItemType, 18> kTextItemTypeColors{
    TextItemType::plain_1,     TextItemType::plain_2,  TextItemType::basic_1,   TextItemType::basic_2,
    TextItemType::basic_3,     TextItemType::dark_1,   TextItemType::dark_2,    TextItemType::superdark,
    TextItemType::light,       TextItemType::general,  TextItemType::generalV2, TextItemType::secondary,
    TextItemType::secondaryV2, TextItemType::tertiary, TextItemType::green,     TextItemType::error,
    TextItemType::success,     TextItemType::hint,
};

// The member's name, without the type.
const char* textItemTypeName(TextItemType type);

// "TextItemType." and the member's name.
QString textItemTypeText(TextItemType type);

} // namespace gs
