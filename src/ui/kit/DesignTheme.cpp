#include "ui/kit/DesignTheme.h"

#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"

namespace gs {

namespace {

struct TypeValues {
    QVariantMap colors;
    QVariantMap fonts;
    QVariantMap lineHeights;
};

template <typename Full> TypeValues valuesOf(const Full& record) {
    TypeValues values;
    for (const auto& color : Full::schema().colors)
        values.colors.insert(QString::fromLatin1(color.key), record.*color.full);
    for (const auto& style : Full::schema().styles) {
        const TextStyle& textStyle = record.*style.full;
        values.fonts.insert(QString::fromLatin1(style.key), textStyleFont(scaledTextStyle(textStyle)));
        values.lineHeights.insert(QString::fromLatin1(style.key), textStyle.height.value_or(1.0));
    }
    return values;
}

TypeValues current() {
    return configSwitch([](const DesignConfigBasic& r) { return valuesOf(r); },
                        [](const DesignConfigClassic& r) { return valuesOf(r); },
                        [](const DesignConfigModern& r) { return valuesOf(r); });
}

} // namespace

DesignTheme& DesignTheme::instance() {
    static DesignTheme* theme = new DesignTheme(); // lives as long as the process, like every service
    return *theme;
}

DesignTheme* DesignTheme::create(QQmlEngine*, QJSEngine*) {
    DesignTheme* theme = &instance();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    theme->attach();
    return theme;
}

void DesignTheme::attach() {
    // An earlier bus may be gone already, so its subscription is only let go, never unsubscribed.
    m_subscription =
        service<ToolsEventBus>()->subscribe<EventDesignUpdate>([this](const EventDesignUpdate&) { Q_EMIT changed(); });
    QObject::disconnect(m_scaleConnection);
    m_scaleConnection =
        connect(service<ServiceDisplayScale>().get(), &ServiceDisplayScale::scaleChanged, this, &DesignTheme::changed);
}

QString DesignTheme::preset() const { return currentDesignConfig().preset.value_or(QString()); }
bool DesignTheme::isBasic() const { return gs::isBasic(); }
bool DesignTheme::isClassic() const { return currentDesignConfig().isClassic(); }
bool DesignTheme::isModern() const { return gs::isModern(); }
bool DesignTheme::isDark() const { return gs::isDark(); }
bool DesignTheme::isLight() const { return gs::isLight(); }
bool DesignTheme::upperCase() const { return currentDesignConfig().isDefaultUpperCase(); }
double DesignTheme::dividerSize() const { return gs::dividerSize(); }
QVariantMap DesignTheme::colors() const { return current().colors; }
QVariantMap DesignTheme::fonts() const { return current().fonts; }
QVariantMap DesignTheme::lineHeights() const { return current().lineHeights; }
QString DesignTheme::upper(const QString& text) const { return toUpperCaseIfDefault(text); }

} // namespace gs
