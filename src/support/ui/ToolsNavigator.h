#pragma once

#include "support/async/Async.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <vector>

namespace gs {

// How a page enters: a fade, or the mobile-style slide from the right edge.
enum class RouteTransition { Fade, Slide };

// A page: the QML component that shows it, its initial properties and its name.
struct Route {
    QString name;
    QUrl source;
    QVariantMap properties;
    RouteTransition transition = RouteTransition::Fade;
    // A general dialog: drawn over the pages below it, behind a barrier.
    bool isDialog = false;
    bool isCancelable = true;
};

// The application navigator: owns the page stack that QML renders; services open screens through it.
class ToolsNavigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)

public:
    explicit ToolsNavigator(Route home);

    // The root page, which is never popped.
    void setHome(Route home);

    // A route on the stack and the result it completes with when it closes.
    struct OpenedRoute {
        int id;
        Promise<QVariant> result;
    };
    OpenedRoute open(Route route);

    // Completes with the page's result when it is popped.
    QCoro::Task<QVariant> push(Route route);
    QCoro::Task<QVariant> pushSlideRoute(Route route);

    // Pops the top page with the result, only when there is a page above the home page.
    Q_INVOKABLE void pop(const QVariant& result = {});
    Q_INVOKABLE void clearBackStack();
    // Closes one route wherever it is on the stack; a route already closed is left alone.
    Q_INVOKABLE void close(int id, const QVariant& result = {});
    bool canPop() const { return m_stack.size() > 1; }

    // Dialogs and screens one group of screens opens for another, by name: the shell defines them, so
    // no group needs to know another's dialogs.
    using RouteOpener = std::function<QCoro::Task<QVariant>(QVariantMap arguments)>;
    void defineRoute(const QString& name, RouteOpener opener);
    // Completes with the route's result; a name nobody defined fails.
    QCoro::Task<QVariant> openRoute(QString name, QVariantMap arguments = {});

    QVariantList pages() const;
    // True once a window shows the pages, so dialogs have somewhere to appear.
    bool isAttached() const { return m_attached; }
    void setAttached(bool attached) { m_attached = attached; }
    QString topName() const { return m_stack.back().route.name; }
    bool isOpen(int id) const;

Q_SIGNALS:
    void pagesChanged();

private:
    struct Entry {
        Route route;
        Promise<QVariant> result;
        int id;
    };

    std::vector<Entry> m_stack;
    std::map<QString, RouteOpener> m_routes;
    int m_nextId = 1;
    bool m_attached = false;
};

// A fade page for a QML component named after its type.
Route FadeRoute(const QString& name, const QUrl& source, QVariantMap properties = {});

} // namespace gs
