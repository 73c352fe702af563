#pragma once

#include "support/time/Scheduler.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace gs {

// The modal progress overlay shared by all requests. It stays up while any entry is open; hide()
// waits 100 ms so a show() right after a hide() does not flicker.
class ToolsProgressIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool overlayVisible READ overlayVisible NOTIFY overlayChanged)
    Q_PROPERTY(QColor background READ background NOTIFY overlayChanged)

public:
    static constexpr Milliseconds kHideDelay{100};

    struct DialogParams {
        std::function<void()> onCancel;
        bool isCancelable = true;
        int key = 0;
    };
    explicit ToolsProgressIndicator(std::shared_ptr<Scheduler> scheduler);

    int show(bool isCancelable = true, std::function<void()> onCancel = {});
    QCoro::Task<void> hide(int key);

    // The system back action while the overlay is up.
    Q_INVOKABLE void userCancel();

    bool overlayVisible() const { return m_overlayShown; }
    QColor background() const { return m_background; }
    int openCount() const { return static_cast<int>(m_entries.size()); }

Q_SIGNALS:
    void overlayChanged();

private:
    void updateOverlay();
    void removeEntries(int key);

    std::shared_ptr<Scheduler> m_scheduler;
    std::vector<DialogParams> m_entries;
    int m_nextKey = 1;
    bool m_overlayShown = false;
    // A dimmed veil over whatever the request was started from.
    const QColor m_background{0, 0, 0, 128};
};

} // namespace gs
