/*
 * Turns one recommendation of the current order into ready values for its card. New input values
 * and a loaded photo lead to refresh(), which rebuilds in a fixed order: recommendation, layout,
 * look, texts, then the sizes measured from them. The name's size goes to the shared group, whose
 * size nameFont() prefers over the card's own. A failed photo is remembered as a flag that
 * outlives refreshes until the picture address changes.
 */
#include "ui/promo/WidgetRecommendationState.h"

#include "app/services/ServiceDishImages.h"
#include "app/tools/ToolsRichText.h"
#include "branding/services/DesignHelpers.h"
#include "branding/tools/TextStyleFont.h"
#include "support/di/ServiceRegistry.h"
#include "support/display/ServiceDisplayScale.h"
#include "support/events/ToolsEventBus.h"
#include "ui/kit/AssetUrl.h"
#include "ui/promo/LaidOutText.h"

#include <QFontMetricsF>

namespace gs {

WidgetRecommendationState::WidgetRecommendationState(QObject* parent) : ViewState(parent) {
    const auto bus = service<ToolsEventBus>();
    m_bus = bus;
    m_photoSubscription = bus->subscribe<EventDishImageLoaded>([this](const auto& event) {
        // The photo's colour may become known only with this event. The empty check keeps a card
        // without a photo from answering an event without an address.
        if (!m_recommendation.imageUrl.isEmpty() && event.imageUrl == m_recommendation.imageUrl) refresh(context());
    });
    // A virtual call from the base constructor would not reach this override, so the first values
    // are filled in here.
    refresh(context());
}

WidgetRecommendationState::~WidgetRecommendationState() {
    if (m_sizeGroup) m_sizeGroup->forget(this);
    if (const auto bus = m_bus.lock()) bus->unsubscribe(m_photoSubscription);
}

void WidgetRecommendationState::setRecommendationIndex(int index) {
    if (index == m_index) return;
    m_index = index;
    refresh(context());
}

void WidgetRecommendationState::setIsSingle(bool isSingle) {
    if (isSingle == m_isSingle) return;
    m_isSingle = isSingle;
    refresh(context());
}

void WidgetRecommendationState::setCardWidth(double width) {
    if (width == m_cardWidth) return;
    m_cardWidth = width;
    refresh(context());
}

void WidgetRecommendationState::setSizeGroup(AutoSizeGroup* group) {
    if (group == m_sizeGroup) return;
    // Without this the old group would keep this card's size and go on announcing font changes to
    // it. The refresh() below reports the size to the new group.
    if (m_sizeGroup) {
        m_sizeGroup->forget(this);
        disconnect(m_sizeGroup, nullptr, this, nullptr);
    }
    m_sizeGroup = group;
    if (m_sizeGroup)
        connect(m_sizeGroup, &AutoSizeGroup::sizeChanged, this, &WidgetRecommendationState::nameFontChanged);
    refresh(context());
}

void WidgetRecommendationState::refresh(const AppContext& context) {
    const QList<Recommendation>& all = orderOf(context).loyalty.recommendations;
    const bool sameDish = m_index >= 0 && m_index < all.size() && all[m_index].imageUrl == m_recommendation.imageUrl;
    m_recommendation = m_index >= 0 && m_index < all.size() ? all[m_index] : Recommendation();
    if (!sameDish) m_placeholderShown = m_recommendation.imageUrl.isEmpty();

    const DesignConfig& config = currentDesignConfig();
    m_layout = promo::recommendationLayout(m_cardWidth, m_isSingle, service<ServiceDisplayScale>()->textScale());
    m_cardHeight = promo::recommendationCardSize(QSizeF(m_cardWidth, 1e9), m_isSingle).height();
    // A photo that did not show leaves the card its default background.
    const auto photoColor =
        m_placeholderShown ? std::nullopt : service<ServiceDishImages>()->getColor(m_recommendation.imageUrl);
    m_look = promo::recommendationLook(m_layout.k, photoColor);
    m_photoFillsWidth = config.getProductImageShape() == ProductImageShape::rectangle;
    const QString name = ToolsRichText::prepareDishName(m_recommendation.name);
    // Capitals are wider, so the case is settled before ownNameSize() measures the name.
    m_name = m_look.upperCase ? name.toUpper() : name;
    m_weight = promo::weightText(m_recommendation);
    m_price = promo::priceText(m_recommendation);
    m_currency = promo::currencyText(m_look.upperCase);
    // Both size methods read the fields set above, so they must come after the layout, look and
    // texts of this refresh.
    m_rowFont = textStyleFont(m_look.rowStyle, ownRowSize());
    m_nameSize = ownNameSize();
    if (m_sizeGroup) m_sizeGroup->report(this, m_nameSize);
    Q_EMIT changed();
    Q_EMIT nameFontChanged();
}

double WidgetRecommendationState::ownNameSize() const {
    const double start = m_look.nameStyle.fontSize.value_or(12);
    const double width = m_cardWidth - 2 * m_layout.padding;
    // The row counts at its full style size even if ownRowSize() shrinks it: a style of 12 takes
    // 12 * 7/6 = 14 of the height.
    const double rowHeight = m_look.rowStyle.fontSize.value_or(12) * lineHeight();
    const double height = m_cardHeight - m_layout.photoHeight - 2 * m_layout.padding -
                          promo::RecommendationLayout::kRowGap - rowHeight - m_layout.bottomGap;
    // With no room or no text there is nothing to measure; a card still at width 0 reports the
    // full size, not a shrunken one.
    if (width <= 0 || height <= 0 || m_name.isEmpty()) return start;
    return promo::shrunkFontSize(start, [&](double size) {
        return LaidOutText(m_name, textStyleFont(m_look.nameStyle, size), lineHeight(), width, Qt::AlignLeft,
                           promo::RecommendationLayout::kNameLines)
            .fitsIn(QSizeF(width, height));
    });
}

// Large text can make the weight and price wider than a small card: the row shrinks, down to its size
// without large text.
double WidgetRecommendationState::ownRowSize() const {
    const double start = m_look.rowStyle.fontSize.value_or(12);
    const double smallest = start / service<ServiceDisplayScale>()->textScale();
    const double width = m_cardWidth - 2 * m_layout.padding;
    // With a start of 18 and a text scale of 1.5 the smallest is 12: sizes 18, 17.5 and so on to
    // 12.5 are measured, and 12 is returned even if it is still too wide. At a scale of 1 the loop
    // does not run.
    for (double size = start; size > smallest; size -= 0.5) {
        const QFontMetricsF metrics(textStyleFont(m_look.rowStyle, size));
        const double weight =
            m_weight.isEmpty() ? 0 : metrics.horizontalAdvance(m_weight) + promo::RecommendationLayout::kWeightGap;
        if (weight + metrics.horizontalAdvance(m_price + m_currency) <= width) return size;
    }
    return smallest;
}

QFont WidgetRecommendationState::nameFont() const {
    const double size = m_sizeGroup && m_sizeGroup->size() > 0 ? m_sizeGroup->size() : m_nameSize;
    return textStyleFont(m_look.nameStyle, size);
}

QUrl WidgetRecommendationState::photoSource() const {
    return m_recommendation.imageUrl.isEmpty() ? QUrl() : dishImageUrl(m_recommendation.imageUrl);
}

void WidgetRecommendationState::photoFailed() {
    if (m_placeholderShown) return;
    m_placeholderShown = true;
    // Queued so that the values change after the caller has returned, not in the middle of its
    // handling of the picture. The call is dropped if this object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { refresh(context()); }, Qt::QueuedConnection);
}

} // namespace gs
