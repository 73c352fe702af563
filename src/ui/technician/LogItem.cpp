/*
 * Turns raw log lines into entries for display. mapLogs() splits off time, level and message, and
 * passes request lines to parseRequest(), which eats the message from the front, one bracketed
 * group after another. Failure lines carry their groups in another order, so getInfo() and
 * recognizeString() rebuild them first. A malformed line raises an exception that parseRequest()
 * catches and logs, keeping whatever was read before it.
 */
#include "ui/technician/LogItem.h"

#include "support/logger/Log.h"
#include "support/logger/Logger.h"

#include <QRegularExpression>

#include <stdexcept>

namespace gs {

namespace {

// Where `needle` first occurs in `text`, at or after `from`; a missing one is a malformed line.
qsizetype find(const QString& text, const QString& needle, qsizetype from = 0) {
    const qsizetype at = text.indexOf(needle, from);
    if (at < 0) throw std::out_of_range("no " + needle.toStdString());
    return at;
}

// The text between the first "[" and the first "]" after it, and what follows that "]", trimmed.
std::pair<QString, QString> firstGroup(const QString& text) {
    const qsizetype open = find(text, QStringLiteral("["));
    const qsizetype close = find(text, QStringLiteral("]"), open);
    // For "code[200] data[x]" this gives "200" and "data[x]", so the caller can go on with the
    // next group.
    return {text.mid(open + 1, close - open - 1), text.mid(close + 1).trimmed()};
}

void logParseError(const std::exception& error) {
    if (Logger* logger = sharedLogger())
        logger->error(QStringLiteral("ScreenLogs"),
                      QStringLiteral("Request parse error ") + QString::fromUtf8(error.what()));
}

} // namespace

bool LogItem::hasError() const {
    bool isNumber = false;
    const int value = code ? code->toInt(&isNumber) : 0;
    // Both ends count: "404" is an error, while "200" and a text that is not a number are not.
    return isNumber && value >= 400 && value <= 599;
}

QColor LogItem::color() const {
    if (isError()) return QColor(Qt::red);
    if (isWarning()) return QColor(Qt::yellow);
    return QColor(Qt::white);
}

LogItem LogItem::title(const QString& text) {
    LogItem item;
    item.kind = Kind::Title;
    item.displayText = text;
    item.logLevel = QLatin1Char('E'); // a title has no line of its own, so it reads as a short one
    return item;
}

std::vector<LogItem> mapLogs(const QStringList& lines, bool isOldSession) {
    // The dot also matches line breaks, so a message of several lines is captured whole.
    static const QRegularExpression stamped(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}(?:\\.\\d+)?)(?: \\[([A-Z])\\])?\\s*(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<LogItem> items;
    items.reserve(lines.size());
    for (const QString& line : lines) {
        LogItem item;
        item.rawText = line;
        item.isOldSession = isOldSession;
        const QRegularExpressionMatch match = stamped.match(line);
        // The date and a space take the first 11 characters, so the next 8 are hours, minutes and
        // seconds; any fraction is dropped.
        item.dateText = match.hasMatch() ? match.captured(1).mid(11, 8) : QString();
        item.displayText = match.hasMatch() ? match.captured(3) : line;
        // The level letter stands at 28 in a line whose time stamp carries six fraction digits.
        item.logLevel = line.size() < 29 ? QLatin1Char('E') : line.at(28);
        // The prefix is looked for in the message, but "data" may stand anywhere in the raw line.
        const bool isRequest = (item.displayText.startsWith(QLatin1String("Request <=")) ||
                                item.displayText.startsWith(QLatin1String("Request =>"))) &&
                               line.contains(QLatin1String("data"));
        if (isRequest) {
            item.kind = LogItem::Kind::Request;
            parseRequest(item);
        }
        items.push_back(std::move(item));
    }
    return items;
}

void parseRequest(LogItem& item) {
    try {
        QString d = item.displayText;
        const qsizetype open = find(d, QStringLiteral("["));
        const qsizetype close = find(d, QStringLiteral("]"));
        if (open < 3 || close < open - 3) throw std::out_of_range("no url");
        // The slice begins three characters before the bracket and stops short of the closing one.
        // "Request => [abc]" has "[" at 11 and "]" at 15, so seven characters from 8 give "=>
        // [abc", stored as "=> abc".
        item.url = d.mid(open - 3, close - open + 3).remove(QLatin1Char('['));
        d = d.mid(close + 1).trimmed();

        // A failure line names its headers before the request again.
        if (d.startsWith(QLatin1String("ERROR "))) {
            const qsizetype headersAt = d.indexOf(QLatin1String("headers"));
            // When the headers come before the first bracket, the groups are put back into the
            // order read below. Otherwise the text is skipped up to its first bracket.
            if (headersAt >= 0 && headersAt < d.indexOf(QLatin1Char('[')))
                d = recognizeString(d.mid(headersAt));
            else
                d = d.mid(find(d, QStringLiteral("[")));
        }
        // Dropping the three leading characters recovers the bare address, "[abc]" in the example
        // above. A repeat of it is removed so that "code[" can stand at the front.
        const QString requestGroup = QLatin1Char('[') + item.url.mid(3) + QLatin1Char(']');
        if (d.startsWith(requestGroup)) d = d.mid(requestGroup.size()).trimmed();
        // Each test looks only at the start of what is left, so the groups are recognised in the
        // order code, headers, data.
        if (d.startsWith(QLatin1String("code["))) std::tie(item.code, d) = firstGroup(d);
        if (d.startsWith(QLatin1String("headers["))) std::tie(item.headers, d) = firstGroup(d);
        if (d.startsWith(QLatin1String("data["))) {
            const qsizetype from = find(d, QStringLiteral("["));
            // A body can hold brackets of its own, so it runs to the last one: data[{"a":[1]}]
            // yields {"a":[1]}.
            const qsizetype to = d.lastIndexOf(QLatin1Char(']'));
            if (to < from) throw std::out_of_range("no ]");
            item.data = d.mid(from + 1, to - from - 1).trimmed();
        }
    } catch (const std::exception& error) {
        logParseError(error);
    }
    // These run after a failed parse too, on whatever fields were filled by then.
    item.dataJson = tryParseJson(item.data);
    item.headersJson = tryParseJson(item.headers);
}

std::map<QString, QString> getInfo(const QString& text) {
    std::map<QString, QString> info;
    QString rest = text.trimmed();
    // Each pass removes one group up to its closing bracket, so the loop ends; leftover text
    // without brackets makes find() throw.
    while (!rest.isEmpty()) {
        const qsizetype open = find(rest, QStringLiteral("["));
        const qsizetype close = find(rest, QStringLiteral("]"), open);
        QString key = rest.left(open).trimmed();
        const QString value = rest.mid(open, close - open + 1);
        // For "headers[a] [http] code[500]" the middle group has no key and is stored as "url". A
        // nameless group without "http" goes under an empty key, which recognizeString() leaves
        // out.
        if (key.isEmpty() && value.contains(QLatin1String("http"))) key = QStringLiteral("url");
        // A repeated key keeps its last value.
        info[key] = value;
        rest = rest.mid(close + 1).trimmed();
    }
    return info;
}

QString recognizeString(const QString& text) {
    const auto info = getInfo(text);
    QString rebuilt;
    for (const char* key : {"url", "code", "headers", "data"}) {
        const auto found = info.find(QString::fromLatin1(key));
        if (found == info.end()) continue;
        // The url is written without its key, so the result starts with the bare group that
        // parseRequest() strips.
        rebuilt += (found->first == QLatin1String("url") ? QString() : found->first) + found->second;
    }
    return rebuilt;
}

std::optional<Json> tryParseJson(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    try {
        return parseJson(text->toUtf8());
    } catch (const std::exception&) {
    }
    // Quotes are put around keys and values: {a: 1, b: x} becomes {"a": "1", "b": "x"}. Every
    // value read this way is a string, numbers included.
    QString rewritten = *text;
    rewritten.replace(QLatin1String("{"), QLatin1String("{\""))
        .replace(QLatin1String("}"), QLatin1String("\"}"))
        .replace(QLatin1String(": "), QLatin1String("\": \""))
        .replace(QLatin1String(", "), QLatin1String("\", \""));
    try {
        return parseJson(rewritten.toUtf8());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace gs
