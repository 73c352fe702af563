/*
 * Lets a QML card set its index, width, single state and size group, and read back finished sizes,
 * colours, texts and fonts. The setters may come in any order, since each recomputes from whatever
 * is set so far. Computed values are announced together by changed(), except the name's font,
 * which the size group can alter later while the rest stays as it is.
 */
#pragma once

#include "ui/kit/ViewState.h"
#include "ui/promo/AutoSizeGroup.h"
#include "ui/promo/PromoRules.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace gs {

// Declarations are enough here, because the shared and weak pointers below accept incomplete
// types.
class EventBusSubscriber;
class ToolsEventBus;

// A recommended dish's card: photo (or the dish stand-in), name, weight and price, on a background that may
// continue the photo's own. The name takes the size every card of the carousel can share. Uses
// ServiceAppContext, ServiceDishImages, ServiceLumoraBuildConfig and ToolsEventBus.
class WidgetRecommendationState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int recommendationIndex READ recommendationIndex WRITE setRecommendationIndex NOTIFY changed)
    Q_PROPERTY(bool isSingle READ isSingle WRITE setIsSingle NOTIFY changed)
    Q_PROPERTY(double cardWidth READ cardWidth WRITE setCardWidth NOTIFY changed)
    Q_PROPERTY(gs::AutoSizeGroup* sizeGroup READ sizeGroup WRITE setSizeGroup NOTIFY changed)

    Q_PROPERTY(double cardHeight READ cardHeight NOTIFY changed)
    Q_PROPERTY(double padding READ padding NOTIFY changed)
    Q_PROPERTY(double photoHeight READ photoHeight NOTIFY changed)
    Q_PROPERTY(double bottomGap READ bottomGap NOTIFY changed)
    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QUrl photoSource READ photoSource NOTIFY changed)
    // The photo covers the area's full width, else it shows whole at the area's height.
    Q_PROPERTY(bool photoFillsWidth READ photoFillsWidth NOTIFY changed)
    Q_PROPERTY(bool placeholderShown READ placeholderShown NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY nameFontChanged)
    Q_PROPERTY(QColor nameColor READ nameColor NOTIFY changed)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(QString weight READ weight NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString currency READ currency NOTIFY changed)
    Q_PROPERTY(QFont rowFont READ rowFont NOTIFY changed)
    Q_PROPERTY(QColor weightColor READ weightColor NOTIFY changed)
    Q_PROPERTY(QColor priceColor READ priceColor NOTIFY changed)
    Q_PROPERTY(QColor currencyColor READ currencyColor NOTIFY changed)

public:
    // The event bus and the display scale must be registered beforehand, as the constructor
    // subscribes and refreshes at once.
    explicit WidgetRecommendationState(QObject* parent = nullptr);
    ~WidgetRecommendationState() override;

    int recommendationIndex() const { return m_index; }
    // An index outside the list is kept and gives an empty card; a later refresh fills it once the
    // list reaches that far.
    void setRecommendationIndex(int index);
    bool isSingle() const { return m_isSingle; }
    void setIsSingle(bool isSingle);
    double cardWidth() const { return m_cardWidth; }
    void setCardWidth(double width);
    AutoSizeGroup* sizeGroup() const { return m_sizeGroup; }
    // The group is not owned. Null is allowed and leaves the card with its own name size.
    void setSizeGroup(AutoSizeGroup* group);

    double cardHeight() const { return m_cardHeight; }
    double padding() const { return m_layout.padding; }
    double photoHeight() const { return m_layout.photoHeight; }
    double bottomGap() const { return m_layout.bottomGap; }
    double radius() const { return m_look.radius; }
    QColor background() const { return m_look.background; }
    // Still returns the address after the photo has failed, so the card has to look at
    // placeholderShown to choose between the two.
    QUrl photoSource() const;
    bool photoFillsWidth() const { return m_photoFillsWidth; }
    bool placeholderShown() const { return m_placeholderShown; }
    QString name() const { return m_name; }
    // Built on each read, unlike rowFont(), so a new size from the group needs no refresh.
    QFont nameFont() const;
    QColor nameColor() const { return m_look.nameColor; }
    // Used both for measuring in ownNameSize() and by the card's text; if the two differed, a name
    // measured as fitting could overflow. At size 12 a line is 14 high.
    double lineHeight() const { return 7.0 / 6; }
    QString weight() const { return m_weight; }
    QString price() const { return m_price; }
    QString currency() const { return m_currency; }
    QFont rowFont() const { return m_rowFont; }
    QColor weightColor() const { return m_look.weightColor; }
    QColor priceColor() const { return m_look.priceColor; }
    QColor currencyColor() const { return m_look.currencyColor; }

    // The photo could not be shown: the dish stand-in takes its place and the default background returns.
    Q_INVOKABLE void photoFailed();

Q_SIGNALS:
    void nameFontChanged();

private:
    void refresh(const AppContext& context) override;
    // The largest size tried at which the name fits its lines and the height left under the photo;
    // reads the layout, look, name and card height of the current refresh.
    double ownNameSize() const;
    double ownRowSize() const;

    int m_index = -1;
    bool m_isSingle = false;
    double m_cardWidth = 0;
    // Becomes null by itself when the group is destroyed first, which the destructor and
    // nameFont() check.
    QPointer<AutoSizeGroup> m_sizeGroup;
    // Kept as a copy from the last refresh: its picture address tells whether the next one shows
    // the same photo and which load event concerns this card.
    Recommendation m_recommendation;
    // Starts true because a card without a recommendation has no photo to show.
    bool m_placeholderShown = true;
    bool m_photoFillsWidth = true;
    promo::RecommendationLayout m_layout;
    promo::RecommendationLook m_look;
    double m_cardHeight = 0;
    QString m_name;
    // This card's own size, before the group has its say.
    double m_nameSize = 10;
    QString m_weight;
    QString m_price;
    QString m_currency;
    QFont m_rowFont;
    std::weak_ptr<ToolsEventBus> m_bus; // a test may replace the registry first
    // Kept so that the destructor can end the subscription, whose callback captures this object.
    std::shared_ptr<EventBusSubscriber> m_photoSubscription;
};

} // namespace gs
