#include "ui/home/WidgetClientState.h"

#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "branding/translate/AppTranslates.h"
#include "ui/home/HomeRules.h"

namespace gs {

WidgetClientState::WidgetClientState(QObject* parent) : GuestCardState(parent) { refresh(context()); }

void WidgetClientState::refresh(const AppContext& context) {
    // Texts are translated only for a client: the translations need the build config, which a bare
    // screen may not have yet.
    const bool client = home::showsClient(&context);
    m_view = client ? home::clientView(&context, currentDesignConfig().isDefaultUpperCase(),
                                       AppTranslates::toString(AppTranslates::recommendationsTitle))
                    : home::ClientView();
    m_greetingLabel = client ? AppTranslates::toString(AppTranslates::profileGreeting) : QString();
    m_pointsLabel = client ? AppTranslates::toString(AppTranslates::pluralBonusZero) : QString();
    m_nameFont = textStyleFont(home::greetingStyle());
    m_labelFont = textStyleFont(home::labelStyle());
    Q_EMIT changed();
}

} // namespace gs
