/*
 * Declares a QML element that takes three plain inputs and derives the indicator's whole
 * appearance from them. Inputs and outputs share the changed signal inherited from ViewState, so
 * writing a new value to one input makes every binding on the element read again.
 */
#pragma once

#include "ui/kit/ViewState.h"
#include <QColor>

#include <QObject>
#include <QQmlEngine>

namespace gs {

// The look of the slideshow's page indicator for `count` pages with `current` showing: nothing for one
// page, circles for a few, a "3 / 7" pill from `circleLimit` pages on.
class PageIndicatorLook : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(int current MEMBER m_current NOTIFY changed)
    Q_PROPERTY(int circleLimit MEMBER m_circleLimit NOTIFY changed)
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
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)

public:
    explicit PageIndicatorLook(QObject* parent = nullptr);

    bool shown() const;
    bool usesText() const;
    QString text() const;
    QColor containerColor() const;
    double containerRadius() const;
    QColor currentColor() const;
    QColor otherColor() const;
    QColor otherBorder() const;
    double otherBorderWidth() const;
    double otherSize() const;
    QColor textColor() const;

Q_SIGNALS:

private:
    // QML writes this through the MEMBER property, whose generated setter emits changed only when
    // the value differs. C++ code that assigns the field directly would have to emit it itself.
    int m_count = 0;
    // Used by text() alone; the colours and sizes do not depend on it.
    int m_current = 0;
    // Applies until QML sets circleLimit, and goes to indicatorLook together with the count.
    int m_circleLimit = 6;
};

} // namespace gs
