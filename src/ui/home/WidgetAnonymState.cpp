/*
 * Copies the anonymous view into the fields QML reads, adding fonts and the coloured loyalty text,
 * then announces them with one signal.
 */
#include "ui/home/WidgetAnonymState.h"

#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "ui/home/HomeRules.h"

namespace gs {

WidgetAnonymState::WidgetAnonymState(QObject* parent) : GuestCardState(parent) { refresh(context()); }

void WidgetAnonymState::refresh(const AppContext& context) {
    const home::AnonymView view = home::anonymView(&context, currentDesignConfig().isDefaultUpperCase());
    // A hidden view arrives with empty texts and QR data, so the previous guest's values are
    // overwritten too.
    m_view.shown = view.visible;
    m_view.greeting = view.greeting;
    m_view.qrData = view.qrData;
    m_view.loyaltyRichText = view.loyaltyText.isEmpty()
                                 ? QString()
                                 : home::digitRunsRichText(view.loyaltyText, textColor(), home::guestAccentColor());
    m_view.greetingFont = textStyleFont(home::greetingStyle());
    m_view.bodyFont = textStyleFont(home::bodyStyle());
    Q_EMIT changed();
}

} // namespace gs
