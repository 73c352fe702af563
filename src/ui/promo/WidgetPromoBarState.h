#pragma once

#include "ui/kit/EndlessPager.h"
#include "ui/kit/ViewState.h"
#include "ui/promo/PromoRules.h"

#include <QQmlEngine>
#include <QRectF>
#include <QUrl>
#include <QVariantList>

namespace gs {

// The carousel under the guest's greeting: pages of up to four recommended dishes first, then one page per
// promotion, endlessly round, moving on by itself every 6 seconds. It opens on page 10 x n, so the guest
// can swipe back as well. Uses ServiceAppContext and ServiceDisplayScale.
class WidgetPromoBarState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // Items the pages go round, and the pages the view has (as good as endless for more than one).
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int startPage READ startPage NOTIFY changed)
    Q_PROPERTY(double pagePosition READ pagePosition WRITE setPagePosition NOTIFY pagePositionChanged)
    Q_PROPERTY(int visiblePage READ visiblePage NOTIFY pagePositionChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // A page's square box, its inner padding, the carousel's corner radius and the indicator's lift.
    Q_PROPERTY(double boxSize READ boxSize NOTIFY changed)
    Q_PROPERTY(double boxPaddingX READ boxPaddingX NOTIFY changed)
    Q_PROPERTY(double boxPaddingY READ boxPaddingY NOTIFY changed)
    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(double indicatorOffset READ indicatorOffset NOTIFY changed)
    // Room left under a page of dishes for the indicator.
    Q_PROPERTY(double recommendationsBottom READ recommendationsBottom NOTIFY changed)
    // A lone promotion card counts the promotions only.
    Q_PROPERTY(bool singlePromotion READ singlePromotion NOTIFY changed)
    // Every picture the pages will show (promotions, then dishes), fetched ahead.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY changed)
    Q_PROPERTY(QList<QUrl> preloadSources READ preloadSources NOTIFY changed)

public:
    static constexpr int kEndlessPages = 1000000;

    explicit WidgetPromoBarState(QObject* parent = nullptr);

    bool shown() const { return !m_pages.isEmpty(); }
    int count() const { return static_cast<int>(m_pages.size()); }
    int pageCount() const { return count() > 1 ? kEndlessPages : count(); }
    int startPage() const { return count() > 1 ? promo::startPage(count()) : 0; }
    double pagePosition() const { return m_pager.position(); }
    void setPagePosition(double position);
    int visiblePage() const { return m_pager.visiblePage(); }
    int currentIndex() const { return m_pager.currentIndex(); }
    double boxSize() const { return m_boxSize; }
    double boxPaddingX() const { return m_boxPadding.width(); }
    double boxPaddingY() const { return m_boxPadding.height(); }
    double radius() const { return m_radius; }
    double indicatorOffset() const { return m_indicatorOffset; }
    double recommendationsBottom() const { return m_recommendationsBottom; }
    bool singlePromotion() const { return m_promotionCount == 1; }
    QList<QUrl> preloadSources() const;
    // The picture preloadSources()[index] could not be fetched; a dish's photo logs its own failure.
    Q_INVOKABLE void preloadFailed(int index);

    // What each item shows: {item, isPromotion, promotionIndex} for a promotion (its index among the
    // promotions), {item, isPromotion, firstRecommendation, recommendationCount} for dishes.
    QVariantList pages() const { return m_pageInfo; }
    // The item page `page` of the view shows; -1 without items.
    Q_INVOKABLE int itemOf(int page) const;
    // The cards of a page of dishes, in a page of this size.
    Q_INVOKABLE QVariantList cardRects(int item, double width, double height) const;

Q_SIGNALS:
    void pagePositionChanged();
    void currentIndexChanged();
    void jumpRequested(int page);
    void moveRequested(int page);

private:
    void refresh(const AppContext& context) override;

    QList<Promotion> m_promotions;
    QList<Recommendation> m_recommendations;
    QList<promo::PromoPage> m_pages;
    QVariantList m_pageInfo;
    int m_promotionCount = 0;
    double m_boxSize = 0;
    QSizeF m_boxPadding;
    double m_radius = 0;
    double m_indicatorOffset = 0;
    double m_recommendationsBottom = 0;
    EndlessPager m_pager;
};

} // namespace gs
