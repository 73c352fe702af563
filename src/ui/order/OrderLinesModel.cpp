/*
 * Serves the order's rows to a QML list and updates them in place. setLines() either resets
 * everything or applies the computed edits one by one to the stored rows. Each edit is wrapped in
 * its matching model notification, so after every step the stored rows agree with what the view
 * has been told.
 */
#include "ui/order/OrderLinesModel.h"

#include "ui/order/OrderLineDiff.h"

namespace gs {

OrderLinesModel::OrderLinesModel(QObject* parent) : QAbstractListModel(parent) {}

int OrderLinesModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, meaning one of its rows, has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant OrderLinesModel::data(const QModelIndex& index, int role) const {
    // Rejects an index that is invalid or out of range before it is used to reach into the rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const OrderLine& line = m_lines[index.row()];
    switch (role) {
    case KindRole: return static_cast<int>(line.kind);
    case IndentRole: return line.indent;
    case DividerAboveRole: return line.dividerAbove;
    case TopSpaceRole: return line.topSpace;
    case NameRole: return line.name;
    case QuantityRole: return line.quantity;
    case PriceRole: return line.price;
    case PriceColorRole: return line.priceColor;
    case SpaceBelowRole: return line.spaceBelow;
    case DividerBelowRole: return line.dividerBelow;
    default: return {};
    }
}

QHash<int, QByteArray> OrderLinesModel::roleNames() const {
    return {{KindRole, "kind"},
            {IndentRole, "indent"},
            {DividerAboveRole, "dividerAbove"},
            {TopSpaceRole, "topSpace"},
            {NameRole, "name"},
            {QuantityRole, "quantity"},
            {PriceRole, "price"},
            {PriceColorRole, "priceColor"},
            {SpaceBelowRole, "spaceBelow"},
            {DividerBelowRole, "dividerBelow"}};
}

void OrderLinesModel::setLines(const QList<OrderLine>& lines, bool anotherOrder) {
    if (anotherOrder) {
        beginResetModel();
        m_lines = lines;
        endResetModel();
        return;
    }
    for (const OrderLineEdit& edit : orderLineEdits(m_lines, lines)) {
        // Qt's notifications take an inclusive last row: row 3 with a count of 2 ends at 4.
        const int last = edit.row + edit.count - 1;
        switch (edit.kind) {
        case OrderLineEdit::Change:
            // The count stays the same, so the values are overwritten and no row is announced as
            // added or removed.
            std::copy_n(lines.cbegin() + edit.from, edit.count, m_lines.begin() + edit.row);
            Q_EMIT dataChanged(index(edit.row), index(last));
            break;
        case OrderLineEdit::Remove:
            beginRemoveRows({}, edit.row, last);
            m_lines.remove(edit.row, edit.count);
            endRemoveRows();
            break;
        case OrderLineEdit::Insert:
            beginInsertRows({}, edit.row, last);
            // Opens the gap with default rows and fills it before endInsertRows(), so the view
            // does not read the placeholders.
            m_lines.insert(edit.row, edit.count, OrderLine());
            std::copy_n(lines.cbegin() + edit.from, edit.count, m_lines.begin() + edit.row);
            endInsertRows();
            break;
        }
    }
    // A list that shrank from a very long order gives its room back.
    if (m_lines.capacity() > 2 * m_lines.size() + kKeptSpareRows) m_lines.squeeze();
}

} // namespace gs
