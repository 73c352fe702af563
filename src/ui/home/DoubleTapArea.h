#pragma once

#include "ui/home/DoubleTapRecognizer.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace gs {

// Sees the double taps anywhere over its children without taking a press from any of them: it watches
// the presses and releases they get, and takes only those that nothing under it wants.
class DoubleTapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DoubleTapArea(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void doubleTapped();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void observe(QEvent* event);

    DoubleTapRecognizer m_recognizer;
};

} // namespace gs
