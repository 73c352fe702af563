/*
 * Keeps the known client's panel as ready values that QML reads through properties. The getters
 * compute nothing: they hand out members, some taken straight from the ClientView and the others
 * kept beside it. The properties share the one changed signal, so a new value reaches the screen
 * only after that signal is emitted, and one emission makes the bindings read the whole set again.
 */
#pragma once

#include "ui/home/GuestCardState.h"
#include "ui/home/HomeRules.h"

#include <QFont>
#include <QQmlEngine>

namespace gs {

// The known client's panel: greeting and name, the points and the bottom text. Uses ServiceAppContext.
class WidgetClientState : public gs::GuestCardState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString greetingLabel READ greetingLabel NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool showPoints READ showPoints NOTIFY changed)
    Q_PROPERTY(QString pointsLabel READ pointsLabel NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(QString bottomText READ bottomText NOTIFY changed)
    Q_PROPERTY(bool tall READ tall NOTIFY changed)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY changed)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY changed)

public:
    explicit WidgetClientState(QObject* parent = nullptr);

    bool shown() const { return m_view.visible; }
    QString greetingLabel() const { return m_greetingLabel; }
    QString name() const { return m_view.name; }
    bool showPoints() const { return m_view.showPoints; }
    QString pointsLabel() const { return m_pointsLabel; }
    QString pointsText() const { return m_view.pointsText; }
    QString bottomText() const { return m_view.bottomText; }
    bool tall() const { return m_view.tall; }
    QFont nameFont() const { return m_nameFont; }
    QFont labelFont() const { return m_labelFont; }

private:
    void refresh(const AppContext& context) override;

    // Source of the visibility, name, points, bottom text and height flag; replacing it as a whole
    // keeps these consistent with one another.
    home::ClientView m_view;
    QString m_greetingLabel;
    QString m_pointsLabel;
    QFont m_nameFont;
    QFont m_labelFont;
};

} // namespace gs
