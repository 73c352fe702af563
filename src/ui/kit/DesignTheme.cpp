/*
 * Gives QML one shared view of the current design. The getters ask the design helpers on each read
 * and store nothing; a design event or a scale change only emits `changed`, which makes bindings
 * read again. The object is never deleted, so the handlers may capture it freely.
 */
#include "ui/kit/DesignTheme.h"

#include "branding/services/DesignHelpers.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

DesignTheme& DesignTheme::instance() {
    static DesignTheme* theme = new DesignTheme(); // lives as long as the process, like every service
    return *theme;
}

DesignTheme* DesignTheme::create(QQmlEngine*, QJSEngine*) {
    DesignTheme* theme = &instance();
    // Without this the QML engine could take ownership of the singleton and delete it, leaving
    // instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    theme->attach();
    return theme;
}

void DesignTheme::attach() {
    // An earlier bus may be gone already, so its subscription is only let go, never unsubscribed.
    m_subscription =
        service<ToolsEventBus>()->subscribe<EventDesignUpdate>([this](const EventDesignUpdate&) { Q_EMIT changed(); });
    // Dropping the previous connection keeps repeated attach() calls from emitting `changed`
    // several times for one scale change.
    QObject::disconnect(m_scaleConnection);
    m_scaleConnection =
        connect(service<ServiceDisplayScale>().get(), &ServiceDisplayScale::scaleChanged, this, &DesignTheme::changed);
}

// A design without a preset reads as an empty string.
QString DesignTheme::preset() const { return currentDesignConfig().preset.value_or(QString()); }
// The gs:: prefix is needed: a plain isBasic() here would find this member and call itself without
// end.
bool DesignTheme::isBasic() const { return gs::isBasic(); }
bool DesignTheme::isClassic() const { return currentDesignConfig().isClassic(); }
bool DesignTheme::isModern() const { return gs::isModern(); }
bool DesignTheme::isDark() const { return gs::isDark(); }
bool DesignTheme::isLight() const { return gs::isLight(); }
bool DesignTheme::upperCase() const { return currentDesignConfig().isDefaultUpperCase(); }
double DesignTheme::dividerSize() const { return gs::dividerSize(); }
QString DesignTheme::upper(const QString& text) const { return toUpperCaseIfDefault(text); }

} // namespace gs
