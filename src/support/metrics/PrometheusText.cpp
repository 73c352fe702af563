/*
 * Builds one growing text of metric families and samples. family() writes the two comment lines
 * and keeps the name; sample() starts its line with that kept name, so a family has to be started
 * before its samples.
 */
#include "support/metrics/PrometheusText.h"

#include <QStringList>

namespace gs {

void PrometheusText::family(const QString& name, const char* type, const QString& help) {
    m_name = name;
    m_text += QStringLiteral("# HELP ") + name + QLatin1Char(' ') + escapeHelp(help) + QLatin1Char('\n');
    m_text += QStringLiteral("# TYPE ") + name + QLatin1Char(' ') + QLatin1String(type) + QLatin1Char('\n');
}

void PrometheusText::sample(qint64 value, const Labels& labels) {
    m_text += m_name;
    // Without labels the braces are left out: "name 5", but "name{a="x",b="y"} 5" with two.
    if (!labels.empty()) {
        QStringList pairs;
        for (const auto& [label, text] : labels)
            pairs << label + QStringLiteral("=\"") + escapeLabelValue(text) + QLatin1Char('"');
        m_text += QLatin1Char('{') + pairs.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    m_text += QLatin1Char(' ') + QString::number(value) + QLatin1Char('\n');
}

QString PrometheusText::escapeLabelValue(const QString& value) {
    QString escaped = escapeHelp(value);
    // Quotes come after the backslashes that escapeHelp doubles; the other way round, the
    // backslash put before a quote would itself be doubled.
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return escaped;
}

QString PrometheusText::escapeHelp(const QString& help) {
    QString escaped = help;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return escaped;
}

} // namespace gs
