#pragma once

#include "ui/order/OrderLine.h"

#include <QAbstractListModel>
#include <QQmlEngine>

namespace gs {

// The rows of the order list. A new set of rows is compared with the one shown and only the rows
// that changed, came or went are announced, so the list keeps every other row as it is.
class OrderLinesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WidgetOrderState")

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        IndentRole,
        DividerAboveRole,
        TopSpaceRole,
        NameRole,
        QuantityRole,
        PriceRole,
        PriceColorRole,
        SpaceBelowRole,
        DividerBelowRole,
    };
    // The values of the kind role, for the row to draw itself by.
    enum LineKind {
        Product = OrderLine::Product,
        ModifierHeading = OrderLine::ModifierHeading,
        Modifier = OrderLine::Modifier,
    };
    Q_ENUM(LineKind)

    explicit OrderLinesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<OrderLine>& lines() const { return m_lines; }
    // Shows `lines`: row by row, or all anew when they belong to another order.
    void setLines(const QList<OrderLine>& lines, bool anotherOrder);

private:
    static constexpr qsizetype kKeptSpareRows = 64;

    QList<OrderLine> m_lines;
};

} // namespace gs
