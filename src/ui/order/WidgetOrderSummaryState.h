#pragma once

#include "ui/kit/ViewState.h"
#include "ui/order/OrderRules.h"
#include "ui/order/OrderViews.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// The four lines closing the order panel, for the current context's order and rounding rule (down
// without a context). Each line notifies only when what it shows changed, so a counter runs only for
// a new value. Uses ServiceAppContext and ToolsEventBus.
class WidgetOrderSummaryState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString costLabel READ costLabel NOTIFY styleChanged)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY styleChanged)
    Q_PROPERTY(QString pointsLabel READ pointsLabel NOTIFY styleChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY styleChanged)
    Q_PROPERTY(QFont font READ font NOTIFY styleChanged)
    Q_PROPERTY(QFont totalFont READ totalFont NOTIFY styleChanged)
    // The discount's counter takes the highlight while its number reads above zero.
    Q_PROPERTY(QColor mutedColor READ mutedColor NOTIFY styleChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY styleChanged)
    Q_PROPERTY(QString cost READ cost NOTIFY costChanged)
    Q_PROPERTY(double discount READ discount NOTIFY discountChanged)
    Q_PROPERTY(int discountDecimals READ discountDecimals NOTIFY discountChanged)
    Q_PROPERTY(QString discountMark READ discountMark NOTIFY discountChanged)
    Q_PROPERTY(QString points READ points NOTIFY pointsChanged)
    Q_PROPERTY(QColor pointsColor READ pointsColor NOTIFY pointsChanged)
    Q_PROPERTY(double total READ total NOTIFY totalChanged)
    Q_PROPERTY(int totalDecimals READ totalDecimals NOTIFY totalChanged)
    // The counters' suffix and the separators of their digit groups.
    Q_PROPERTY(QString currency MEMBER m_currency CONSTANT)
    Q_PROPERTY(QString discountSeparator MEMBER m_discountSeparator CONSTANT)
    Q_PROPERTY(QString totalSeparator MEMBER m_totalSeparator CONSTANT)

public:
    explicit WidgetOrderSummaryState(QObject* parent = nullptr);

    QString costLabel() const { return m_style.costLabel; }
    QString discountLabel() const { return m_style.discountLabel; }
    QString pointsLabel() const { return m_style.pointsLabel; }
    QString totalLabel() const { return m_style.totalLabel; }
    QColor textColor() const { return m_style.textColor; }
    QFont font() const { return m_style.font; }
    QFont totalFont() const { return m_style.totalFont; }
    QColor mutedColor() const { return m_style.mutedColor; }
    QColor highlightColor() const { return m_style.highlightColor; }
    QString cost() const { return m_view.cost; }
    double discount() const { return m_view.discount; }
    int discountDecimals() const { return m_view.discountDecimals; }
    QString discountMark() const { return m_view.discountMark; }
    QString points() const { return m_view.points; }
    QColor pointsColor() const { return m_pointsColor; }
    double total() const { return m_total; }
    int totalDecimals() const { return m_view.totalDecimals; }

Q_SIGNALS:
    void styleChanged();
    void costChanged();
    void discountChanged();
    void pointsChanged();
    void totalChanged();

private:
    struct Style {
        QString costLabel;
        QString discountLabel;
        QString pointsLabel;
        QString totalLabel;
        QColor textColor;
        QFont font;
        QFont totalFont;
        QColor mutedColor;
        QColor highlightColor;
        bool operator==(const Style&) const = default;
    };
    static Style currentStyle();
    void refresh(const AppContext& context) override;

    const QString m_currency = order::kCurrencySuffix;
    const QString m_discountSeparator = order::kGroupSeparator;
    // Thousands take the no-break blank of the panel's other amounts: a point there reads as the decimal
    // point, and 1.344 ₽ as about one rouble.
    const QString m_totalSeparator = QStringLiteral("\u00A0");
    Style m_style;
    SummaryView m_view;
    QColor m_pointsColor;
    double m_total = 0;
    bool m_built = false;
};

} // namespace gs
