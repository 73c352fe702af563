/*
 * Turns a run's type into text, either the bare enumerator name or that name behind a prefix, the
 * form TextItem::toString embeds. The prefixed form is built from the bare one, so a new type
 * needs its case in one switch only.
 */
#include "app/tools/TextItemType.h"

namespace gs {

const char* textItemTypeName(TextItemType type) {
    // Without a default label, a compiler that checks enum switches can report a missing type.
    switch (type) {
    case TextItemType::text: return "text";
    case TextItemType::promocode: return "promocode";
    case TextItemType::plain_1: return "plain_1";
    case TextItemType::plain_2: return "plain_2";
    case TextItemType::basic_1: return "basic_1";
    case TextItemType::basic_2: return "basic_2";
    case TextItemType::basic_3: return "basic_3";
    case TextItemType::dark_1: return "dark_1";
    case TextItemType::dark_2: return "dark_2";
    case TextItemType::superdark: return "superdark";
    case TextItemType::light: return "light";
    case TextItemType::general: return "general";
    case TextItemType::generalV2: return "generalV2";
    case TextItemType::secondary: return "secondary";
    case TextItemType::secondaryV2: return "secondaryV2";
    case TextItemType::tertiary: return "tertiary";
    case TextItemType::green: return "green";
    case TextItemType::error: return "error";
    case TextItemType::success: return "success";
    case TextItemType::hint: return "hint";
    }
    // Reached only by a value outside the enum, which then reads as plain text.
    return "text";
}

QString textItemTypeText(TextItemType type) {
    return QStringLiteral("TextItemType.") + QString::fromLatin1(textItemTypeName(type));
}

} // namespace gs
