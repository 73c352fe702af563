/*
 * Builds the payment dialog's view from the context's order on every refresh, and measures how
 * wide its content must be. Colours and fonts are not stored but looked up on each read, so the
 * changed signal after a refresh is enough to bring them up to date.
 */
#include "ui/order/DialogPaymentState.h"

#include "branding/tools/TextStyleFont.h"
#include "ui/kit/KitRules.h"
#include "ui/order/OrderRules.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace gs {

// The base class leaves the first refresh to its subclasses.
DialogPaymentState::DialogPaymentState(QObject* parent) : ViewState(parent) { refresh(context()); }

void DialogPaymentState::refresh(const AppContext& context) {
    m_view = paymentView(orderOf(context));
    Q_EMIT changed();
}

namespace {
// The width of the text's longest line, unwrapped.
double widestLine(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    // Empty text splits into one empty line and measures 0.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}
} // namespace

double DialogPaymentState::contentWidth() const {
    double width = std::max(widestLine(m_view.title, titleFont()), widestLine(m_view.message, messageFont()));
    // The points and the word after them share a line in two fonts, so their widths are measured
    // apart and added.
    if (m_view.showPoints)
        width = std::max(width, widestLine(m_view.points, pointsFont()) +
                                    widestLine(m_pointsSeparator + m_view.pointsWord, messageFont()));
    // Rounded up so a fraction of a pixel cannot wrap the longest line: 200.2 gives 201.
    return std::ceil(width);
}

QColor DialogPaymentState::barrierColor() const { return kit::progressBarrier(); }
QColor DialogPaymentState::cardColor() const { return kit::cardColor(); }
QColor DialogPaymentState::textColor() const { return kit::cardTextColor(); }
QColor DialogPaymentState::accentColor() const { return order::accentColor(); }
QColor DialogPaymentState::successColor() const { return order::successColor(); }
QFont DialogPaymentState::titleFont() const { return textStyleFont(order::dialogTitleStyle()); }
QFont DialogPaymentState::messageFont() const { return textStyleFont(order::dialogMessageStyle()); }

QFont DialogPaymentState::pointsFont() const {
    TextStyle style = order::dialogMessageStyle();
    // Makes the points a fifth larger than the message: 25 becomes 30, and an unset size counts as
    // 20 and gives 24.
    style.fontSize = style.fontSize.value_or(20) * 24 / 20;
    return textStyleFont(style);
}

} // namespace gs
