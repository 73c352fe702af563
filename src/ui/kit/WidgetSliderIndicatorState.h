/*
 * Offers QML three writable inputs and a set of read-only values derived from them. The look and
 * the font are cached and rebuilt by refresh, while the text is put together on each read. Every
 * property shares the one changed signal, so any change makes all bindings read again.
 */
#pragma once

#include "ui/kit/SliderIndicatorRules.h"
#include "ui/kit/ViewState.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>

namespace gs {

// The page indicator's look for `count` pages with `current` showing, in the current design.
class WidgetSliderIndicatorState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY changed)
    Q_PROPERTY(int circleLimit READ circleLimit WRITE setCircleLimit NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool usesText READ usesText NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor containerColor READ containerColor NOTIFY changed)
    Q_PROPERTY(double containerRadius READ containerRadius NOTIFY changed)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY changed)
    Q_PROPERTY(QColor otherColor READ otherColor NOTIFY changed)
    Q_PROPERTY(QColor otherBorder READ otherBorder NOTIFY changed)
    Q_PROPERTY(double otherBorderWidth READ otherBorderWidth NOTIFY changed)
    Q_PROPERTY(double otherSize READ otherSize NOTIFY changed)
    Q_PROPERTY(QColor pillColor READ pillColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QFont textFont READ textFont NOTIFY changed)

public:
    // Follows the design and the scale but not the context, whose content the look does not use.
    explicit WidgetSliderIndicatorState(QObject* parent = nullptr);

    int count() const { return m_count; }
    // Setting the value it already has returns early and signals nothing, as in the other setters.
    void setCount(int count);
    int current() const { return m_current; }
    void setCurrent(int current);
    int circleLimit() const { return m_circleLimit; }
    void setCircleLimit(int limit);

    bool shown() const { return m_look.visible; }
    bool usesText() const { return m_look.usesText; }
    // `current` counts from zero and the text from one: page 2 of 7 reads "3 / 7".
    QString text() const { return kit::sliderIndicatorText(m_count, m_current); }
    // The pill brings its own fill, so the container behind it turns transparent in text mode.
    QColor containerColor() const { return m_look.usesText ? QColor(Qt::transparent) : m_look.container; }
    double containerRadius() const { return m_look.containerRadius; }
    QColor currentColor() const { return m_look.current; }
    QColor otherColor() const { return m_look.other; }
    QColor otherBorder() const { return m_look.otherBorder; }
    double otherBorderWidth() const { return m_look.otherBorderWidth; }
    double otherSize() const { return m_look.otherSize; }
    QColor pillColor() const { return m_look.pillFill; }
    QColor textColor() const { return m_look.text; }
    QFont textFont() const { return m_font; }

private:
    void refresh(const AppContext&) override;

    int m_count = 0;
    int m_current = 0;
    // The limit itself already means text: with 6, five pages show circles and six show the pill.
    int m_circleLimit = 6;
    // Valid for the count and limit of the last refresh; a setter changing either must call
    // refresh.
    kit::SliderIndicatorLook m_look;
    QFont m_font;
};

} // namespace gs
