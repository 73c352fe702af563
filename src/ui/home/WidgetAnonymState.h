#pragma once

#include "ui/home/GuestCardState.h"

#include <QFont>
#include <QQmlEngine>

namespace gs {

// The anonymous guest's panel: the greeting, the loyalty text with its numbers in the accent colour
// (as rich text) and the loyalty QR code. Uses ServiceAppContext.
class WidgetAnonymState : public gs::GuestCardState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString loyaltyRichText READ loyaltyRichText NOTIFY changed)
    Q_PROPERTY(QString qrData READ qrData NOTIFY changed)
    Q_PROPERTY(QFont greetingFont READ greetingFont NOTIFY changed)
    Q_PROPERTY(QFont bodyFont READ bodyFont NOTIFY changed)

public:
    explicit WidgetAnonymState(QObject* parent = nullptr);

    bool shown() const { return m_view.shown; }
    QString greeting() const { return m_view.greeting; }
    // Empty when there is no loyalty text.
    QString loyaltyRichText() const { return m_view.loyaltyRichText; }
    QString qrData() const { return m_view.qrData; }
    QFont greetingFont() const { return m_view.greetingFont; }
    QFont bodyFont() const { return m_view.bodyFont; }

private:
    void refresh(const AppContext& context) override;

    struct View {
        bool shown = false;
        QString greeting;
        QString loyaltyRichText;
        QString qrData;
        QFont greetingFont;
        QFont bodyFont;
    };
    View m_view;
};

} // namespace gs
