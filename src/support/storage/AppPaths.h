#pragma once

#include <QString>

namespace gs {

// Where the program writes. With a home folder set, everything lives under it, so tests and
// several instances never touch the user's real folders.
class AppPaths {
public:
    explicit AppPaths(QString home = {}) : m_home(std::move(home)) {}

    const QString& home() const { return m_home; }
    QString documentsDir() const;    // the log file and downloaded fonts
    QString preferencesFile() const; // empty: the platform's own preference store
    QString secretsDir() const;
    QString cacheDir() const;

private:
    QString m_home;
};

} // namespace gs
