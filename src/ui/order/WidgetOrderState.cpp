/*
 * Keeps the order panel's rows, price column width, style and content in step with the context.
 * Each refresh builds fresh Style and Content snapshots, compares them with the stored ones and
 * emits only the signals whose values differ, then updated() regardless. Rows go to the list model
 * first, and the same rows are then measured for the price column. The title bar's taps run apart
 * from this, as detached coroutines that open other screens.
 */
#include "ui/order/WidgetOrderState.h"

#include "app/services/ServiceLinkWatch.h"
#include "app/services/ServicePayloads.h"
#include "app/services/ServiceTerminals.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "support/async/Async.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/ui/ToolsNavigator.h"
#include "ui/dialogs/WidgetAlert.h"
#include "ui/kit/KitRules.h"
#include "ui/kit/ScreenRequest.h"
#include "ui/order/OrderRules.h"

#include <QPointer>

namespace gs {

namespace {
constexpr double kMinPriceCellWidth = 70;
} // namespace

// Fills the panel at once, so the getters have values before any later update. A virtual call in a
// constructor reaches this class's refresh, not one overridden in a subclass.
WidgetOrderState::WidgetOrderState(QObject* parent) : ViewState(parent, Everything | LinkWatch) { refresh(context()); }

WidgetOrderState::Style WidgetOrderState::currentStyle() {
    Style style;
    style.panelColor = order::panelColor();
    style.titleBarColor = order::titleBarColor();
    style.titleTextColor = order::titleTextColor();
    style.titleMutedColor = order::titleMutedColor();
    style.textColor = order::textColor();
    style.mutedColor = order::mutedColor();
    style.dividerColor = kit::dividerColor(std::nullopt, false);
    style.dividerThickness = kit::dividerThickness(std::nullopt);
    style.modifiersTitle = AppTranslates::toString(AppTranslates::orderModifiersTitle);
    style.titleFont = textStyleFont(order::titleStyle());
    style.nameFont = textStyleFont(order::nameStyle());
    style.modifierFont = textStyleFont(order::modifierStyle());
    style.boxLabelFont = textStyleFont(order::boxLabelStyle());
    style.boxValueFont = textStyleFont(order::boxValueStyle());
    return style;
}

WidgetOrderState::Content WidgetOrderState::contentOf(const Order& order) {
    Content content;
    content.title = orderTitle(order);
    content.loyalty = loyaltyView(order);
    content.promotionsBoxColor = order::boxColor(content.loyalty.promotionsHighlighted);
    content.promotionsTextColor = order::boxTextColor(content.loyalty.promotionsHighlighted);
    content.bonusBoxColor = order::boxColor(content.loyalty.bonusHighlighted);
    content.bonusTextColor = order::boxTextColor(content.loyalty.bonusHighlighted);
    // This comes from a service rather than the order, so the content can differ between two
    // refreshes of the same order.
    content.linkLost = service<ServiceLinkWatch>()->orderMayBeStale();
    content.linkLostText = AppTranslates::toString(AppTranslates::orderLinkLost);
    return content;
}

void WidgetOrderState::refresh(const AppContext& context) {
    const Order& order = orderOf(context);
    Style style = currentStyle();
    // Must be compared before the move below, which overwrites the old style and empties the new
    // one.
    const bool styleChanged = style != m_style;
    m_style = std::move(style);
    // The fonts must be set before measurePriceColumn, or the widths would belong to the previous
    // style.
    m_priceTextWidths.setFonts(m_style.nameFont, m_style.modifierFont);

    const QList<OrderLine> lines = orderLines(order);
    // Another order, or rows drawn in another style, are shown anew rather than compared.
    m_lines.setLines(lines, styleChanged || order.id != m_orderId);
    // Stored only after setLines has compared it; earlier, a switch to another order would go
    // unnoticed.
    m_orderId = order.id;
    const double columnWidth = measurePriceColumn(order, lines);
    Content content = contentOf(order);
    const bool contentChanged = content != m_content;
    m_content = std::move(content);

    // Style and content are both stored by now, so handlers of either signal read new values of
    // both. The column width is still the old one until its own signal. The local bool hides the
    // signal's name, hence this->.
    if (styleChanged) Q_EMIT this->styleChanged();
    if (contentChanged) Q_EMIT changed();
    if (columnWidth != m_priceColumnWidth) {
        m_priceColumnWidth = columnWidth;
        Q_EMIT priceColumnWidthChanged();
    }
    Q_EMIT updated();
}

// Example: with a scaled minimum of 70, three expected cells and texts 52, 84 and 61 wide, the
// cells count as 70, 84 and 70 and the column becomes 84. Were four cells expected, the column
// would stay incomplete and 70 would be returned.
double WidgetOrderState::measurePriceColumn(const Order& order, const QList<OrderLine>& lines) {
    // Each update starts the column over, as the cells of a newly built list would measure themselves.
    const double minWidth = service<ServiceDisplayScale>()->scaleW(kMinPriceCellWidth);
    m_priceWidth.reset();
    m_priceWidth.setExpectedCount(expectedPriceCells(order.orderItems));
    for (const OrderLine& line : lines) {
        if (m_priceWidth.isComplete()) break;
        // Rows without a price are skipped and do not count towards the expected cells.
        if (line.hasPrice()) m_priceWidth.checkWidth(std::max(minWidth, m_priceTextWidths.width(line)));
    }
    // The check for a positive width keeps a column that measured nothing from collapsing to zero.
    return m_priceWidth.isComplete() && m_priceWidth.maxWidth() > 0 ? m_priceWidth.maxWidth() : minWidth;
}

void WidgetOrderState::tapSettings() { startDetached(onTapSettings()); }

void WidgetOrderState::tapDebug() { startDetached(openScreen(ScreenRequest::DebugScreen)); }

QCoro::Task<void> WidgetOrderState::onTapSettings() {
    // The panel may be destroyed while the PIN screen is open; the pointer then reads null and the
    // coroutine ends after the wait.
    QPointer<WidgetOrderState> self(this);
    auto navigator = service<ToolsNavigator>();
    // The terminal configuration may send an empty PIN, which opens the settings without one.
    if (!service<ServiceTerminals>()->getSettingsPin().isEmpty()) {
        const QVariant answer = co_await openScreen(ScreenRequest::SettingsPin);
        // Any answer other than a confirmation, such as a dismissed PIN screen, stops here.
        if (!self || !WidgetAlert::isConfirmed(answer)) co_return;
    }
    const QVariantMap cancelable{{QStringLiteral("isCancelable"), true}};
    // Read after the PIN wait, so the choice follows the pairing as it is now, not as it was at
    // the tap.
    if (!service<ServicePayloads>()->payload())
        co_await navigator->openRoute(QStringLiteral("connect"), cancelable);
    else
        co_await openScreen(ScreenRequest::Status);
}

} // namespace gs
