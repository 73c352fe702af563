#include "ui/home/WidgetClientState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "support/di/ServiceRegistry.h"
#include "ui/home/HomeRules.h"

namespace gs {

namespace {
home::ClientView currentView() {
    return home::clientView(service<ServiceAppContext>()->context().get(), currentDesignConfig().isDefaultUpperCase(),
                            AppTranslates::toString(AppTranslates::recommendationsTitle));
}
} // namespace

bool WidgetClientState::shown() const { return currentView().visible; }
QString WidgetClientState::greetingLabel() const { return AppTranslates::toString(AppTranslates::profileGreeting); }
QString WidgetClientState::name() const { return currentView().name; }
bool WidgetClientState::showPoints() const { return currentView().showPoints; }
QString WidgetClientState::pointsLabel() const { return AppTranslates::toString(AppTranslates::pluralBonusZero); }
QString WidgetClientState::pointsText() const { return currentView().pointsText; }
QString WidgetClientState::bottomText() const { return currentView().bottomText; }
bool WidgetClientState::tall() const { return currentView().tall; }
QColor WidgetClientState::cardColor() const { return home::guestCardColor(); }
QColor WidgetClientState::textColor() const { return home::guestTextColor(); }
QFont WidgetClientState::nameFont() const { return textStyleFont(home::greetingStyle()); }
QFont WidgetClientState::labelFont() const { return textStyleFont(home::labelStyle()); }

} // namespace gs
