/*
 * Keeps the open pages as a stack of entries, each with a route, a promise and an id, and
 * publishes the stack to QML. Removing an entry announces the change first and resolves its
 * promise last, so whoever waited for the page finds the stack already updated. The home entry
 * stays at the front for the navigator's whole life. Named routes live in a separate map and must
 * be defined before they are opened.
 */
#include "support/ui/ToolsNavigator.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

Route FadeRoute(const QString& name, const QUrl& source, QVariantMap properties) {
    return Route{name, source, std::move(properties), RouteTransition::Fade};
}

ToolsNavigator::ToolsNavigator(Route home) { m_stack.push_back(Entry{std::move(home), {}, m_nextId++}); }

void ToolsNavigator::setHome(Route home) {
    // Only the route is swapped: the home entry keeps its id, and pages above it stay open.
    m_stack.front().route = std::move(home);
    Q_EMIT pagesChanged();
}

ToolsNavigator::OpenedRoute ToolsNavigator::open(Route route) {
    // The entry and the caller hold the same promise, so resolving the entry's copy completes the
    // caller's wait.
    Promise<QVariant> result;
    const int id = m_nextId++;
    m_stack.push_back(Entry{std::move(route), result, id});
    Q_EMIT pagesChanged();
    return {id, result};
}

QCoro::Task<QVariant> ToolsNavigator::push(Route route) {
    const OpenedRoute opened = open(std::move(route));
    co_return co_await opened.result;
}

QCoro::Task<QVariant> ToolsNavigator::pushSlideRoute(Route route) {
    route.transition = RouteTransition::Slide;
    co_return co_await push(std::move(route));
}

void ToolsNavigator::pop(const QVariant& result) {
    if (!canPop()) return;
    // Taken out before pop_back() destroys the entry, because its promise is still needed after
    // the signal.
    Entry top = std::move(m_stack.back());
    m_stack.pop_back();
    Q_EMIT pagesChanged();
    top.result.resolve(result);
}

// Pops from the top down; each waiting caller gets an empty result.
void ToolsNavigator::clearBackStack() {
    while (canPop()) pop();
}

void ToolsNavigator::close(int id, const QVariant& result) {
    // The search starts after the home entry, so the home id is treated like an unknown one and
    // nothing closes.
    const auto it = std::find_if(m_stack.begin() + 1, m_stack.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_stack.end()) return;
    Entry closed = std::move(*it);
    m_stack.erase(it);
    Q_EMIT pagesChanged();
    closed.result.resolve(result);
}

bool ToolsNavigator::isOpen(int id) const {
    return std::any_of(m_stack.begin(), m_stack.end(), [id](const Entry& e) { return e.id == id; });
}

void ToolsNavigator::defineRoute(const QString& name, RouteOpener opener) { m_routes[name] = std::move(opener); }

QCoro::Task<QVariant> ToolsNavigator::openRoute(QString name, QVariantMap arguments) {
    const auto route = m_routes.find(name);
    // This is a coroutine, so the exception reaches the caller through the returned task when it
    // is awaited.
    if (route == m_routes.end()) throw std::logic_error("No route named " + name.toStdString());
    co_return co_await route->second(std::move(arguments));
}

QVariantList ToolsNavigator::pages() const {
    // Pages under the top page are hidden, except the one it fades in over; dialogs keep what is below.
    int topPage = 0;
    for (int i = 0; i < static_cast<int>(m_stack.size()); ++i)
        if (!m_stack[i].route.isDialog) topPage = i;
    QVariantList list;
    int index = 0;
    for (const Entry& e : m_stack) {
        // With home, A, B and a dialog, topPage is 2, so A, B and the dialog are shown and home is
        // hidden. With home alone the bound is -1 and home is shown.
        const bool shown = index++ >= topPage - 1;
        list.append(QVariantMap{{QStringLiteral("id"), e.id},
                                {QStringLiteral("name"), e.route.name},
                                {QStringLiteral("source"), e.route.source},
                                {QStringLiteral("properties"), e.route.properties},
                                {QStringLiteral("slide"), e.route.transition == RouteTransition::Slide},
                                {QStringLiteral("dialog"), e.route.isDialog},
                                {QStringLiteral("cancelable"), e.route.isCancelable},
                                {QStringLiteral("shown"), shown}});
    }
    return list;
}

} // namespace gs
