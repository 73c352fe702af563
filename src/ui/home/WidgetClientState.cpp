#include "ui/home/WidgetClientState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "support/di/ServiceRegistry.h"
#include "ui/home/HomeRules.h"

namespace gs {

namespace {
// Texts are translated only for a client: the translations need the build config, which a bare screen
// may not have yet.
home::ClientView currentView() {
    const auto context = service<ServiceAppContext>()->context();
    if (!home::showsClient(context.get())) return {};
    return home::clientView(context.get(), currentDesignConfig().isDefaultUpperCase(),
                            AppTranslates::toString(AppTranslates::recommendationsTitle));
}

QString translatedForAClient(AppTranslates::Value value) {
    return home::showsClient(service<ServiceAppContext>()->context().get()) ? AppTranslates::toString(value)
                                                                            : QString();
}
} // namespace

bool WidgetClientState::shown() const { return currentView().visible; }
QString WidgetClientState::greetingLabel() const { return translatedForAClient(AppTranslates::profileGreeting); }
QString WidgetClientState::name() const { return currentView().name; }
bool WidgetClientState::showPoints() const { return currentView().showPoints; }
QString WidgetClientState::pointsLabel() const { return translatedForAClient(AppTranslates::pluralBonusZero); }
QString WidgetClientState::pointsText() const { return currentView().pointsText; }
QString WidgetClientState::bottomText() const { return currentView().bottomText; }
bool WidgetClientState::tall() const { return currentView().tall; }
QColor WidgetClientState::cardColor() const { return home::guestCardColor(); }
QColor WidgetClientState::textColor() const { return home::guestTextColor(); }
QFont WidgetClientState::nameFont() const { return textStyleFont(home::greetingStyle()); }
QFont WidgetClientState::labelFont() const { return textStyleFont(home::labelStyle()); }

} // namespace gs
