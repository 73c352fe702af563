/*
 * Matches on the raw text and escapes each piece on its own, so a search for "amp" cannot hit an
 * entity that escaping produced.
 */
#include "ui/technician/SearchHighlight.h"

namespace gs {

QString highlightSearchText(const QString& text, const QString& search, const QColor& color) {
    QString html = QStringLiteral("<span style=\"color:%1\">").arg(color.name(QColor::HexArgb));
    qsizetype from = 0;
    // An empty search would match at the same position forever, hence the guard.
    while (!search.isEmpty()) {
        const qsizetype at = text.indexOf(search, from, Qt::CaseInsensitive);
        if (at < 0) break;
        html += text.mid(from, at - from).toHtmlEscaped() + QStringLiteral("<b style=\"background-color:red\">") +
                text.mid(at, search.size()).toHtmlEscaped() + QStringLiteral("</b>");
        from = at + search.size();
    }
    html += text.mid(from).toHtmlEscaped() + QStringLiteral("</span>");
    // Line breaks are replaced last, since escaping would turn the tags into visible text.
    return html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace gs
