#pragma once

#include "ui/kit/ViewState.h"
#include "ui/order/OrderLinesModel.h"
#include "ui/order/OrderRules.h"
#include "ui/order/OrderViews.h"
#include "ui/order/PriceTextWidths.h"
#include "ui/order/WidgetOrderItemPriceWidthController.h"

#include <QColor>
#include <QCoroTask>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// The order panel of the current context: the rows of the positions, the price column's width, the
// title, the loyalty boxes and the panel's colours and fonts. Each new context, design or scale updates
// only what changed: the rows row by row, and the rest notifies only when its values differ.
// Uses ServiceAppContext, ServicePayloads, ServiceLinkWatch, ServiceDisplayScale and ToolsEventBus.
class WidgetOrderState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(gs::OrderLinesModel* lines READ lines CONSTANT)
    Q_PROPERTY(double priceColumnWidth READ priceColumnWidth NOTIFY priceColumnWidthChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool loyaltyVisible READ loyaltyVisible NOTIFY changed)
    Q_PROPERTY(QString promotionsLabel READ promotionsLabel NOTIFY changed)
    Q_PROPERTY(QString promotionsValue READ promotionsValue NOTIFY changed)
    Q_PROPERTY(QColor promotionsBoxColor READ promotionsBoxColor NOTIFY changed)
    Q_PROPERTY(QColor promotionsTextColor READ promotionsTextColor NOTIFY changed)
    Q_PROPERTY(bool bonusVisible READ bonusVisible NOTIFY changed)
    Q_PROPERTY(QString bonusLabel READ bonusLabel NOTIFY changed)
    Q_PROPERTY(double bonusPoints READ bonusPoints NOTIFY changed)
    Q_PROPERTY(QString bonusMark READ bonusMark NOTIFY changed)
    Q_PROPERTY(QString bonusSeparator MEMBER m_bonusSeparator CONSTANT)
    Q_PROPERTY(QColor bonusBoxColor READ bonusBoxColor NOTIFY changed)
    Q_PROPERTY(QColor bonusTextColor READ bonusTextColor NOTIFY changed)
    Q_PROPERTY(bool linkLost READ linkLost NOTIFY changed)
    Q_PROPERTY(QString linkLostText READ linkLostText NOTIFY changed)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY styleChanged)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor NOTIFY styleChanged)
    Q_PROPERTY(QColor titleTextColor READ titleTextColor NOTIFY styleChanged)
    Q_PROPERTY(QColor titleMutedColor READ titleMutedColor NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY styleChanged)
    Q_PROPERTY(QColor mutedColor READ mutedColor NOTIFY styleChanged)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY styleChanged)
    Q_PROPERTY(double dividerThickness READ dividerThickness NOTIFY styleChanged)
    Q_PROPERTY(QString modifiersTitle READ modifiersTitle NOTIFY styleChanged)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY styleChanged)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY styleChanged)
    Q_PROPERTY(QFont modifierFont READ modifierFont NOTIFY styleChanged)
    Q_PROPERTY(QFont boxLabelFont READ boxLabelFont NOTIFY styleChanged)
    Q_PROPERTY(QFont boxValueFont READ boxValueFont NOTIFY styleChanged)

public:
    explicit WidgetOrderState(QObject* parent = nullptr);

    OrderLinesModel* lines() { return &m_lines; }
    const WidgetOrderItemPriceWidthController& priceWidthController() const { return m_priceWidth; }
    double priceColumnWidth() const { return m_priceColumnWidth; }
    QString title() const { return m_content.title; }
    bool loyaltyVisible() const { return m_content.loyalty.visible; }
    QString promotionsLabel() const { return m_content.loyalty.promotionsLabel; }
    QString promotionsValue() const { return m_content.loyalty.promotionsValue; }
    QColor promotionsBoxColor() const { return m_content.promotionsBoxColor; }
    QColor promotionsTextColor() const { return m_content.promotionsTextColor; }
    bool bonusVisible() const { return m_content.loyalty.bonusVisible; }
    QString bonusLabel() const { return m_content.loyalty.bonusLabel; }
    double bonusPoints() const { return static_cast<double>(m_content.loyalty.bonusPoints); }
    QString bonusMark() const { return m_content.loyalty.bonusMark; }
    QColor bonusBoxColor() const { return m_content.bonusBoxColor; }
    QColor bonusTextColor() const { return m_content.bonusTextColor; }
    bool linkLost() const { return m_content.linkLost; }
    QString linkLostText() const { return m_content.linkLostText; }
    QColor panelColor() const { return m_style.panelColor; }
    QColor titleBarColor() const { return m_style.titleBarColor; }
    QColor titleTextColor() const { return m_style.titleTextColor; }
    QColor titleMutedColor() const { return m_style.titleMutedColor; }
    QColor textColor() const { return m_style.textColor; }
    QColor mutedColor() const { return m_style.mutedColor; }
    QColor dividerColor() const { return m_style.dividerColor; }
    double dividerThickness() const { return m_style.dividerThickness; }
    QString modifiersTitle() const { return m_style.modifiersTitle; }
    QFont titleFont() const { return m_style.titleFont; }
    QFont nameFont() const { return m_style.nameFont; }
    QFont modifierFont() const { return m_style.modifierFont; }
    QFont boxLabelFont() const { return m_style.boxLabelFont; }
    QFont boxValueFont() const { return m_style.boxValueFont; }

    // The settings button of the title bar: behind the settings PIN (when the terminal has one), the
    // connect dialog while unpaired, else the pairing's status.
    Q_INVOKABLE void tapSettings();
    QCoro::Task<void> onTapSettings();
    // The debug button of the title bar: the technician's debug screen.
    Q_INVOKABLE void tapDebug();

Q_SIGNALS:
    void styleChanged();
    void priceColumnWidthChanged();
    // After every update of the panel, whether or not anything on it changed: the list scrolls to its end.
    void updated();

private:
    struct Style {
        QColor panelColor;
        QColor titleBarColor;
        QColor titleTextColor;
        QColor titleMutedColor;
        QColor textColor;
        QColor mutedColor;
        QColor dividerColor;
        double dividerThickness = 0;
        QString modifiersTitle;
        QFont titleFont;
        QFont nameFont;
        QFont modifierFont;
        QFont boxLabelFont;
        QFont boxValueFont;
        bool operator==(const Style&) const = default;
    };
    struct Content {
        QString title;
        LoyaltyView loyalty;
        QColor promotionsBoxColor;
        QColor promotionsTextColor;
        QColor bonusBoxColor;
        QColor bonusTextColor;
        bool linkLost = false; // the order may be stale: staff see a quiet mark
        QString linkLostText;
        bool operator==(const Content&) const = default;
    };
    static Style currentStyle();
    static Content contentOf(const Order& order);

    void refresh(const AppContext& context) override;
    // The common width of the price cells: the widest of the cells the controller waits for, once
    // they all exist; the minimum cell width until then.
    double measurePriceColumn(const Order& order, const QList<OrderLine>& lines);

    const QString m_bonusSeparator = order::kGroupSeparator;
    OrderLinesModel m_lines;
    WidgetOrderItemPriceWidthController m_priceWidth;
    PriceTextWidths m_priceTextWidths;
    double m_priceColumnWidth = 0;
    QString m_orderId;
    Style m_style;
    Content m_content;
};

} // namespace gs
