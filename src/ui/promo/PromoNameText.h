#pragma once

#include "ui/promo/WidgetPromoNameState.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace gs {

// Draws a promotion title's text from the very layout its highlights were measured on, so letters and
// highlights never drift apart.
class PromoNameText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(gs::WidgetPromoNameState* title READ title WRITE setTitle NOTIFY titleChanged)

public:
    explicit PromoNameText(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    WidgetPromoNameState* title() const { return m_title; }
    void setTitle(WidgetPromoNameState* title);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void titleChanged();

private:
    QPointer<WidgetPromoNameState> m_title;
};

} // namespace gs
