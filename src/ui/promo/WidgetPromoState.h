#pragma once

#include "ui/kit/ViewState.h"
#include "ui/promo/PromoRules.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

namespace gs {

// One promotion's card in the look of the design type: its picture (the stand-in while it has none), its
// tags with the first accented, and its title. A picture that fails is dropped for the rest of the run and
// the carousel rebuilds without the promotion. Uses ServiceAppContext.
class WidgetPromoState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int promotionIndex READ promotionIndex WRITE setPromotionIndex NOTIFY changed)
    Q_PROPERTY(int variant READ variant NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY changed)
    Q_PROPERTY(QStringList tags READ tags NOTIFY changed)
    Q_PROPERTY(QColor backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(QColor toneFill READ toneFill NOTIFY changed)
    Q_PROPERTY(QColor toneGradient READ toneGradient NOTIFY changed)
    Q_PROPERTY(QColor lines READ lines NOTIFY changed)
    Q_PROPERTY(QColor firstTagFill READ firstTagFill NOTIFY changed)
    Q_PROPERTY(QColor tagFill READ tagFill NOTIFY changed)
    Q_PROPERTY(QColor firstTagBorder READ firstTagBorder NOTIFY changed)
    Q_PROPERTY(QColor tagBorder READ tagBorder NOTIFY changed)
    Q_PROPERTY(QColor firstTagText READ firstTagText NOTIFY changed)
    Q_PROPERTY(QColor tagText READ tagText NOTIFY changed)
    Q_PROPERTY(QFont tagFont READ tagFont NOTIFY changed)

public:
    enum Variant { Basic, Classic, Modern };
    Q_ENUM(Variant)

    explicit WidgetPromoState(QObject* parent = nullptr);

    int promotionIndex() const { return m_index; }
    void setPromotionIndex(int index);
    int variant() const { return static_cast<int>(m_look.variant); }
    QString name() const { return m_promotion.name; }
    QString imageUrl() const { return m_promotion.imageUrl; }
    QUrl imageSource() const;
    QStringList tags() const { return m_tags; }
    QColor backdrop() const { return m_look.backdrop; }
    QColor toneFill() const { return m_look.toneFill; }
    QColor toneGradient() const { return m_look.toneGradient; }
    QColor lines() const { return m_look.lines; }
    QColor firstTagFill() const { return m_look.firstTagFill; }
    QColor tagFill() const { return m_look.tagFill; }
    QColor firstTagBorder() const { return m_look.firstTagBorder; }
    QColor tagBorder() const { return m_look.tagBorder; }
    QColor firstTagText() const { return m_look.firstTagText; }
    QColor tagText() const { return m_look.tagText; }
    QFont tagFont() const { return m_tagFont; }

    // The card could not show its picture.
    Q_INVOKABLE void imageFailed();

private:
    void refresh(const AppContext& context) override;

    int m_index = -1;
    Promotion m_promotion;
    QStringList m_tags;
    promo::PromoCardLook m_look;
    QFont m_tagFont;
};

} // namespace gs
