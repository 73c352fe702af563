/*
 * Looks up the picture for a dish without a photo in the current design on each read, and falls
 * back to the packaged stub when there is none.
 */
#include "ui/promo/WidgetDishPlaceholderState.h"

#include "branding/services/DesignHelpers.h"
#include "ui/kit/AssetUrl.h"
#include "ui/promo/DesignedPictureSource.h"

namespace gs {

QUrl WidgetDishPlaceholderState::source() const {
    const auto designed = promo::dishPlaceholder(currentDesignConfig(), promo::developmentUrl());
    return designed ? promo::sourceOf(*designed) : assetUrl(promo::kDishStubAsset);
}

bool WidgetDishPlaceholderState::covers() const { return currentDesignConfig().dish_placeholder.has_value(); }

} // namespace gs
