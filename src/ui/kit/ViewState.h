#pragma once

#include "app/models/AppContext.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

class EventBusSubscriber;
class ToolsEventBus;

// The base of every view model (subclasses name it gs::ViewState, so the QML tools find the base): `refresh()` runs on
// a new context, a design update and a new display scale (those it follows), so what the screens show follows all
// three. A view model builds its view in `refresh()` once per change, its getters read that view, and it announces what
// changed; by default every binding reads again. Uses ToolsEventBus and ServiceDisplayScale.
class ViewState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // LinkWatch (the link watch's mark) is followed only by the views that show it.
    enum Follow { Context = 1, Design = 2, Scale = 4, Everything = Context | Design | Scale, LinkWatch = 8 };

    explicit ViewState(QObject* parent = nullptr, int follows = Everything);
    ~ViewState() override;
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    // The current context of ServiceAppContext, an all-default one before the first.
    static std::shared_ptr<const AppContext> currentContext();
    // The current context's order, an all-default one without it.
    static Order currentOrder();

Q_SIGNALS:
    void changed();

protected:
    virtual void refresh() { Q_EMIT changed(); }

private:
    std::weak_ptr<ToolsEventBus> m_bus; // a test may replace the registry first
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
    std::shared_ptr<EventBusSubscriber> m_designSubscription;
    std::shared_ptr<EventBusSubscriber> m_linkWatchSubscription;
};

} // namespace gs
