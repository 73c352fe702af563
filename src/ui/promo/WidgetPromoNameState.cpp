/*
 * Lays out a promotion's title and finds where the highlights behind its colour runs go. The
 * setters store the name and the space, and a changed value reruns refresh, which splits the name
 * into spans, picks a font size by trial layouts, and keeps the final layout. The highlight boxes
 * are measured on that same layout, which paint then draws, so text and boxes agree. The
 * highlights themselves are published as data and not painted here.
 */
#include "ui/promo/WidgetPromoNameState.h"

#include "app/models/Promotion.h"
#include "app/tools/ToolsRichText.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "ui/promo/PromoRules.h"

#include <QPainter>

#include <algorithm>

namespace gs {

namespace {

bool isColorRun(TextItemType type) {
    return std::find(kTextItemTypeColors.begin(), kTextItemTypeColors.end(), type) != kTextItemTypeColors.end();
}

} // namespace

WidgetPromoNameState::WidgetPromoNameState(QObject* parent) : ViewState(parent, Design | Scale) {}

WidgetPromoNameState::~WidgetPromoNameState() = default;

void WidgetPromoNameState::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    refresh(context());
}

// The space starts as QSizeF's -1 x -1, so refresh stops short of a layout until a positive width
// is set.
void WidgetPromoNameState::setAvailableWidth(double width) {
    if (width == m_available.width()) return;
    m_available.setWidth(width);
    refresh(context());
}

void WidgetPromoNameState::setAvailableHeight(double height) {
    if (height == m_available.height()) return;
    m_available.setHeight(height);
    refresh(context());
}

void WidgetPromoNameState::refresh(const AppContext&) {
    const promo::PromoNameLook look = promo::promoNameLook(m_name);
    Promotion promotion;
    promotion.name = m_name;
    const QList<RichTextSpan> spans = ToolsRichText::buildSpans(promotion.getNameTextItems(look.maxLines), look.style,
                                                                look.color, currentDesignConfig().isDefaultUpperCase());
    m_maxLines = look.maxLines;
    m_color = look.color;
    m_text.clear();
    QList<QTextLayout::FormatRange> formats;
    // Runs parallel to spans: entry i holds the colours of span i, and the highlight loop below
    // reads it by that index.
    QList<promo::RunColors> runColors;
    for (const RichTextSpan& span : spans) {
        runColors.append(isColorRun(span.type) ? promo::runColors(look, ToolsRichText::highlightColor(span.type))
                                               : promo::RunColors{Qt::transparent, span.color});
        // The range starts at the text's length so far, so it must be built before the span is
        // appended: spans of 2 and 3 characters get ranges 0 + 2 and 2 + 3.
        QTextLayout::FormatRange range{static_cast<int>(m_text.size()), static_cast<int>(span.text.size()), {}};
        range.format.setForeground(runColors.last().text);
        formats.append(range);
        m_text += span.text;
    }
    // Dropped before the early return, so that an emptied name leaves no old layout to paint and
    // no old boxes.
    m_layout.reset();
    m_highlights.clear();
    if (m_available.width() <= 0 || m_text.isEmpty()) return Q_EMIT changed();

    const Qt::Alignment alignment = look.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    const double lineHeight = look.style.height.value_or(0);
    const double base = look.style.fontSize.value_or(60);
    // The base is also the maximum, so the title shrinks but does not grow. With base 60 and
    // smallest 30 the result is 60 if that fits, else the largest whole size that does, else 30.
    // The trial layouts leave out the colours, which do not change the size of the text.
    m_fontSize = promo::fittedFontSize(base, look.smallestSize, base, 1, [&](double size) {
        return LaidOutText(m_text, textStyleFont(look.style, size), lineHeight, m_available.width(), alignment,
                           m_maxLines)
            .fitsIn(m_available);
    });
    m_layout = std::make_unique<LaidOutText>(m_text, textStyleFont(look.style, m_fontSize), lineHeight,
                                             m_available.width(), alignment, m_maxLines, formats);

    // A run's highlight goes under the first place its text occurs, in any letter case.
    const QString lowered = m_text.toLower();
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const RichTextSpan& span = spans[i];
        if (!isColorRun(span.type)) continue;
        const qsizetype at = lowered.indexOf(span.text.toLower());
        if (at < 0) continue;
        const QColor color = runColors[i].highlight;
        // The box is widened by 6 on both sides: one at 20 with width 100 becomes 14 with width
        // 112, ending at 126 instead of 120.
        for (const QRectF& box : m_layout->boxes(at, at + span.text.size()))
            m_highlights.append(QVariantMap{
                {QStringLiteral("x"), box.left() + promo::PromoNameLook::kHighlightLeft},
                {QStringLiteral("y"), box.top() + look.highlightTop},
                {QStringLiteral("width"), box.width() + promo::PromoNameLook::kHighlightWidthExtra},
                {QStringLiteral("height"), box.height() + look.highlightHeightDelta},
                {QStringLiteral("color"), color},
            });
    }
    Q_EMIT changed();
}

void WidgetPromoNameState::paint(QPainter* painter) const {
    if (!m_layout) return;
    painter->setPen(m_color);
    m_layout->draw(painter);
}

} // namespace gs
