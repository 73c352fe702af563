#pragma once

#include "support/ui/ToolsNavigator.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

namespace gs {

// The navigator's stack as a list model: a route keeps its row (and so its QML item and that item's
// state) while routes above or below it come and go.
class NavigatorPages : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(gs::ToolsNavigator* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { RouteId = Qt::UserRole + 1, Name, Source, Properties, Slide, Dialog, Cancelable, Shown };

    using QAbstractListModel::QAbstractListModel;

    ToolsNavigator* navigator() const { return m_navigator; }
    void setNavigator(ToolsNavigator* navigator);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void navigatorChanged();
    void countChanged();

private:
    void sync();

    QPointer<ToolsNavigator> m_navigator;
    QList<QVariantMap> m_rows;
};

} // namespace gs
