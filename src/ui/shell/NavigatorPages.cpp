/*
 * Mirrors a navigator's pages as list model rows and turns each change of the stack into the
 * smallest row changes it can. A new navigator resets the model; after that its pagesChanged
 * signal drives sync, which matches rows to pages by route id. The rows are copies of the page
 * maps, and data reads only those copies.
 */
#include "ui/shell/NavigatorPages.h"

#include <algorithm>

namespace gs {

namespace {
int idOf(const QVariant& page) { return page.toMap().value(QStringLiteral("id")).toInt(); }
} // namespace

void NavigatorPages::setNavigator(ToolsNavigator* navigator) {
    if (m_navigator == navigator) return;
    // Cuts the old navigator off, so its later page changes no longer run sync on this model.
    if (m_navigator) disconnect(m_navigator, nullptr, this, nullptr);
    m_navigator = navigator;
    if (m_navigator) connect(m_navigator, &ToolsNavigator::pagesChanged, this, &NavigatorPages::sync);
    // Route ids are only unique within one navigator, so no row of the old one may stay.
    beginResetModel();
    m_rows.clear();
    if (m_navigator)
        for (const QVariant& page : m_navigator->pages()) m_rows.append(page.toMap());
    endResetModel();
    Q_EMIT countChanged();
    Q_EMIT navigatorChanged();
}

// Works in two passes. With rows 1, 2, 3 and pages 1, 3, 4, the first pass removes the row of id
// 2, leaving 1, 3; the second refreshes those two in place and inserts id 4 at row 2.
void NavigatorPages::sync() {
    const QVariantList pages = m_navigator ? m_navigator->pages() : QVariantList();
    // Routes leave from anywhere and arrive on top, so the rows that stay keep their order.
    for (int row = static_cast<int>(m_rows.size()) - 1; row >= 0; --row) {
        const int id = m_rows[row].value(QStringLiteral("id")).toInt();
        // Going from the last row down means a removal never shifts a row still to be checked.
        if (std::none_of(pages.begin(), pages.end(), [id](const QVariant& p) { return idOf(p) == id; })) {
            beginRemoveRows({}, row, row);
            m_rows.removeAt(row);
            endRemoveRows();
        }
    }
    for (int i = 0; i < pages.size(); ++i) {
        const QVariantMap page = pages[i].toMap();
        if (i < m_rows.size()) {
            m_rows[i] = page;
            // Only Shown is announced, so views do not read the other roles again for a route that
            // stays, although the stored map is replaced whole.
            Q_EMIT dataChanged(index(i), index(i), {Shown});
            continue;
        }
        beginInsertRows({}, i, i);
        m_rows.append(page);
        endInsertRows();
    }
    Q_EMIT countChanged();
}

int NavigatorPages::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant NavigatorPages::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value instead of an out-of-range access.
    if (!index.isValid() || index.row() >= m_rows.size()) return {};
    const QVariantMap& page = m_rows[index.row()];
    switch (role) {
    case RouteId: return page.value(QStringLiteral("id"));
    case Name: return page.value(QStringLiteral("name"));
    case Source: return page.value(QStringLiteral("source"));
    case Properties: return page.value(QStringLiteral("properties"));
    case Slide: return page.value(QStringLiteral("slide"));
    case Dialog: return page.value(QStringLiteral("dialog"));
    case Cancelable: return page.value(QStringLiteral("cancelable"));
    case Shown: return page.value(QStringLiteral("shown"));
    default: return {};
    }
}

QHash<int, QByteArray> NavigatorPages::roleNames() const {
    return {{RouteId, "routeId"}, {Name, "routeName"}, {Source, "pageSource"},     {Properties, "pageProperties"},
            {Slide, "slide"},     {Dialog, "dialog"},  {Cancelable, "cancelable"}, {Shown, "shown"}};
}

} // namespace gs
