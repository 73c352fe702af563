/*
 * Holds the state of one notification slot for QML: its text, its colour and whether it is up,
 * with one signal for all three. Showing overwrites the slot, and closing only lowers the flag, so
 * the last text and colour stay readable.
 */
#pragma once

#include "support/time/Scheduler.h"

#include <QColor>
#include <QObject>

#include <memory>

namespace gs {

// Top-of-screen notifications; the newest replaces the one shown and stays for 7 seconds.
class ToolsFlushbar : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    static constexpr Milliseconds kDisplayTime{7000};

    explicit ToolsFlushbar(std::shared_ptr<Scheduler> scheduler) : m_scheduler(std::move(scheduler)) {}

    void show(const QString& text, const QColor& color);
    void showError(const QString& text);
    void showMessage(const QString& text);

    // Tapping the notification.
    Q_INVOKABLE void close();

    bool shown() const { return m_shown; }
    QString text() const { return m_text; }
    QColor color() const { return m_color; }

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<Scheduler> m_scheduler;
    // The pending automatic close; show() and close() both cancel it.
    TimerHandle m_hideTimer;
    bool m_shown = false;
    QString m_text;
    QColor m_color;
};

} // namespace gs
