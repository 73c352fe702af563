/*
 * Presents the current order to QML both as a list of positions and as read-only properties around
 * that list. Title, loyalty and rows are copies taken at the last rebuild, while colours, fonts
 * and the modifiers heading are looked up when read. The price-width controller is the same object
 * throughout and is started over at each rebuild.
 */
#pragma once

#include "ui/order/CurrentOrder.h"
#include "ui/order/OrderViews.h"
#include "ui/order/WidgetOrderItemPriceWidthController.h"

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QQmlEngine>

namespace gs {

// The order panel of the current context: one row per position with its lines, the title, the
// loyalty boxes and the price-width controller. Every new context or design rebuilds it whole and
// starts the price column over. Uses ServiceAppContext, ServicePayloads and ToolsEventBus.
class OrderPanelModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool loyaltyVisible READ loyaltyVisible NOTIFY changed)
    Q_PROPERTY(QString promotionsLabel READ promotionsLabel NOTIFY changed)
    Q_PROPERTY(QString promotionsValue READ promotionsValue NOTIFY changed)
    Q_PROPERTY(QColor promotionsBoxColor READ promotionsBoxColor NOTIFY changed)
    Q_PROPERTY(QColor promotionsTextColor READ promotionsTextColor NOTIFY changed)
    Q_PROPERTY(bool bonusVisible READ bonusVisible NOTIFY changed)
    Q_PROPERTY(QString bonusLabel READ bonusLabel NOTIFY changed)
    Q_PROPERTY(double bonusPoints READ bonusPoints NOTIFY changed)
    Q_PROPERTY(QString bonusPrefix READ bonusPrefix NOTIFY changed)
    Q_PROPERTY(QString bonusSeparator MEMBER m_bonusSeparator CONSTANT)
    Q_PROPERTY(QColor bonusBoxColor READ bonusBoxColor NOTIFY changed)
    Q_PROPERTY(QColor bonusTextColor READ bonusTextColor NOTIFY changed)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY changed)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor NOTIFY changed)
    Q_PROPERTY(QColor titleTextColor READ titleTextColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor mutedColor READ mutedColor NOTIFY changed)
    Q_PROPERTY(QString modifiersTitle READ modifiersTitle NOTIFY changed)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY changed)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY changed)
    Q_PROPERTY(QFont modifierFont READ modifierFont NOTIFY changed)
    Q_PROPERTY(QFont boxLabelFont READ boxLabelFont NOTIFY changed)
    Q_PROPERTY(QFont boxValueFont READ boxValueFont NOTIFY changed)
    Q_PROPERTY(gs::WidgetOrderItemPriceWidthController* priceWidthController READ priceWidthController CONSTANT)

public:
    // Starts above Qt's own roles. A new role needs a case in data() and a name in roleNames(), or
    // QML cannot read it.
    enum Role { LinesRole = Qt::UserRole + 1, IsFirstRole, IsLastRole, SpaceBelowRole };

    explicit OrderPanelModel(QObject* parent = nullptr);

    // Counts positions, not lines: a product with three modifiers is still one row.
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString title() const { return m_title; }
    bool loyaltyVisible() const { return m_loyalty.visible; }
    QString promotionsLabel() const { return m_loyalty.promotionsLabel; }
    QString promotionsValue() const { return m_loyalty.promotionsValue; }
    QColor promotionsBoxColor() const;
    QColor promotionsTextColor() const;
    // Separate from loyaltyVisible(), so the view can show the loyalty area without the bonus box.
    bool bonusVisible() const { return m_loyalty.bonusVisible; }
    QString bonusLabel() const { return m_loyalty.bonusLabel; }
    // Passed to QML as a double, which holds whole numbers exactly up to 2^53.
    double bonusPoints() const { return static_cast<double>(m_loyalty.bonusPoints); }
    QString bonusPrefix() const { return m_loyalty.bonusPrefix; }
    QColor bonusBoxColor() const;
    QColor bonusTextColor() const;
    QColor panelColor() const;
    QColor titleBarColor() const;
    QColor titleTextColor() const;
    QColor textColor() const;
    QColor mutedColor() const;
    QString modifiersTitle() const;
    QFont titleFont() const;
    QFont nameFont() const;
    QFont modifierFont() const;
    QFont boxLabelFont() const;
    QFont boxValueFont() const;
    // Points to a member, so it is valid only as long as the model. The address stays the same
    // across rebuilds, which is what lets the property be CONSTANT.
    WidgetOrderItemPriceWidthController* priceWidthController() { return &m_priceWidth; }

    // The settings button of the title bar: the connect dialog while unpaired, else the pairing's status.
    Q_INVOKABLE void tapSettings();

Q_SIGNALS:
    // Shared by all properties that can change, so one emission at the end of a rebuild refreshes
    // them together.
    void changed();

private:
    // Resets the model instead of announcing single rows, so the view builds its delegates anew
    // and state kept in them is lost.
    void rebuild();

    // One row of the model. Whether it is first or last is not stored here, because data() derives
    // that from the row number.
    struct Position {
        // Each line is wrapped in a QVariant so that QML can take the list as a model of its own.
        QVariantList lines;
        // Belongs to the item regardless of its place; data() reports 0 in its stead for the last
        // row.
        double spaceBelow = 0;
    };

    const QString m_bonusSeparator = QStringLiteral(" ");
    // Reset in place at each rebuild and not replaced, because QML keeps the pointer.
    WidgetOrderItemPriceWidthController m_priceWidth;
    QList<Position> m_positions;
    QString m_title;
    LoyaltyView m_loyalty;
    // Its callback runs rebuild(), which writes the members above. Keep it last: it is then
    // constructed after them and destroyed before them, so its subscriptions end while they still
    // exist.
    CurrentOrder m_current;
};

} // namespace gs
