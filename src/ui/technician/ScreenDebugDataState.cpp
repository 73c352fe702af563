/*
 * Holds a debug payload and a search text for QML and exports the filtered payload. The payload
 * stays a QVariant and is unpacked as a DebugPayload whenever the title or the export needs it.
 */
#include "ui/technician/ScreenDebugDataState.h"

#include "support/debug/DebugPayload.h"
#include "support/di/ServiceRegistry.h"
#include "support/storage/AppPaths.h"
#include "support/ui/ToolsFlushbar.h"
#include "support/ui/ToolsNavigator.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

namespace gs {

void ScreenDebugDataState::setPayload(const QVariant& payload) {
    m_payload = payload;
    Q_EMIT changed();
}

QString ScreenDebugDataState::title() const { return m_payload.value<DebugPayload>().title(); }

void ScreenDebugDataState::setSearchText(const QString& text) {
    const QString lower = text.toLower();
    // Compared after lower-casing, so a change of case alone notifies nobody.
    if (lower == m_searchText) return;
    m_searchText = lower;
    Q_EMIT changed();
}

void ScreenDebugDataState::back() { service<ToolsNavigator>()->pop(); }

QString ScreenDebugDataState::onShareTap() {
    const QString text = m_payload.value<DebugPayload>().toFilteredText(m_searchText);
    // The clipboard is filled before the file is tried, so the text is there even if writing
    // fails.
    QGuiApplication::clipboard()->setText(text);
    const QString dir = service<AppPaths>()->documentsDir();
    QDir().mkpath(dir);
    QSaveFile file(QDir(dir).filePath(QString::fromLatin1(kExportName)));
    // QSaveFile replaces an existing export only on commit(), so a failed write leaves the earlier
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) return {};
    service<ToolsFlushbar>()->showMessage(file.fileName());
    return file.fileName();
}

} // namespace gs
