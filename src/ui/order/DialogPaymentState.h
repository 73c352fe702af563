#pragma once

#include "ui/kit/ViewState.h"
#include "ui/order/OrderRules.h"
#include "ui/order/OrderViews.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// The payment dialog for the current context's order: asking to pay, then the thanks with the points
// earned. Uses ServiceAppContext and ToolsEventBus.
class DialogPaymentState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool paid READ paid NOTIFY changed)
    Q_PROPERTY(bool showPoints READ showPoints NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString points READ points NOTIFY changed)
    Q_PROPERTY(QString pointsWord READ pointsWord NOTIFY changed)
    Q_PROPERTY(QString pointsSeparator MEMBER m_pointsSeparator CONSTANT)
    Q_PROPERTY(QColor barrierColor READ barrierColor NOTIFY changed)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(QColor successColor READ successColor NOTIFY changed)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY changed)
    Q_PROPERTY(QFont messageFont READ messageFont NOTIFY changed)
    Q_PROPERTY(QFont pointsFont READ pointsFont NOTIFY changed)
    // The card's content at its natural width: the widest line of the title, the message and the points.
    // Measured here, not from the laid-out texts, whose wrapping follows the card's width.
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY changed)

public:
    // Fills the view at once, so the first bindings already read the current order.
    explicit DialogPaymentState(QObject* parent = nullptr);

    bool paid() const { return m_view.paid; }
    bool showPoints() const { return m_view.showPoints; }
    QString title() const { return m_view.title; }
    QString message() const { return m_view.message; }
    QString points() const { return m_view.points; }
    QString pointsWord() const { return m_view.pointsWord; }
    QColor barrierColor() const;
    QColor cardColor() const;
    QColor textColor() const;
    QColor accentColor() const;
    QColor successColor() const;
    QFont titleFont() const;
    QFont messageFont() const;
    // 24/20 of the message's size.
    QFont pointsFont() const;
    double contentWidth() const;

private:
    void refresh(const AppContext& context) override;

    // Has no getter: the property reads the member directly, and being const it fits CONSTANT.
    const QString m_pointsSeparator = order::kGroupSeparator;
    PaymentView m_view;
};

} // namespace gs
