#pragma once

#include "ui/technician/LogItem.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <vector>

namespace gs {

// The log viewer's shown entries as list rows: time, body (cut, coloured, search marked), expansion
// and, for an expanded request line, its payload tree.
class LogEntries : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by ScreenLogsState")

public:
    enum Role { DateRole = Qt::UserRole + 1, DateColorRole, BodyRole, ExpandedRole, PayloadRole, RequestRole };
    static constexpr int kCollapsedLength = 200;
    static constexpr int kExpandedLength = 2000;

    using QAbstractListModel::QAbstractListModel;

    // The entries shown, pointing into the viewer's items.
    void setEntries(std::vector<const LogItem*> entries, const QString& searchText);
    const LogItem* at(int row) const;
    // The row's look changed (its expansion).
    void refreshRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // What an entry's body shows: a request's URL in red or blue, other texts in white (faint for
    // lines of an earlier run). A request line whose URL could not be read shows its whole text.
    static QString bodyText(const LogItem& item);
    static QColor bodyColor(const LogItem& item);

private:
    std::vector<const LogItem*> m_entries;
    QString m_searchText;
};

} // namespace gs
