#pragma once

#include "app/models/AppContext.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace gs {

class EventBusSubscriber;
class ToolsEventBus;

// The base of every view model (subclasses name it gs::ViewState, so the QML tools find the base): `refresh(context)`
// runs on a new context, a design update and a new display scale (those it follows), so what the screens show follows
// all three. The context is handed over by EventAppContextChanged and kept here, so no view model asks for it; a view
// model builds its view from it in `refresh` once per change, its getters read that view, and it announces what
// changed; by default every binding reads again. Uses ToolsEventBus, ServiceAppContext (only for the context current on
// construction) and ServiceDisplayScale.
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

    // The context's order, an all-default one without it.
    static const Order& orderOf(const AppContext& context);

Q_SIGNALS:
    void changed();

protected:
    virtual void refresh(const AppContext&) { Q_EMIT changed(); }
    // The context last handed over; all-default before the first, once forgotten and in a view that does not follow it.
    const AppContext& context() const { return *m_context; }

private:
    void refreshNow();
    void take(std::shared_ptr<const AppContext> context);

    std::shared_ptr<const AppContext> m_context;
    std::weak_ptr<ToolsEventBus> m_bus; // a test may replace the registry first
    std::shared_ptr<EventBusSubscriber> m_contextSubscription;
    std::shared_ptr<EventBusSubscriber> m_clearSubscription;
    std::shared_ptr<EventBusSubscriber> m_designSubscription;
    std::shared_ptr<EventBusSubscriber> m_linkWatchSubscription;
};

} // namespace gs
