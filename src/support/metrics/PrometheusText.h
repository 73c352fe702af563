#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace gs {

// Builds Prometheus' text exposition format: metric families, each with its # HELP and # TYPE lines
// and then its samples. Names and label names are the caller's constants; help texts and label values
// may hold anything and are escaped.
class PrometheusText {
public:
    using Labels = std::vector<std::pair<QString, QString>>;

    // Starts a family; the samples added next belong to it. type: "counter" or "gauge".
    void family(const QString& name, const char* type, const QString& help);
    void sample(qint64 value, const Labels& labels = {});

    QByteArray utf8() const { return m_text.toUtf8(); }

    static QString escapeLabelValue(const QString& value);
    static QString escapeHelp(const QString& help);

private:
    QString m_name;
    QString m_text;
};

} // namespace gs
