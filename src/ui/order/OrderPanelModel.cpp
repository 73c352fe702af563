/*
 * Rebuilds the whole order panel when CurrentOrder reports a change, and serves the positions as
 * list rows. rebuild() replaces rows, title and loyalty inside one model reset and then emits
 * changed for the properties outside the rows. Colours and fonts are resolved on each read, so
 * they depend on that signal too. The settings button picks its dialog by whether a payload is
 * held.
 */
#include "ui/order/OrderPanelModel.h"

#include "app/services/ServicePayloads.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "ui/dialogs/DialogConnect.h"
#include "ui/order/OrderLine.h"
#include "ui/order/OrderRules.h"

namespace gs {

OrderPanelModel::OrderPanelModel(QObject* parent) : QAbstractListModel(parent), m_current(this, [this] { rebuild(); }) {
    // Fills the panel straight away instead of waiting for the first change.
    rebuild();
}

void OrderPanelModel::rebuild() {
    // Taken once, so rows, title and loyalty all describe the same order even if the context moves
    // on.
    const Order order = CurrentOrder::order();
    beginResetModel();
    // The new cells measure themselves into a fresh column.
    m_priceWidth.reset();
    // Has to be set before endResetModel(), since the view may create its new cells, which measure
    // themselves, as soon as the reset ends.
    m_priceWidth.setExpectedCount(expectedPriceCells(order.orderItems));
    m_positions.clear();
    for (qsizetype i = 0; i < order.orderItems.size(); ++i) {
        const OrderItem& item = order.orderItems[i];
        Position position;
        for (const OrderLine& line : orderLines(item, i == 0)) position.lines << QVariant::fromValue(line);
        position.spaceBelow = spaceBelow(item);
        m_positions << position;
    }
    m_title = orderTitle(order);
    m_loyalty = loyaltyView(order);
    endResetModel();
    // A model reset tells the view about rows only; bindings to the title, loyalty, colours and
    // fonts need this signal. It comes after the reset has closed, so handlers find the model
    // usable again.
    Q_EMIT changed();
}

int OrderPanelModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_positions.size());
}

QVariant OrderPanelModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Position& position = m_positions[index.row()];
    // Worked out from the row number on each read, so no stored flag can fall out of step with the
    // list.
    const bool isLast = index.row() == rowCount() - 1;
    switch (role) {
    case LinesRole: return position.lines;
    case IsFirstRole: return index.row() == 0;
    case IsLastRole: return isLast;
    // The last position has nothing to be separated from, so its stored space is not used.
    case SpaceBelowRole: return isLast ? 0.0 : position.spaceBelow;
    default: return {};
    }
}

QHash<int, QByteArray> OrderPanelModel::roleNames() const {
    return {{LinesRole, "lines"}, {IsFirstRole, "isFirst"}, {IsLastRole, "isLast"}, {SpaceBelowRole, "spaceBelow"}};
}

// The box and its text take their colours from the same flag, so the pair switches together.
QColor OrderPanelModel::promotionsBoxColor() const { return order::boxColor(m_loyalty.promotionsHighlighted); }
QColor OrderPanelModel::promotionsTextColor() const { return order::boxTextColor(m_loyalty.promotionsHighlighted); }
QColor OrderPanelModel::bonusBoxColor() const { return order::boxColor(m_loyalty.bonusHighlighted); }
QColor OrderPanelModel::bonusTextColor() const { return order::boxTextColor(m_loyalty.bonusHighlighted); }
QColor OrderPanelModel::panelColor() const { return order::panelColor(); }
QColor OrderPanelModel::titleBarColor() const { return order::titleBarColor(); }
QColor OrderPanelModel::titleTextColor() const { return order::titleTextColor(); }
QColor OrderPanelModel::textColor() const { return order::textColor(); }
QColor OrderPanelModel::mutedColor() const { return order::mutedColor(); }
QString OrderPanelModel::modifiersTitle() const { return AppTranslates::toString(AppTranslates::orderModifiersTitle); }
QFont OrderPanelModel::titleFont() const { return textStyleFont(order::titleStyle()); }
QFont OrderPanelModel::nameFont() const { return textStyleFont(order::nameStyle()); }
QFont OrderPanelModel::modifierFont() const { return textStyleFont(order::modifierStyle()); }
QFont OrderPanelModel::boxLabelFont() const { return textStyleFont(order::boxLabelStyle()); }
QFont OrderPanelModel::boxValueFont() const { return textStyleFont(order::boxValueStyle()); }

void OrderPanelModel::tapSettings() {
    if (service<ServicePayloads>()->payload())
        startDetached(DialogConnect::showStatus());
    else
        startDetached([]() -> QCoro::Task<void> { co_await DialogConnect::show(true); }());
}

} // namespace gs
