/*
 * Maps each kind of data to a path, under the home folder when one is set and otherwise in the
 * platform's standard locations. The methods only compute paths; creating the folders is left to
 * the callers, as SecretStore::write does.
 */
#include "support/storage/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace gs {

QString AppPaths::documentsDir() const {
    if (!m_home.isEmpty()) return QDir(m_home).filePath(QStringLiteral("documents"));
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString AppPaths::preferencesFile() const {
    if (!m_home.isEmpty()) return QDir(m_home).filePath(QStringLiteral("preferences.ini"));
    // ToolsStorage::init takes the empty path as its cue to open the default QSettings.
    return {};
}

QString AppPaths::secretsDir() const {
    if (!m_home.isEmpty()) return QDir(m_home).filePath(QStringLiteral("secrets"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("secrets"));
}

QString AppPaths::cacheDir() const {
    if (!m_home.isEmpty()) return QDir(m_home).filePath(QStringLiteral("cache"));
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

} // namespace gs
