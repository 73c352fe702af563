#pragma once

#include "support/time/Scheduler.h"

#include <QObject>
#include <QPointF>

#include <memory>

class QWindow;

namespace gs {

class ToolsNavigator;

// Hides the mouse pointer over the guest's screens once it has rested a while, and brings it back on the
// next movement; a technician screen (whatever the navigator shows above the home screen) keeps it.
class IdleCursor : public QObject {
public:
    static constexpr Milliseconds kRest{3000};

    IdleCursor(QWindow* window, std::shared_ptr<ToolsNavigator> navigator);
    ~IdleCursor() override;

    bool isHidden() const { return m_hidden; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startResting();
    void show();
    void hide();

    std::shared_ptr<ToolsNavigator> m_navigator;
    TimerHandle m_rest;
    QPointF m_lastPosition{-1, -1};
    bool m_hidden = false;
};

} // namespace gs
