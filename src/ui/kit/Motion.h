#pragma once

#include <QObject>
#include <QQmlEngine>

namespace gs {

// Every animation's duration, in milliseconds, named once ("Motion" in QML). A still world (tests and
// the gallery) runs every one-shot animation in no time, so nothing waits for one; looping ones keep
// their period, as nothing waits for them.
class Motion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int counterRun READ counterRun NOTIFY changed)
    Q_PROPERTY(int scrollToEnd READ scrollToEnd NOTIFY changed)
    Q_PROPERTY(int dialogFade READ dialogFade NOTIFY changed)
    Q_PROPERTY(int pageSlide READ pageSlide NOTIFY changed)
    Q_PROPERTY(int toastSlide READ toastSlide NOTIFY changed)
    Q_PROPERTY(int overlayFade READ overlayFade NOTIFY changed)
    Q_PROPERTY(int buttonChange READ buttonChange NOTIFY changed)
    Q_PROPERTY(int hintFade READ hintFade NOTIFY changed)
    Q_PROPERTY(int press READ press NOTIFY changed)
    Q_PROPERTY(int slideFade READ slideFade NOTIFY changed)
    Q_PROPERTY(int shimmerPeriod MEMBER m_shimmerPeriod CONSTANT)
    Q_PROPERTY(int spinnerPeriod MEMBER m_spinnerPeriod CONSTANT)

public:
    static Motion* create(QQmlEngine*, QJSEngine*);
    static Motion& instance();

    int counterRun() const { return oneShot(2000); }
    int scrollToEnd() const { return oneShot(100); }
    int dialogFade() const { return oneShot(200); }
    int pageSlide() const { return oneShot(300); }
    int toastSlide() const { return oneShot(250); }
    int overlayFade() const { return oneShot(200); }
    int buttonChange() const { return oneShot(200); }
    int hintFade() const { return oneShot(400); }
    int press() const { return oneShot(100); }
    int slideFade() const { return oneShot(500); }

    void setStill(bool still);

Q_SIGNALS:
    void changed();

private:
    Motion() = default;
    int oneShot(int milliseconds) const { return m_still ? 0 : milliseconds; }

    bool m_still = false;
    const int m_shimmerPeriod = 1500;
    const int m_spinnerPeriod = 1000;
};

} // namespace gs
