/*
 * Breaks a text into lines once, in the constructor, and keeps the layout and the top of each
 * shown line for everything after. The measuring, the highlight boxes and the drawing all read
 * that one result, so they agree with each other. Lines beyond the limit are still created but get
 * no entry in m_lineTops, which makes its size the number of lines shown.
 */
#include "ui/promo/LaidOutText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace gs {

LaidOutText::LaidOutText(const QString& text, const QFont& font, double lineHeight, double width,
                         Qt::Alignment alignment, int maxLines, const QList<QTextLayout::FormatRange>& formats)
    : m_layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font) {
    m_layout.setFormats(formats);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    const QFontMetricsF metrics(font);
    // Ink below the previous line's baseline; a tight line height must not let letters touch across lines.
    double previousInkBelow = 0;
    const double inkGap = kInkGap * (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF());
    double top = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        if (maxLines > 0 && m_lineTops.size() >= maxLines) {
            m_exceedsLines = true;
            // Running on to the end of the text completes the layout; these lines are not
            // positioned or measured, and only make fitsIn() fail.
            continue;
        }
        const double natural = std::max(1.0, line.ascent() + line.descent());
        const double pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
        m_lineAdvance = lineHeight > 0 ? pixelSize * lineHeight : line.height();
        // With ascent 16, descent 4, size 20 and lineHeight 1.5, the advance is 30 and the spare
        // 10 splits into 8 above and 2 below, so the baseline lies 24 under the line's top.
        const double baselineOffset = (m_lineAdvance - natural) * line.ascent() / natural + line.ascent();
        const QRectF ink = metrics.tightBoundingRect(m_layout.text().mid(line.textStart(), line.textLength()));
        if (!m_lineTops.isEmpty()) {
            const double previousBaseline = m_lineTops.last() + baselineOffset;
            // ink.top() is negative above the baseline. At lineHeight 0.8 with the same font,
            // letters 16 high and 4 deep need a top of 12.8 + 4 + 1.2 + 16 - 12.8 = 21.2, so the
            // second line moves down from 16.
            top = std::max(top, previousBaseline + previousInkBelow + inkGap - ink.top() - baselineOffset);
        }
        // A line is placed by its upper edge, so its ascent is taken off to land the baseline
        // where it was computed.
        line.setPosition(QPointF(0, top + baselineOffset - line.ascent()));
        m_lineTops.append(top);
        m_widest = std::max(m_widest, line.naturalTextWidth());
        previousInkBelow = std::max(0.0, ink.bottom());
        top += m_lineAdvance;
    }
    m_layout.endLayout();
    m_height = top;
}

bool LaidOutText::fitsIn(QSizeF limits) const {
    return !m_exceedsLines && m_height <= limits.height() && m_widest <= limits.width();
}

QList<QRectF> LaidOutText::boxes(qsizetype from, qsizetype to) const {
    QList<QRectF> result;
    for (int i = 0; i < shownLines(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        const qsizetype start = std::max<qsizetype>(from, line.textStart());
        const qsizetype end = std::min<qsizetype>(to, line.textStart() + line.textLength());
        // Only the overlap counts: for a line holding [10, 18), the range [5, 12) gives a box over
        // 10 and 11, and [18, 20) gives none.
        if (start >= end) continue;
        const double left = line.cursorToX(static_cast<int>(start));
        const double right = line.cursorToX(static_cast<int>(end));
        // In right-to-left text the end lies left of the start, hence the minimum and the absolute
        // width.
        result.append(QRectF(std::min(left, right), m_lineTops[i], std::abs(right - left), m_lineAdvance));
    }
    return result;
}

void LaidOutText::draw(QPainter* painter) const {
    for (int i = 0; i < shownLines(); ++i) m_layout.lineAt(i).draw(painter, QPointF());
}

} // namespace gs
