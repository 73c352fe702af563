#pragma once

#include "support/json/Json.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace gs {

// One entry of the log viewer: a line of text, a section title, or a request line with its code,
// headers and body picked out.
struct LogItem {
    enum class Kind { Text, Title, Request };

    Kind kind = Kind::Text;
    QString rawText;
    QString dateText;
    QString displayText;
    QChar logLevel;
    bool isOldSession = false;
    bool isExpanded = false;

    // Request lines only.
    QString url;
    std::optional<QString> code;
    std::optional<QString> headers;
    QString data;
    std::optional<Json> dataJson;
    std::optional<Json> headersJson;

    bool isError() const { return logLevel == QLatin1Char('E'); }
    bool isWarning() const { return logLevel == QLatin1Char('W'); }
    // A code from 400 to 599.
    bool hasError() const;
    QColor color() const;

    static LogItem title(const QString& text);
};

// Each line as an entry: its time and message when it starts with a time stamp, a request line when
// it is one. A line that reads as neither is shown whole.
std::vector<LogItem> mapLogs(const QStringList& lines, bool isOldSession);

// The url, code, headers and data of a request line's message; what a missing bracket stops short of
// stays empty, and the failure is logged.
void parseRequest(LogItem& item);

// "key[value]key2[value2]..." as key -> "[value]"; a nameless group holding "http" is the "url".
// Throws std::out_of_range for a group without its closing bracket.
std::map<QString, QString> getInfo(const QString& text);
// The groups again in a fixed order: url, code, headers, data.
QString recognizeString(const QString& text);
// JSON, or a map printed as {key: value, ...} read as JSON; none when neither reads.
std::optional<Json> tryParseJson(const std::optional<QString>& text);

} // namespace gs
