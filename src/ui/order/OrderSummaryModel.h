/*
 * Declares the QML-facing side of the order summary: read-only properties over one stored view. A
 * single signal serves all the properties that can change, while the suffix and separators are
 * constant. Amounts that the screen counts up or down are offered as a double together with a
 * number of decimals, and the others as finished text.
 */
#pragma once

#include "ui/order/CurrentOrder.h"
#include "ui/order/OrderViews.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// The four lines closing the order panel, for the current context's order and rounding rule (down
// without a context). Uses ServiceAppContext and ToolsEventBus.
class OrderSummaryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString costLabel READ costLabel NOTIFY changed)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY changed)
    Q_PROPERTY(QString pointsLabel READ pointsLabel NOTIFY changed)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY changed)
    Q_PROPERTY(QString cost READ cost NOTIFY changed)
    Q_PROPERTY(double discount READ discount NOTIFY changed)
    Q_PROPERTY(int discountDecimals READ discountDecimals NOTIFY changed)
    Q_PROPERTY(QString discountPrefix READ discountPrefix NOTIFY changed)
    Q_PROPERTY(QColor discountColor READ discountColor NOTIFY changed)
    Q_PROPERTY(QString points READ points NOTIFY changed)
    Q_PROPERTY(QColor pointsColor READ pointsColor NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(int totalDecimals READ totalDecimals NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    // The counters' suffix and the separators of their digit groups.
    Q_PROPERTY(QString currency MEMBER m_currency CONSTANT)
    Q_PROPERTY(QString discountSeparator MEMBER m_discountSeparator CONSTANT)
    Q_PROPERTY(QString totalSeparator MEMBER m_totalSeparator CONSTANT)
    Q_PROPERTY(QFont font READ font NOTIFY changed)
    Q_PROPERTY(QFont totalFont READ totalFont NOTIFY changed)

public:
    // Fills the view at once, so the first property read already shows the current order.
    explicit OrderSummaryModel(QObject* parent = nullptr);

    QString costLabel() const;
    QString discountLabel() const;
    QString pointsLabel() const;
    QString totalLabel() const;
    QString cost() const { return m_view.cost; }
    // A double for the animated counter; discountDecimals() tells how many decimals to draw with
    // it.
    double discount() const { return m_view.discount; }
    int discountDecimals() const { return m_view.discountDecimals; }
    QString discountPrefix() const { return m_view.discountPrefix; }
    QColor discountColor() const;
    QString points() const { return m_view.points; }
    QColor pointsColor() const;
    // Converted from the view's exact decimal on each call, so use it for display and do further
    // sums on the decimal.
    double total() const;
    int totalDecimals() const { return m_view.totalDecimals; }
    QColor textColor() const;
    QFont font() const;
    QFont totalFont() const;

Q_SIGNALS:
    // Sent after each rebuild without comparing old and new values; QML then reads all the bound
    // properties again.
    void changed();

private:
    // Replaces the whole view before signalling, so a reader never meets a mix of two orders.
    void rebuild();

    const QString m_currency = QStringLiteral(" \u20BD");
    const QString m_discountSeparator = QStringLiteral(" ");
    const QString m_totalSeparator = QStringLiteral(".");
    SummaryView m_view;
    // Declared after m_view, so it is destroyed first and its callback cannot outlive the view it
    // writes to.
    CurrentOrder m_current;
};

} // namespace gs
