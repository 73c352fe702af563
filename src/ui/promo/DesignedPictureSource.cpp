/*
 * Maps a designed picture's kind to a loadable URL, with SVG and bitmap kinds sharing a path. The
 * result of developmentUrl is meant for designedPicture, where an empty string selects the
 * packaged assets.
 */
#include "ui/promo/DesignedPictureSource.h"

#include "branding/services/ServiceLumoraBuildConfig.h"
#include "support/di/ServiceRegistry.h"
#include "ui/kit/AssetUrl.h"

namespace gs::promo {

QString developmentUrl() {
    const auto buildConfig = service<ServiceLumoraBuildConfig>();
    return buildConfig->isDevMode() ? buildConfig->debugUrl() : QString();
}

QUrl sourceOf(const DesignedPicture& picture) {
    using Kind = DesignedPicture::Kind;
    switch (picture.kind) {
    case Kind::Asset:
    case Kind::AssetSvg: return assetUrl(picture.source);
    case Kind::Network:
    case Kind::NetworkSvg: return networkImageUrl(picture.source);
    }
    return {};
}

} // namespace gs::promo
