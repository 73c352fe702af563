/*
 * Turns the context's promotions and the order's recommendations into carousel pages, and runs the
 * pager that moves through them. A refresh replaces the lists, the page descriptions and the
 * measurements together, then adjusts the pager to the new count. The view's page numbers can run
 * far beyond the items, so itemOf folds a page back to an item, and cardRects takes an item to
 * place its dishes. A picture that fails while fetched ahead is traced to its promotion by its
 * position in preloadSources.
 */
#include "ui/promo/WidgetPromoBarState.h"

#include "app/services/ServiceAppContext.h"
#include "branding/services/DesignHelpers.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "ui/kit/AssetUrl.h"
#include "ui/promo/PromotionPictureFailure.h"

#include <cmath>

namespace gs {

WidgetPromoBarState::WidgetPromoBarState(QObject* parent) : ViewState(parent) {
    connect(&m_pager, &EndlessPager::currentIndexChanged, this, &WidgetPromoBarState::currentIndexChanged);
    connect(&m_pager, &EndlessPager::jumpRequested, this, &WidgetPromoBarState::jumpRequested);
    connect(&m_pager, &EndlessPager::moveRequested, this, &WidgetPromoBarState::moveRequested);
    refresh(context());
}

void WidgetPromoBarState::refresh(const AppContext& context) {
    // Read before m_pages is replaced, since count() is taken from it.
    const bool wasPaging = count() > 1;
    m_promotions = service<ServiceAppContext>()->getPromotions(context);
    m_recommendations = orderOf(context).loyalty.recommendations;
    m_pages = promo::pageList(m_promotions, m_recommendations);
    m_promotionCount = static_cast<int>(m_promotions.size());
    m_pageInfo.clear();
    int firstRecommendation = 0;
    for (int item = 0; item < count(); ++item) {
        const promo::PromoPage& page = m_pages[item];
        QVariantMap info{{QStringLiteral("item"), item}, {QStringLiteral("isPromotion"), page.promotion.has_value()}};
        if (page.promotion) {
            // Promotions are the last pages: 6 dishes and 2 promotions make 4 pages, so item 2
            // gives 2 - (4 - 2) = 0, the first promotion, while the dish pages start at
            // recommendations 0 and 4.
            info.insert(QStringLiteral("promotionIndex"), item - (count() - m_promotionCount));
        } else {
            info.insert(QStringLiteral("firstRecommendation"), firstRecommendation);
            info.insert(QStringLiteral("recommendationCount"), static_cast<int>(page.recommendations.size()));
            firstRecommendation += static_cast<int>(page.recommendations.size());
        }
        m_pageInfo.append(info);
    }

    const auto scale = service<ServiceDisplayScale>();
    const DesignConfig& config = currentDesignConfig();
    // Whole pixels, so the pages' edges meet the view's on pixel boundaries.
    m_boxSize = std::floor(scale->isWideScreen() ? scale->scaleF(500) : scale->scaleW(344));
    m_boxPadding = isModern() ? QSizeF(std::round(scale->scaleW(20)), std::round(scale->scaleH(20)))
                              : QSizeF(0, 0); // QSizeF() is -1 x -1
    m_radius = promo::barRadius(config) * scale->fontFactor();
    m_indicatorOffset = scale->scaleH(promo::indicatorOffset());
    m_recommendationsBottom = std::round(m_indicatorOffset + 20 + scale->scaleH(20));

    // A carousel that starts paging opens on its first item; new lists keep the page the guest is on.
    if (!wasPaging && count() > 1) {
        // startPage() already counts the new pages: 4 of them give page 40, and 40 % 4 = 0 is the
        // first item.
        m_pager.reset(startPage());
        Q_EMIT pagePositionChanged();
    }
    m_pager.setCount(count());
    // A pager that is already running is not started again by a refresh.
    if (count() <= 1)
        m_pager.stop();
    else if (!m_pager.isRunning())
        m_pager.start();
    Q_EMIT changed();
}

void WidgetPromoBarState::setPagePosition(double position) {
    if (position == m_pager.position()) return;
    m_pager.setPosition(position);
    Q_EMIT pagePositionChanged();
}

QList<QUrl> WidgetPromoBarState::preloadSources() const {
    QList<QUrl> sources;
    for (const Promotion& promotion : m_promotions)
        if (!promotion.imageUrl.isEmpty()) sources.append(networkImageUrl(promotion.imageUrl));
    for (const Recommendation& recommendation : m_recommendations)
        if (!recommendation.imageUrl.isEmpty()) sources.append(dishImageUrl(recommendation.imageUrl));
    return sources;
}

// The index counts promotions that have a picture, in the order of preloadSources: for pictures a,
// none, b, index 1 is b. An index past them belongs to a dish and ends the loop without a report.
void WidgetPromoBarState::preloadFailed(int index) {
    for (const Promotion& promotion : m_promotions)
        if (!promotion.imageUrl.isEmpty() && index-- == 0)
            return promotionPictureFailed(QStringLiteral("Failed show "), promotion.imageUrl);
}

// In C++ the remainder of a negative page is negative or zero, hence the added n: with 4 items,
// page -1 gives (-1 + 4) % 4 = 3, the last item.
int WidgetPromoBarState::itemOf(int page) const {
    const int n = count();
    return n == 0 ? -1 : ((page % n) + n) % n;
}

QVariantList WidgetPromoBarState::cardRects(int item, double width, double height) const {
    if (item < 0 || item >= count()) return {};
    const auto scale = service<ServiceDisplayScale>();
    QVariantList rects;
    const auto cards = static_cast<int>(m_pages[item].recommendations.size());
    for (const QRectF& rect :
         promo::recommendationCards(cards, QSizeF(width, height), QSizeF(scale->scaleW(10), scale->scaleH(10))))
        rects.append(QRectF(rect.toRect())); // whole pixels: a card's edge on a fraction leaves a seam below it
    return rects;
}

} // namespace gs
