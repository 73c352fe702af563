#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QTextLayout>

namespace gs {

// Text laid out as the carousel draws it: wrapped at word boundaries within a width, aligned in it, and
// lines `lineHeight` times the font size apart (their natural height at 0), the extra space shared above
// and below in the proportion of ascent and descent; a line whose letters would then touch those of the line
// above (a tight height in a face with tall capitals) moves down until they keep a gap. Only the first `maxLines` lines
// are shown (all at 0). `formats` colour ranges of the text; the rest is drawn in the painter's pen.
class LaidOutText {
public:
    // Lines are moved apart where their letters would come closer than this share of the size.
    static constexpr double kInkGap = 0.06;

    LaidOutText(const QString& text, const QFont& font, double lineHeight, double width, Qt::Alignment alignment,
                int maxLines, const QList<QTextLayout::FormatRange>& formats = {});
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    // It fits unless it needs more lines than shown, or is higher or wider than `limits`.
    bool fitsIn(QSizeF limits) const;
    int shownLines() const { return static_cast<int>(m_lineTops.size()); }
    // The shown lines' height and the widest one's width.
    QSizeF size() const { return {m_widest, m_height}; }

    // One box per shown line that holds a character of [from, to), as high as the line.
    QList<QRectF> boxes(qsizetype from, qsizetype to) const;
    void draw(QPainter* painter) const;

private:
    QTextLayout m_layout;
    QList<double> m_lineTops;
    double m_lineAdvance = 0;
    double m_height = 0;
    double m_widest = 0;
    bool m_exceedsLines = false;
};

} // namespace gs
