/*
 * Serves log entries to a list view without owning them: the rows are pointers into items kept
 * elsewhere, which must stay alive and in place until setEntries() replaces them. data() looks up
 * the item through at() and computes the body, its colour and the payload on each request, so a
 * change to an item shows once refreshRow() has announced it.
 */
#include "ui/technician/LogEntries.h"

#include "support/debug/DebugPayload.h"
#include "ui/technician/SearchHighlight.h"

namespace gs {

void LogEntries::setEntries(std::vector<const LogItem*> entries, const QString& searchText) {
    // Pointers and search text change together inside one reset, so a view never pairs new rows
    // with the old search.
    beginResetModel();
    m_entries = std::move(entries);
    m_searchText = searchText;
    endResetModel();
}

const LogItem* LogEntries::at(int row) const {
    // An invalid index has row -1 and ends up here as null, which data() answers with an empty
    // value.
    return row >= 0 && row < static_cast<int>(m_entries.size()) ? m_entries[row] : nullptr;
}

// No roles are named, so views read all of them again; expansion alters the body's length, the
// expanded flag and the payload together.
void LogEntries::refreshRow(int row) { Q_EMIT dataChanged(index(row), index(row)); }

QString LogEntries::bodyText(const LogItem& item) {
    const QString& text = item.kind == LogItem::Kind::Request && !item.url.isEmpty() ? item.url : item.displayText;
    return text.left(item.isExpanded ? kExpandedLength : kCollapsedLength);
}

QColor LogEntries::bodyColor(const LogItem& item) {
    if (item.kind == LogItem::Kind::Request && !item.url.isEmpty())
        return item.hasError() ? QColor(Qt::red) : QColor(0x42, 0xa5, 0xf5);
    return item.isOldSession ? QColor(255, 255, 255, 153) : QColor(Qt::white);
}

int LogEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant LogEntries::data(const QModelIndex& index, int role) const {
    const LogItem* item = at(index.row());
    if (!item) return {};
    switch (role) {
    case DateRole: return item->dateText;
    case DateColorRole: return item->color();
    case BodyRole: {
        // The test covers the whole message and not just the shown body, so a hit beyond the cut
        // or outside the URL counts too.
        const bool marks = !m_searchText.isEmpty() && item->displayText.contains(m_searchText, Qt::CaseInsensitive);
        return highlightSearchText(bodyText(*item), marks ? m_searchText : QString(), bodyColor(*item));
    }
    case ExpandedRole: return item->isExpanded;
    case RequestRole: return item->kind == LogItem::Kind::Request;
    case PayloadRole: {
        // The tree is built on request and only for an open request row, which spares collapsed
        // rows the work.
        if (item->kind != LogItem::Kind::Request || !item->isExpanded) return {};
        DebugPayload payload;
        if (item->code) payload.put(QStringLiteral("Code"), Json(toStd(*item->code)));
        if (item->headersJson)
            payload.put(QStringLiteral("Headers"), *item->headersJson);
        else if (item->headers)
            payload.put(QStringLiteral("Headers"), Json(toStd(*item->headers)));
        // The body entry is present even when the text is not JSON, in which case the raw text is
        // shown; code and headers appear only if they were found.
        payload.put(QStringLiteral("Body"), item->dataJson ? *item->dataJson : Json(toStd(item->data)));
        return QVariant::fromValue(payload);
    }
    default: return {};
    }
}

QHash<int, QByteArray> LogEntries::roleNames() const {
    return {{DateRole, "dateText"},     {DateColorRole, "dateColor"}, {BodyRole, "bodyText"},
            {ExpandedRole, "expanded"}, {PayloadRole, "payload"},     {RequestRole, "isRequest"}};
}

} // namespace gs
