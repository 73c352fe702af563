/*
 * Flattens a tree of debug items into rows for a list view. A new payload, a new search text or a
 * toggled list rebuilds all rows: rebuild adds a heading for each item with a key, and addValue
 * goes down into the lists that are open. Open lists are remembered by path, not by row number,
 * because rows shift whenever a list opens or closes. A row is marked when the search text is
 * found beneath it but not in its own name, which points to hits inside closed lists.
 */
#include "ui/technician/DebugDataRows.h"

#include "ui/technician/SearchHighlight.h"

#include <algorithm>

namespace gs {

namespace {
const QColor kKeyColor(Qt::white);
const QColor kValueColor(255, 255, 255, 138); // white at 54 %
const QColor kListColor(255, 255, 0, 204);    // yellow at 80 %
const QColor kMarkedKeyColor(255, 0, 0, 204); // red at 80 %
} // namespace

void DebugDataRows::setPayload(const DebugPayload& payload) {
    m_payload = payload;
    // Paths are built from keys and positions, so in a new payload an old one could open an
    // unrelated list.
    m_expanded.clear();
    rebuild();
}

void DebugDataRows::setSearchText(const QString& text) {
    if (text == m_searchText) return;
    m_searchText = text;
    rebuild();
}

void DebugDataRows::toggle(int row) {
    // Headings and simple values cannot be opened, and a row number out of range is ignored.
    if (row < 0 || row >= m_rows.size() || m_rows[row].kind != List) return;
    const QString path = m_rows[row].path;
    // remove returns false when the path was not in the set, which means the list was closed and
    // is now opened.
    if (!m_expanded.remove(path)) m_expanded.insert(path);
    rebuild();
}

void DebugDataRows::rebuild() {
    // A full reset tells views to drop what they know of the old rows, so no single insertions or
    // removals need announcing.
    beginResetModel();
    m_rows.clear();
    const QString& search = m_searchText;
    for (const DebugItem& item : m_payload.getItems()) {
        if (!item.key.isEmpty()) {
            const bool keyHas = !search.isEmpty() && item.key.contains(search, Qt::CaseInsensitive);
            const bool valuesHave =
                !search.isEmpty() && std::any_of(item.values.begin(), item.values.end(),
                                                 [&](const DebugValue& v) { return v.containsText(search); });
            // With the search "tax", a key "Tax total" is highlighted and not marked; a key
            // "Order" with "tax" in one of its values is marked and takes the red colour.
            const bool marked = !keyHas && valuesHave;
            m_rows.append(
                Row{Key,
                    highlightSearchText(item.key, keyHas ? search : QString(), marked ? kMarkedKeyColor : kKeyColor),
                    0,
                    {},
                    false,
                    marked});
        }
        int index = 0;
        // Positions count from 0 within each item, so the second value under "order" has the path
        // "order/1" and its first child "order/1/0".
        for (const DebugValue& value : item.values)
            addValue(value, item.key + QLatin1Char('/') + QString::number(index++), 0);
    }
    endResetModel();
}

// Adds the row for one value and, for an open list, the rows of its children right below it, one
// level deeper.
void DebugDataRows::addValue(const DebugValue& value, const QString& path, int depth) {
    const QString& search = m_searchText;
    if (!value.isList) {
        // Name and value are joined before highlighting, so a match may run across the colon. The
        // path stays empty, as this row is never toggled.
        m_rows.append(Row{Simple,
                          highlightSearchText(value.name + QStringLiteral(": ") + value.value, search, kValueColor),
                          depth,
                          {},
                          false,
                          false});
        return;
    }
    const bool nameHas = !search.isEmpty() && value.name.contains(search, Qt::CaseInsensitive);
    const bool marked = !search.isEmpty() && !nameHas && value.containsText(search);
    const bool expanded = m_expanded.contains(path);
    m_rows.append(Row{List, highlightSearchText(value.name, nameHas ? search : QString(), kListColor), depth, path,
                      expanded, marked});
    // A closed list adds no child rows; its mark was worked out above from the values themselves,
    // so it does not depend on them.
    if (!expanded) return;
    int index = 0;
    for (const DebugValue& child : value.children)
        addValue(child, path + QLatin1Char('/') + QString::number(index++), depth + 1);
}

int DebugDataRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant DebugDataRows::data(const QModelIndex& index, int role) const {
    // An invalid index or a row past the end gives an empty value.
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case KindRole: return row.kind;
    case TextRole: return row.text;
    case DepthRole: return row.depth;
    case ExpandedRole: return row.expanded;
    case MarkedRole: return row.marked;
    default: return {};
    }
}

QHash<int, QByteArray> DebugDataRows::roleNames() const {
    return {{KindRole, "kind"},
            {TextRole, "rowText"},
            {DepthRole, "depth"},
            {ExpandedRole, "expanded"},
            {MarkedRole, "marked"}};
}

} // namespace gs
