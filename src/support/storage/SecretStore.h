#pragma once

#include <QString>

#include <optional>

namespace gs {

// Keeps credential values out of the plain preference store: the user's data-protection API on
// Windows, elsewhere one file per key that only the owner can read.
class SecretStore {
public:
    explicit SecretStore(QString dir) : m_dir(std::move(dir)) {}

    std::optional<QString> read(const QString& key) const;
    bool write(const QString& key, const QString& value);
    void remove(const QString& key);

private:
    QString fileFor(const QString& key) const;

    QString m_dir;
};

// The platform's protection of a secret's bytes (identity where the file permissions protect it).
QByteArray protectSecret(const QByteArray& plain);
std::optional<QByteArray> unprotectSecret(const QByteArray& stored);
// Lets only the current user reach a file or folder: permission bits on POSIX, an access list of the
// user alone (nothing inherited) on Windows.
bool restrictToOwner(const QString& path);
bool isOwnerOnly(const QString& path);

} // namespace gs
