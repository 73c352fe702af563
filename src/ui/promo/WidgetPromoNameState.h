#pragma once

#include "ui/kit/ViewState.h"
#include "ui/promo/LaidOutText.h"

#include <QColor>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

class QPainter;

namespace gs {

// A promotion's title: its runs of marked-up text at the largest whole font size that fits the space
// given (half the design's size when none does, cut to its lines), with a rounded highlight behind every
// colour run, taken from the laid-out glyphs so it sits exactly under its letters.
class WidgetPromoNameState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(double availableHeight READ availableHeight WRITE setAvailableHeight NOTIFY changed)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(int maxLines READ maxLines NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // Each {x, y, width, height, color}, in the title's coordinates; they may reach past its box.
    Q_PROPERTY(QVariantList highlights READ highlights NOTIFY changed)

public:
    explicit WidgetPromoNameState(QObject* parent = nullptr);
    ~WidgetPromoNameState() override;

    QString name() const { return m_name; }
    void setName(const QString& name);
    double availableWidth() const { return m_available.width(); }
    void setAvailableWidth(double width);
    double availableHeight() const { return m_available.height(); }
    void setAvailableHeight(double height);

    double fontSize() const { return m_fontSize; }
    int maxLines() const { return m_maxLines; }
    int lineCount() const { return m_layout ? m_layout->shownLines() : 0; }
    double contentHeight() const { return m_layout ? m_layout->size().height() : 0; }
    QString text() const { return m_text; }
    QVariantList highlights() const { return m_highlights; }

    // Draws the text in the title's coordinates.
    void paint(QPainter* painter) const;

private:
    void refresh(const AppContext&) override;

    QString m_name;
    QSizeF m_available;
    double m_fontSize = 0;
    int m_maxLines = 3;
    QString m_text;
    QColor m_color;
    QVariantList m_highlights;
    std::unique_ptr<LaidOutText> m_layout;
};

} // namespace gs
