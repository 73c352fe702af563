/*
 * Gathers log lines from the console buffer and the log file into one list, then shows a filtered
 * view of it. Loading, searching and tapping a chip all end in updateDisplayLogs, which hands
 * m_entries pointers into m_items rather than copies. Whatever adds, removes or moves items must
 * therefore run updateDisplayLogs again before a row is used. Expanding and copying start from a
 * row of the view, while saving walks the whole list.
 */
#include "ui/technician/ScreenLogsState.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/FileSource.h"
#include "support/logger/LimitedConsoleOutput.h"
#include "support/logger/LimitedFileOutput.h"
#include "support/logger/Log.h"
#include "support/logger/Logger.h"
#include "support/storage/AppPaths.h"
#include "support/time/Clock.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>

namespace gs {

namespace {
void appendAll(std::vector<LogItem>& items, std::vector<LogItem> more) {
    items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}
// Case-sensitive, so callers pass text and parts already in lower case. An empty list gives false.
bool containsAny(const QString& text, const QStringList& parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const QString& p) { return text.contains(p); });
}
} // namespace

void ScreenLogsState::setFilters(const QStringList& filters) {
    m_filters = filters;
    Q_EMIT changed();
}

// The state comes from the lower-cased text, the form in which the tap handlers store a filter. A
// filter may be active without having a chip, since setFilters leaves the include and exclude
// lists as they are.
QVariantList ScreenLogsState::chips() const {
    QVariantList chips;
    for (const QString& filter : m_filters) {
        const QString lower = filter.toLower();
        const QString state = m_includeFilters.contains(lower)   ? QStringLiteral("include")
                              : m_excludeFilters.contains(lower) ? QStringLiteral("exclude")
                                                                 : QString();
        chips << QVariantMap{{QStringLiteral("text"), filter}, {QStringLiteral("state"), state}};
    }
    return chips;
}

void ScreenLogsState::setSearchText(const QString& text) {
    m_searchText = text.toLower();
    updateDisplayLogs();
}

void ScreenLogsState::load() {
    auto& registry = ServiceRegistry::current();
    // From here until updateDisplayLogs at the end, the pointers held by m_entries are stale, so
    // nothing in between may read its rows.
    m_items.clear();
    QStringList recent;
    int cacheLimit = LimitedConsoleOutput::kLimit;
    if (registry.isRegistered<LimitedConsoleOutput>())
        for (const OutputEvent& event : registry.get<LimitedConsoleOutput>()->getCash())
            recent << event.lines.join(QString());
    std::reverse(recent.begin(), recent.end());
    appendAll(m_items, mapLogs(recent, false));
    loadFileLogs();
    // The count is taken before this title is added: it covers the buffered lines, the file's
    // lines and the file's own titles, but not this one.
    m_items.push_back(LogItem::title(
        QStringLiteral("Logs End\nLines count[%1]\nMax Cash Size[%2]").arg(m_items.size()).arg(cacheLimit)));
    // An exclusion set by the user outlasts a reload. Loading twice can put the word in the list
    // twice, which does no harm because the tap handlers use removeAll.
    if (!m_excludeFilters.contains(QStringLiteral("request"))) m_includeFilters << QStringLiteral("request");
    updateDisplayLogs();
}

void ScreenLogsState::loadFileLogs() {
    auto& registry = ServiceRegistry::current();
    if (!registry.isRegistered<LimitedFileOutput>()) return;
    try {
        const auto output = registry.get<LimitedFileOutput>();
        const FileSource source(
            QDir(service<AppPaths>()->documentsDir()).filePath(QString::fromLatin1(LimitedFileOutput::kFileName)));
        FileSource::Lines read = source.readLines(kMaxFileBytes);
        QStringList& lines = read.lines;
        // An empty file adds no heading. If bytes were skipped but no line was read, the heading
        // and the closing note still appear.
        if (lines.isEmpty() && read.skippedBytes == 0) return;
        m_items.push_back(LogItem::title(QStringLiteral("Old session logs\nLines count[%1]\nMax Cash Size[%2]")
                                             .arg(lines.size())
                                             .arg(output->limits().maxRows)));
        std::reverse(lines.begin(), lines.end());
        appendAll(m_items, mapLogs(lines, true));
        // The oldest come last, so the note on what was left out closes the file's part.
        if (read.skippedBytes > 0)
            m_items.push_back(LogItem::title(QStringLiteral("Earlier lines left out\nSkipped bytes[%1]\nRead size[%2]")
                                                 .arg(read.skippedBytes)
                                                 .arg(kMaxFileBytes)));
    } catch (const std::exception& error) {
        if (Logger* logger = sharedLogger())
            logger->error(QStringLiteral("ScreenLogs"), QString::fromUtf8(error.what()));
    }
}

