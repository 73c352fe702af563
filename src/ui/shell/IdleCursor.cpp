#include "ui/shell/IdleCursor.h"

#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsNavigator.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace gs {

IdleCursor::IdleCursor(QWindow* window, std::shared_ptr<ToolsNavigator> navigator)
    : QObject(window), m_navigator(std::move(navigator)) {
    window->installEventFilter(this);
    connect(m_navigator.get(), &ToolsNavigator::pagesChanged, this, [this] {
        show();
        startResting();
    });
    startResting();
}

IdleCursor::~IdleCursor() { show(); }

bool IdleCursor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // Some systems send a move when only the pointer's shape changed; that is not the guest's hand.
        const QPointF position = static_cast<QMouseEvent*>(event)->globalPosition();
        if (position != m_lastPosition) {
            m_lastPosition = position;
            show();
            startResting();
        }
    }
    return QObject::eventFilter(watched, event);
}

void IdleCursor::startResting() {
    if (m_navigator->canPop()) {
        m_rest.cancel();
        return;
    }
    m_rest = service<Scheduler>()->singleShot(kRest, [this] { hide(); });
}

// The application-wide override wins over the shapes the window's items set as the pointer passes them.
void IdleCursor::hide() {
    if (m_hidden) return;
    m_hidden = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void IdleCursor::show() {
    if (!m_hidden) return;
    m_hidden = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace gs
