#include "ui/promo/WidgetPromoStubState.h"

#include "branding/services/DesignHelpers.h"
#include "ui/promo/DesignedPictureSource.h"

namespace gs {

QUrl WidgetPromoStubState::source() const {
    return promo::sourceOf(promo::promoStub(currentDesignConfig(), promo::developmentUrl()));
}

} // namespace gs