// A tap on a neutral chip includes it; a tap on an included or excluded one makes it neutral.
// removeAll returns the number removed, so the add runs only when neither list held the filter.
// With "Request" neutral, the first tap stores "request" and the second removes it.
void ScreenLogsState::onFilterTap(int chip) {
    if (chip < 0 || chip >= m_filters.size()) return;
    const QString filter = m_filters[chip].toLower();
    if (!m_includeFilters.removeAll(filter) && !m_excludeFilters.removeAll(filter)) m_includeFilters << filter;
    updateDisplayLogs();
}

// Mirrors onFilterTap, except that a neutral chip becomes excluded. An included chip first turns
// neutral, so excluding it takes two long taps.
void ScreenLogsState::onFilterLongTap(int chip) {
    if (chip < 0 || chip >= m_filters.size()) return;
    const QString filter = m_filters[chip].toLower();
    if (!m_includeFilters.removeAll(filter) && !m_excludeFilters.removeAll(filter)) m_excludeFilters << filter;
    updateDisplayLogs();
}

// An item is shown if it contains at least one include filter (or there are none), no exclude
// filter, and the search text. Exclusion wins: with "request" included and "error" excluded,
// "Request error" stays hidden. Matching looks at displayText, not rawText.
void ScreenLogsState::updateDisplayLogs() {
    std::vector<const LogItem*> shown;
    for (const LogItem& item : m_items) {
        const QString text = item.displayText.toLower();
        if (!m_includeFilters.isEmpty() && !containsAny(text, m_includeFilters)) continue;
        if (containsAny(text, m_excludeFilters)) continue;
        if (!m_searchText.isEmpty() && !text.contains(m_searchText)) continue;
        shown.push_back(&item);
    }
    m_entries.setEntries(std::move(shown), m_searchText);
    Q_EMIT changed();
}

void ScreenLogsState::toggle(int row) {
    const LogItem* shown = m_entries.at(row);
    if (!shown) return;
    // The view gives const pointers; the distance from the start of m_items yields the index of
    // the item that may be changed. This holds only while the pointers lead into the current
    // m_items storage.
    LogItem& item = m_items[static_cast<size_t>(shown - m_items.data())];
    item.isExpanded = !item.isExpanded;
    m_entries.refreshRow(row);
}

void ScreenLogsState::onItemCopyTap(int row) {
    const LogItem* item = m_entries.at(row);
    if (!item) return;
    QGuiApplication::clipboard()->setText(item->rawText);
    service<ToolsFlushbar>()->showMessage(QStringLiteral("Скопировано"));
}

void ScreenLogsState::onShareItemTap(int row) { onItemCopyTap(row); }

QString ScreenLogsState::onShareTap() const {
    const QString name = QStringLiteral("logs-%1.txt").arg(service<Clock>()->now().toMSecsSinceEpoch());
    return QDir(service<AppPaths>()->documentsDir()).filePath(name);
}

bool ScreenLogsState::saveAll(const QString& path) const {
    QByteArray text;
    for (const LogItem& item : m_items) text += item.rawText.toUtf8() + '\n';
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // existing file at the path untouched.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    if (saved) service<ToolsFlushbar>()->showMessage(QStringLiteral("Saved"));
    return saved;
}

void ScreenLogsState::back() { service<ToolsNavigator>()->pop(); }

} // namespace gs
