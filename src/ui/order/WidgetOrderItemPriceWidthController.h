#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace gs {

// Gives every price cell of the order list the width of the widest one: each cell is measured once
// after the frame it was laid out in, and once `expectedCount` cells are measured the column's width
// is known. Cells beyond that count are not measured; with fewer the column never completes.
class WidgetOrderItemPriceWidthController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by OrderPanelModel")
    // The column (maxWidth, isComplete) is announced when it completes or resets, not on every
    // measurement: each announcement re-lays out every price cell.
    Q_PROPERTY(double maxWidth READ maxWidth NOTIFY changed)
    Q_PROPERTY(int expectedCount READ expectedCount NOTIFY progressChanged)
    Q_PROPERTY(int measuredCount READ measuredCount NOTIFY progressChanged)
    Q_PROPERTY(bool isComplete READ isComplete NOTIFY changed)

public:
    explicit WidgetOrderItemPriceWidthController(QObject* parent = nullptr);

    double maxWidth() const { return m_maxWidth; }
    int expectedCount() const { return m_expectedCount; }
    int measuredCount() const { return m_measuredCount; }
    bool isComplete() const { return m_isComplete; }

    void setExpectedCount(int count);

    // Measures the cell's width after the frame that lays it out.
    Q_INVOKABLE void layout(QQuickItem* cell);
    void checkWidth(double width);
    void reset();

Q_SIGNALS:
    void changed();
    void progressChanged();
    void completed(); // the column's width is known: cells take it

private:
    void measurePending();

    double m_maxWidth = 0;
    int m_expectedCount = 0;
    int m_measuredCount = 0;
    bool m_isComplete = false;
    QList<QPointer<QQuickItem>> m_pending;
    QPointer<QQuickWindow> m_window;
};

} // namespace gs
