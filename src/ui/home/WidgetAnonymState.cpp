#include "ui/home/WidgetAnonymState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "ui/home/HomeRules.h"

namespace gs {

namespace {
home::AnonymView currentView() {
    return home::anonymView(service<ServiceAppContext>()->context().get(), currentDesignConfig().isDefaultUpperCase());
}
} // namespace

bool WidgetAnonymState::shown() const { return currentView().visible; }
QString WidgetAnonymState::greeting() const { return currentView().greeting; }

QString WidgetAnonymState::loyaltyRichText() const {
    const QString text = currentView().loyaltyText;
    return text.isEmpty() ? QString() : home::digitRunsRichText(text, textColor(), home::guestAccentColor());
}

QString WidgetAnonymState::qrData() const { return currentView().qrData; }
QColor WidgetAnonymState::cardColor() const { return home::guestCardColor(); }
QColor WidgetAnonymState::textColor() const { return home::guestTextColor(); }
QFont WidgetAnonymState::greetingFont() const { return textStyleFont(home::greetingStyle()); }
QFont WidgetAnonymState::bodyFont() const { return textStyleFont(home::bodyStyle()); }

} // namespace gs
