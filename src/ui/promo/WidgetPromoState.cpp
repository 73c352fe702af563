/*
 * Holds what one promotion card shows: the promotion at a given index, its look, its tags and
 * their font. A new index or a context change looks the promotion up afresh, and a failed picture
 * is reported under that promotion's URL.
 */
#include "ui/promo/WidgetPromoState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/kit/AssetUrl.h"
#include "ui/promo/PromotionPictureFailure.h"

namespace gs {

namespace {
using B = const DesignConfigBasic&;
using C = const DesignConfigClassic&;
using M = const DesignConfigModern&;

// Works on a copy of the design's label style. In the basic design a missing size counts as 14, so
// a factor of 1.5 gives 21; the other designs leave the scaling to guestTextStyle.
TextStyle tagStyle() {
    const double fontFactor = service<ServiceDisplayScale>()->guestFontFactor();
    TextStyle style = designStyles().label;
    return configSwitch(
        [&](B) {
            style.fontSize = style.fontSize.value_or(14) * fontFactor;
            return style;
        },
        [&](C) { return guestTextStyle(style); }, [&](M) { return guestTextStyle(style); });
}
} // namespace

WidgetPromoState::WidgetPromoState(QObject* parent) : ViewState(parent) { refresh(context()); }

void WidgetPromoState::setPromotionIndex(int index) {
    if (index == m_index) return;
    m_index = index;
    refresh(context());
}

void WidgetPromoState::refresh(const AppContext& context) {
    const QList<Promotion> promotions = service<ServiceAppContext>()->getPromotions(context);
    // The list can shrink under a fixed index, for instance when a failed picture drops a
    // promotion; an index outside it gives an empty promotion.
    m_promotion = m_index >= 0 && m_index < promotions.size() ? promotions[m_index] : Promotion();
    m_look = promo::promoCardLook();
    m_tags = m_promotion.tags;
    if (m_look.upperCaseTags)
        for (QString& tag : m_tags) tag = tag.toUpper();
    m_tagFont = textStyleFont(tagStyle());
    Q_EMIT changed();
}

QUrl WidgetPromoState::imageSource() const {
    return m_promotion.imageUrl.isEmpty() ? QUrl() : networkImageUrl(m_promotion.imageUrl);
}

void WidgetPromoState::imageFailed() { promotionPictureFailed(QStringLiteral("errorWidget "), m_promotion.imageUrl); }

} // namespace gs
