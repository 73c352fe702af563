#include "app/models/TextMarkup.h"

#include <array>

namespace gs {

namespace {

struct ColorTag {
    TextItemType kind;
    QStringView tag;
};

constexpr std::array<ColorTag, 18> kColorTags{{
    {TextItemType::plain_1, u"@PLAIN_1@"},
    {TextItemType::plain_2, u"@PLAIN_2@"},
    {TextItemType::basic_1, u"@BASIC_1@"},
    {TextItemType::basic_2, u"@BASIC_2@"},
    {TextItemType::basic_3, u"@BASIC_3@"},
    {TextItemType::dark_1, u"@DARK_1@"},
    {TextItemType::dark_2, u"@DARK_2@"},
    {TextItemType::superdark, u"@SUPERDARK@"},
    {TextItemType::light, u"@LIGHT@"},
    {TextItemType::general, u"@GENERAL@"},
    {TextItemType::generalV2, u"@GENERAL_V2@"},
    {TextItemType::secondary, u"@SECONDARY@"},
    {TextItemType::secondaryV2, u"@SECONDARY_V2@"},
    {TextItemType::tertiary, u"@TERTIARY@"},
    {TextItemType::green, u"@GREEN@"},
    {TextItemType::error, u"@ERROR@"},
    {TextItemType::success, u"@SUCCESS@"},
    {TextItemType::hint, u"@HINT@"},
}};

// The tags are split in the order of the colour list; the table must not drift from it.
constexpr bool tagsFollowColorList() {
    for (size_t i = 0; i < kColorTags.size(); ++i)
        if (kColorTags[i].kind != kTextItemTypeColors[i]) return false;
    return true;
}
static_assert(tagsFollowColorList());

constexpr QStringView kPromocodeTag = u"!code!";
constexpr QStringView kHideMarker = u"!hide!";

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// The tags are ASCII, so only ASCII letters match them regardless of case; no other character folds
// into a tag (QString's own case folding would let the Kelvin sign stand for "k").
bool tagAt(const QString& text, qsizetype at, QStringView tag) {
    if (at + tag.size() > text.size()) return false;
    for (qsizetype i = 0; i < tag.size(); ++i)
        if (asciiLower(text[at + i].unicode()) != asciiLower(tag[i].unicode())) return false;
    return true;
}

} // namespace

QList<TextItem> TextMarkup::prepareText(const QString& text) {
    // From the first marker to the last, across lines; a plain search needs no escaped line breaks for that.
    QString prepared = text;
    const qsizetype first = prepared.indexOf(kHideMarker);
    if (first >= 0) {
        const qsizetype last = prepared.lastIndexOf(kHideMarker);
        if (last >= first + kHideMarker.size()) prepared.remove(first, last + kHideMarker.size() - first);
    }
    prepared.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return {TextItem(prepared, TextItemType::text)};
}

void TextMarkup::splitByPromocode(QList<TextItem>& items) {
    splitByDoubleTag(items, kPromocodeTag, TextItemType::promocode);
}

void TextMarkup::splitByColors(QList<TextItem>& items) {
    for (const ColorTag& colorTag : kColorTags) splitByDoubleTag(items, colorTag.tag, colorTag.kind);
}

void TextMarkup::splitByDoubleTag(QList<TextItem>& items, QStringView tag, TextItemType kind) {
    // Built anew rather than inserted into: a name full of tags would otherwise move the tail each time.
    QList<TextItem> result;
    result.reserve(items.size());
    for (const TextItem& item : items) {
        if (item.type() != TextItemType::text) {
            result.append(item);
            continue;
        }
        QList<TextItem> pieces = parseTextItems(item.text(), tag, kind);
        if (pieces.size() > 1 || (pieces.size() == 1 && pieces.front().type() != TextItemType::text))
            result.append(std::move(pieces));
        else
            result.append(item);
    }
    items = std::move(result);
}

QList<TextItem> TextMarkup::parseTextItems(const QString& text, QStringView tag, TextItemType kind) {
    QList<TextItem> pieces;
    qsizetype number = 0;
    qsizetype start = 0;
    const auto add = [&](qsizetype end) {
        if (end > start) pieces.append(TextItem(text.mid(start, end - start), number % 2 ? kind : TextItemType::text));
        ++number;
    };
    for (qsizetype at = 0; at < text.size();) {
        if (!tagAt(text, at, tag)) {
            ++at;
            continue;
        }
        add(at);
        at += tag.size();
        start = at;
    }
    add(text.size());
    return pieces;
}

} // namespace gs
