#pragma once

#include "ui/kit/ViewState.h"
#include "ui/technician/LogEntries.h"
#include "ui/technician/LogItem.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace gs {

// The log viewer: this run's buffered lines and the log file's, filtered by chips and a search, with
// entries that expand, copy and save. Reads LimitedConsoleOutput and LimitedFileOutput from the
// registry; uses AppPaths, ToolsNavigator and ToolsFlushbar.
class ScreenLogsState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList filters READ filters WRITE setFilters NOTIFY changed)
    // One per filter: {text, state}, state "include", "exclude" or "".
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(gs::LogEntries* entries READ entries CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)

public:
    // Of the log file only its newest part is read. The rows the file output keeps take far less in
    // ordinary lines, so only a file grown by other hands is cut, and the viewer says so.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    explicit ScreenLogsState(QObject* parent = nullptr) : ViewState(parent, 0) {}

    QStringList filters() const { return m_filters; }
    void setFilters(const QStringList& filters);
    QVariantList chips() const;
    LogEntries* entries() { return &m_entries; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

    const std::vector<LogItem>& items() const { return m_items; }

    // Reads the buffer and the log file; the viewer opens on the request lines.
    Q_INVOKABLE void load();
    Q_INVOKABLE void onFilterTap(int chip);
    Q_INVOKABLE void onFilterLongTap(int chip);
    Q_INVOKABLE void toggle(int row);
    // The entry's whole line to the clipboard.
    Q_INVOKABLE void onItemCopyTap(int row);
    // The desktop's share sheet: the line goes to the clipboard.
    Q_INVOKABLE void onShareItemTap(int row);
    // Where the save dialog suggests putting every line: "logs-<ms since the epoch>.txt" in the documents.
    Q_INVOKABLE QString onShareTap() const;
    // Every line, shown or not, to `path`; false when it cannot be written.
    Q_INVOKABLE bool saveAll(const QString& path) const;
    Q_INVOKABLE void back();

private:
    void loadFileLogs();
    void updateDisplayLogs();

    QStringList m_filters;
    QStringList m_includeFilters;
    QStringList m_excludeFilters;
    QString m_searchText;
    std::vector<LogItem> m_items;
    LogEntries m_entries;
};

} // namespace gs
