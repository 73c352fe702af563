/*
 * Parses the tab-separated translation text in one pass over its lines. A header line replaces the
 * current column list, and the lines after it are read against that list until the next header.
 * Rows that come before any header keep their key but get no texts.
 */
#include "support/translator/TranslatorService.h"

#include "support/assets/AssetBundle.h"
#include "support/di/ServiceRegistry.h"

#include <QStringList>

namespace gs {

namespace {

const QString kHeaderStart = QStringLiteral("Ключ");

QString unescapeLineFeeds(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

QStringList readHeader(const QStringList& cells) {
    QStringList columns;
    for (qsizetype i = 1; i < cells.size(); ++i) columns << unescapeLineFeeds(cells[i].toLower().trimmed());
    return columns;
}

// The columns decide how many texts a row gets: a missing cell gives an empty text and surplus
// cells are ignored. With columns "ru" and "en", a line holding only a key and "Да" gives ru "Да"
// and en "".
TranslateRow readRow(const QStringList& cells, const QStringList& columns) {
    TranslateRow row;
    row.key = QString(cells.value(0)).remove(QLatin1Char('\t')).remove(QLatin1Char(' ')).trimmed();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        QString text = unescapeLineFeeds(cells.value(i + 1));
        // Lines are split at the line feed alone, so a CRLF file leaves a carriage return on the
        // last cell.
        if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
        row.texts.emplace_back(columns[i], text);
    }
    return row;
}

} // namespace

QCoro::Task<ReadTranslateFileResult> TranslatorService::readTranslate() {
    co_return parse(service<AssetBundle>()->loadString(QString::fromLatin1(kPath)));
}

ReadTranslateFileResult TranslatorService::parse(const QString& text) {
    ReadTranslateFileResult result;
    QStringList columns;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (line.startsWith(kHeaderStart)) {
            columns = readHeader(cells);
            continue;
        }
        TranslateRow row = readRow(cells, columns);
        // Blank lines end up here with an empty key and are dropped.
        if (!row.key.isEmpty()) result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace gs
