#include "ui/home/WidgetAnonymState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "ui/home/HomeRules.h"

namespace gs {

WidgetAnonymState::WidgetAnonymState(QObject* parent) : GuestCardState(parent) { refresh(); }

void WidgetAnonymState::refresh() {
    const home::AnonymView view =
        home::anonymView(service<ServiceAppContext>()->context().get(), currentDesignConfig().isDefaultUpperCase());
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
