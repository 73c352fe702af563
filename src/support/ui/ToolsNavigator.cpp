#include "support/ui/ToolsNavigator.h"

namespace gs {

Route FadeRoute(const QString& name, const QUrl& source, QVariantMap properties) {
    return Route{name, source, std::move(properties), RouteTransition::Fade};
}

ToolsNavigator::ToolsNavigator(Route home) { m_stack.push_back(Entry{std::move(home), {}, m_nextId++}); }

void ToolsNavigator::setHome(Route home) {
    m_stack.front().route = std::move(home);
    Q_EMIT pagesChanged();
}

QCoro::Task<QVariant> ToolsNavigator::push(Route route) {
    Promise<QVariant> result;
    m_stack.push_back(Entry{std::move(route), result, m_nextId++});
    Q_EMIT pagesChanged();
    co_return co_await result;
}

QCoro::Task<QVariant> ToolsNavigator::pushSlideRoute(Route route) {
    route.transition = RouteTransition::Slide;
    co_return co_await push(std::move(route));
}

void ToolsNavigator::pop(const QVariant& result) {
    if (!canPop()) return;
    Entry top = std::move(m_stack.back());
    m_stack.pop_back();
    Q_EMIT pagesChanged();
    top.result.resolve(result);
}

void ToolsNavigator::clearBackStack() {
    while (canPop()) pop();
}

QVariantList ToolsNavigator::pages() const {
    QVariantList list;
    for (const Entry& e : m_stack) {
        list.append(QVariantMap{{QStringLiteral("id"), e.id},
                                {QStringLiteral("name"), e.route.name},
                                {QStringLiteral("source"), e.route.source},
                                {QStringLiteral("properties"), e.route.properties},
                                {QStringLiteral("slide"), e.route.transition == RouteTransition::Slide}});
    }
    return list;
}

} // namespace gs
