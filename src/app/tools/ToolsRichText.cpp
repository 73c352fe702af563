#include "app/tools/ToolsRichText.h"

#include "branding/services/DesignHelpers.h"
#include "support/tools/PriceText.h"

#include <array>

namespace gs {

namespace {

using B = DesignConfigBasic;
using C = DesignConfigClassic;
using M = DesignConfigModern;

// A colour kind, its tag and the field painted behind it in each design type; no field: transparent.
struct Mark {
    TextItemType kind;
    QStringView tag;
    QColor B::*basic;
    QColor C::*classic;
    QColor M::*modern;
};

constexpr std::array<Mark, 18> kMarks{{
    {TextItemType::plain_1, u"@PLAIN_1@", &B::colorPlainFFFFFF, &C::colorPlain000000, &M::colorPlain000000},
    {TextItemType::plain_2, u"@PLAIN_2@", &B::colorPlain000000, nullptr, nullptr},
    {TextItemType::basic_1, u"@BASIC_1@", &B::colorBasicF8F8F8, &C::colorBasicF8F8F8, &M::colorBasicF0F0F0},
    {TextItemType::basic_2, u"@BASIC_2@", &B::colorBasicD8D8D8, &C::colorBasicD8D8D8, &M::colorBasicD0D0D0},
    {TextItemType::basic_3, u"@BASIC_3@", &B::color101010, &C::colorBasic080808, &M::colorBasic202020},
    {TextItemType::dark_1, u"@DARK_1@", &B::colorDark606060, &C::colorDark808080, &M::colorDark583030},
    {TextItemType::dark_2, u"@DARK_2@", nullptr, &C::colorDark686868, nullptr},
    {TextItemType::superdark, u"@SUPERDARK@", &B::colorSuperDark383838, &C::colorSuperDark303030, nullptr},
    {TextItemType::light, u"@LIGHT@", &B::colorLight202020, nullptr, nullptr},
    {TextItemType::general, u"@GENERAL@", &B::colorGeneralFF1E1E, &C::colorGeneralD1B155, &M::colorGeneralFF6060},
    {TextItemType::generalV2, u"@GENERAL_V2@", &B::colorGeneral008D42, nullptr, nullptr},
    {TextItemType::secondary, u"@SECONDARY@", &B::colorSecondaryFEC001, &C::colorSecondary625225,
     &M::colorSecondaryFFDC60},
    {TextItemType::secondaryV2, u"@SECONDARY_V2@", &B::colorSecondaryFE9901, nullptr, nullptr},
    {TextItemType::tertiary, u"@TERTIARY@", nullptr, &C::colorTertiaryF4B500, &M::colorTertiaryFFEEB1},
    {TextItemType::green, u"@GREEN@", &B::colorGreen43AF00, nullptr, &M::colorGreen00740C},
    {TextItemType::error, u"@ERROR@", &B::colorErrorFF1E1E, &C::colorErrorD15555, &M::colorError7F0000},
    {TextItemType::success, u"@SUCCESS@", &B::colorSuccess42AF00, &C::colorSuccess51CF5E, &M::colorSuccess027F00},
    {TextItemType::hint, u"@HINT@", nullptr, &C::colorHintFFF1DC, nullptr},
}};

// The tags are split in the order of the colour list; the table must not drift from it.
constexpr bool marksFollowColorList() {
    for (size_t i = 0; i < kMarks.size(); ++i)
        if (kMarks[i].kind != kTextItemTypeColors[i]) return false;
    return true;
}
static_assert(marksFollowColorList());

constexpr QStringView kPromocodeTag = u"!code!";
constexpr QStringView kHideMarker = u"!hide!";
constexpr QChar kRouble = QChar(0x20BD);

const Mark* markOf(TextItemType type) {
    for (const Mark& mark : kMarks)
        if (mark.kind == type) return &mark;
    return nullptr;
}

template <typename Config> QColor fieldOr(const Config& config, QColor Config::*field) {
    return field ? config.*field : QColor(Qt::transparent);
}

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

// The tags are ASCII, so only ASCII letters match them regardless of case; no other character folds
// into a tag (QString's own case folding would let the Kelvin sign stand for "k").
bool tagAt(const QString& text, qsizetype at, QStringView tag) {
    if (at + tag.size() > text.size()) return false;
    for (qsizetype i = 0; i < tag.size(); ++i)
        if (asciiLower(text[at + i].unicode()) != asciiLower(tag[i].unicode())) return false;
    return true;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype digitsEnd(const QString& text, qsizetype from) {
    while (from < text.size() && isAsciiDigit(text[from])) ++from;
    return from;
}

// Every "<digits> <digits> ₽" (twoNumbers) or "<digits> ₽" with its spaces made no-break. A loop, not a
// regular expression: a long run of digits would make a backtracking matcher retry it from every digit.
// A match can only start at the first digit of a run (a later digit of the same run meets the same
// characters after it), so each run is tried once.
QString keepPriceTogether(const QString& text, bool twoNumbers) {
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        if (!isAsciiDigit(text[at])) {
            out += text[at++];
            continue;
        }
        const qsizetype firstEnd = digitsEnd(text, at);
        qsizetype secondEnd = firstEnd;
        bool matches = firstEnd < text.size() && text[firstEnd] == u' ';
        if (matches && twoNumbers) {
            secondEnd = digitsEnd(text, firstEnd + 1);
            matches = secondEnd > firstEnd + 1 && secondEnd < text.size() && text[secondEnd] == u' ';
        }
        matches = matches && secondEnd + 1 < text.size() && text[secondEnd + 1] == kRouble;
        out += QStringView(text).sliced(at, firstEnd - at);
        if (!matches) {
            at = firstEnd;
            continue;
        }
        if (twoNumbers) {
            out += kNoBreakSpace;
            out += QStringView(text).sliced(firstEnd + 1, secondEnd - firstEnd - 1);
        }
        out += kNoBreakSpace;
        out += kRouble;
        at = secondEnd + 2;
    }
    return out;
}

} // namespace

QList<TextItem> ToolsRichText::prepareText(const QString& text) {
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

void ToolsRichText::splitByPromocode(QList<TextItem>& items) {
    splitByDoubleTag(items, kPromocodeTag, TextItemType::promocode);
}

void ToolsRichText::splitByColors(QList<TextItem>& items) {
    for (const Mark& mark : kMarks) splitByDoubleTag(items, mark.tag, mark.kind);
}

void ToolsRichText::splitByDoubleTag(QList<TextItem>& items, QStringView tag, TextItemType kind) {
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

QList<TextItem> ToolsRichText::parseTextItems(const QString& text, QStringView tag, TextItemType kind) {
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

QList<RichTextSpan> ToolsRichText::buildSpans(const QList<TextItem>& items, const TextStyle& style,
                                              const std::optional<QColor>& color, bool upperCase) {
    const QColor base = color.value_or(QColor(Qt::white));
    std::optional<QColor> promocode; // read from the design only when a promo code is there
    QList<RichTextSpan> spans;
    spans.reserve(items.size());
    for (const TextItem& item : items) {
        QColor spanColor = base;
        if (item.type() == TextItemType::promocode) {
            if (!promocode) promocode = promocodeColor();
            spanColor = *promocode;
        }
        spans.append(RichTextSpan{upperCase ? item.text().toUpper() : item.text(), item.type(), style, spanColor});
    }
    return spans;
}

QColor ToolsRichText::highlightColor(TextItemType type) {
    const Mark* mark = markOf(type);
    if (!mark) return QColor(Qt::transparent);
    return configSwitch([mark](const B& r) { return fieldOr(r, mark->basic); },
                        [mark](const C& r) { return fieldOr(r, mark->classic); },
                        [mark](const M& r) { return fieldOr(r, mark->modern); });
}

QColor ToolsRichText::promocodeColor() {
    return configSwitch([](const B& r) { return r.colorGeneralFF1E1E; },
                        [](const C& r) { return r.colorGeneralD1B155; },
                        [](const M& r) { return r.colorGeneralFF6060; });
}

QString ToolsRichText::prepareDishName(const QString& name) {
    return keepPriceTogether(keepPriceTogether(name, true), false);
}

} // namespace gs
