#pragma once

#include "support/debug/DebugPayload.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>
#include <QVariant>

namespace gs {

// The payload tree as the rows on screen: item keys, simple values and list names, with the children
// of expanded lists below their list. Lists start collapsed; the search text is marked in every row.
class DebugDataRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by WidgetDebugDataState")

public:
    enum Kind { Key, Simple, List };
    Q_ENUM(Kind)
    enum Role { KindRole = Qt::UserRole + 1, TextRole, DepthRole, ExpandedRole, MarkedRole };

    using QAbstractListModel::QAbstractListModel;

    void setPayload(const DebugPayload& payload);
    void setSearchText(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void toggle(int row);

private:
    struct Row {
        Kind kind;
        QString text; // rich text
        int depth = 0;
        QString path; // of a list node
        bool expanded = false;
        bool marked = false; // a key or list with the search text somewhere below
    };
    void rebuild();
    void addValue(const DebugValue& value, const QString& path, int depth);

    DebugPayload m_payload;
    QString m_searchText;
    QSet<QString> m_expanded;
    QList<Row> m_rows;
};

} // namespace gs
