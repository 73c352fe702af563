#pragma once

#include "ui/home/HomeViewModel.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>

namespace gs {

// The known client's panel: greeting and name, the points and the bottom text. Uses ServiceAppContext.
class WidgetClientState : public gs::HomeViewModel {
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
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY changed)
    Q_PROPERTY(QFont labelFont READ labelFont NOTIFY changed)

public:
    using HomeViewModel::HomeViewModel;

    bool shown() const;
    QString greetingLabel() const;
    QString name() const;
    bool showPoints() const;
    QString pointsLabel() const;
    QString pointsText() const;
    QString bottomText() const;
    bool tall() const;
    QColor cardColor() const;
    QColor textColor() const;
    QFont nameFont() const;
    QFont labelFont() const;
};

} // namespace gs
