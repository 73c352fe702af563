#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

class EventBusSubscriber;

// The current design for QML ("Design"): the design type and theme. Everything notifies `changed` on
// EventDesignUpdate and on a change of the display scale, so bindings follow the design.
class DesignTheme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Design)
    QML_SINGLETON
    Q_PROPERTY(QString preset READ preset NOTIFY changed)
    Q_PROPERTY(bool isBasic READ isBasic NOTIFY changed)
    Q_PROPERTY(bool isClassic READ isClassic NOTIFY changed)
    Q_PROPERTY(bool isModern READ isModern NOTIFY changed)
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(bool isLight READ isLight NOTIFY changed)
    Q_PROPERTY(bool upperCase READ upperCase NOTIFY changed)
    Q_PROPERTY(double dividerSize READ dividerSize NOTIFY changed)

public:
    static DesignTheme* create(QQmlEngine*, QJSEngine*);
    static DesignTheme& instance();

    QString preset() const;
    bool isBasic() const;
    bool isClassic() const;
    bool isModern() const;
    bool isDark() const;
    bool isLight() const;
    bool upperCase() const;
    double dividerSize() const;

    Q_INVOKABLE QString upper(const QString& text) const;

    // Follows the current registry's event bus and display scale; called again when those are replaced.
    void attach();

Q_SIGNALS:
    void changed();

private:
    DesignTheme() = default;

    std::shared_ptr<EventBusSubscriber> m_subscription;
    QMetaObject::Connection m_scaleConnection;
};

} // namespace gs
