#pragma once

#include "ui/home/HomeViewModel.h"

#include <QColor>
#include <QFont>
#include <QQmlEngine>

namespace gs {

// The anonymous guest's panel: the greeting, the loyalty text with its numbers in the accent colour
// (as rich text) and the loyalty QR code. Uses ServiceAppContext.
class WidgetAnonymState : public gs::HomeViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString loyaltyRichText READ loyaltyRichText NOTIFY changed)
    Q_PROPERTY(QString qrData READ qrData NOTIFY changed)
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QFont greetingFont READ greetingFont NOTIFY changed)
    Q_PROPERTY(QFont bodyFont READ bodyFont NOTIFY changed)

public:
    using HomeViewModel::HomeViewModel;

    bool shown() const;
    QString greeting() const;
    // Empty when there is no loyalty text.
    QString loyaltyRichText() const;
    QString qrData() const;
    QColor cardColor() const;
    QColor textColor() const;
    QFont greetingFont() const;
    QFont bodyFont() const;
};

} // namespace gs
