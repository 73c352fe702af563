/*
 * Works out the client's picture and its placeholder afresh on each read, from the app context,
 * the design config and the build config. Nothing is cached here, so a binding sees new values
 * only once changed is emitted.
 */
#include "ui/home/WidgetProfileImageState.h"

#include "branding/services/DesignHelpers.h"
#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/di/ServiceRegistry.h"
#include "ui/home/HomeRules.h"
#include "ui/kit/AssetUrl.h"

namespace gs {

namespace {
QUrl networkImage(const QString& url) { return networkImageUrl(url); }
} // namespace

QUrl WidgetProfileImageState::imageSource() const {
    const QString url = home::profileImageUrl(&context());
    return url.isEmpty() ? QUrl() : networkImage(url);
}

QUrl WidgetProfileImageState::placeholderSource() const {
    const auto buildConfig = service<ServiceLumoraBuildConfig>();
    // The debug URL takes part only in dev mode; otherwise the rule gets an empty string.
    const auto placeholder =
        home::profilePlaceholder(currentDesignConfig(), buildConfig->isDevMode() ? buildConfig->debugUrl() : QString());
    using Kind = home::ProfilePlaceholder::Kind;
    switch (placeholder.kind) {
    case Kind::TintedIcon:
        // HexArgb puts alpha first, so opaque black travels as #ff000000 ahead of the source.
        return QUrl(QStringLiteral("image://tinted/") + home::placeholderIconColor().name(QColor::HexArgb) +
                    QLatin1Char('/') + placeholder.source);
    case Kind::Asset: return assetUrl(placeholder.source);
    case Kind::NetworkSvg:
    case Kind::NetworkImage: return networkImage(placeholder.source);
    }
    return {};
}

QColor WidgetProfileImageState::placeholderBackground() const { return home::placeholderBackground(); }

} // namespace gs
