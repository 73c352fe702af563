#pragma once

#include <QHash>
#include <QObject>
#include <QQmlEngine>

namespace gs {

// Texts that share one font size: each member reports the size it would fit at, and all take the smallest.
class AutoSizeGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double size READ size NOTIFY sizeChanged)

public:
    explicit AutoSizeGroup(QObject* parent = nullptr) : QObject(parent) {}

    // 0 while no member has reported.
    double size() const { return m_size; }
    void report(const QObject* member, double size);
    void forget(const QObject* member);

Q_SIGNALS:
    void sizeChanged();

private:
    void update();

    QHash<const QObject*, double> m_sizes;
    double m_size = 0;
};

} // namespace gs
