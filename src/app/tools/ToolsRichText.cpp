#include "app/tools/ToolsRichText.h"

#include "branding/services/DesignHelpers.h"
#include "support/tools/PriceText.h"

#include <array>

namespace gs {

namespace {

using B = DesignConfigBasic;
using C = DesignConfigClassic;
using M = DesignConfigModern;

// A colour kind and the field painted behind it in each design type; no field: transparent.
struct Mark {
    TextItemType kind;
    QColor B::*basic;
    QColor C::*classic;
    QColor M::*modern;
};

constexpr std::array<Mark, 18> kMarks{{
    {TextItemType::plain_1, &B::colorPlainFFFFFF, &C::colorPlain000000, &M::colorPlain000000},
    {TextItemType::plain_2, &B::colorPlain000000, nullptr, nullptr},
    {TextItemType::basic_1, &B::colorBasicF8F8F8, &C::colorBasicF8F8F8, &M::colorBasicF0F0F0},
    {TextItemType::basic_2, &B::colorBasicD8D8D8, &C::colorBasicD8D8D8, &M::colorBasicD0D0D0},
    {TextItemType::basic_3, &B::color101010, &C::colorBasic080808, &M::colorBasic202020},
    {TextItemType::dark_1, &B::colorDark606060, &C::colorDark808080, &M::colorDark583030},
    {TextItemType::dark_2, nullptr, &C::colorDark686868, nullptr},
    {TextItemType::superdark, &B::colorSuperDark383838, &C::colorSuperDark303030, nullptr},
    {TextItemType::light, &B::colorLight202020, nullptr, nullptr},
    {TextItemType::general, &B::colorGeneralFF1E1E, &C::colorGeneralD1B155, &M::colorGeneralFF6060},
    {TextItemType::generalV2, &B::colorGeneral008D42, nullptr, nullptr},
    {TextItemType::secondary, &B::colorSecondaryFEC001, &C::colorSecondary625225, &M::colorSecondaryFFDC60},
    {TextItemType::secondaryV2, &B::colorSecondaryFE9901, nullptr, nullptr},
    {TextItemType::tertiary, nullptr, &C::colorTertiaryF4B500, &M::colorTertiaryFFEEB1},
    {TextItemType::green, &B::colorGreen43AF00, nullptr, &M::colorGreen00740C},
    {TextItemType::error, &B::colorErrorFF1E1E, &C::colorErrorD15555, &M::colorError7F0000},
    {TextItemType::success, &B::colorSuccess42AF00, &C::colorSuccess51CF5E, &M::colorSuccess027F00},
    {TextItemType::hint, nullptr, &C::colorHintFFF1DC, nullptr},
}};

constexpr QChar kRouble = QChar(0x20BD);

const Mark* markOf(TextItemType type) {
    for (const Mark& mark : kMarks)
        if (mark.kind == type) return &mark;
    return nullptr;
}

template <typename Config> QColor fieldOr(const Config& config, QColor Config::*field) {
    return field ? config.*field : QColor(Qt::transparent);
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
