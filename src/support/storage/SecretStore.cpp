#include "support/storage/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace gs {

QString SecretStore::fileFor(const QString& key) const {
    // Keys are our own constants; hex keeps any character out of the path anyway.
    return QDir(m_dir).filePath(QString::fromLatin1(key.toUtf8().toHex()));
}

std::optional<QString> SecretStore::read(const QString& key) const {
    QFile file(fileFor(key));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    auto plain = unprotectSecret(file.readAll());
    // A secret that cannot be decrypted looks the same to the caller as a missing one.
    if (!plain) return std::nullopt;
    return QString::fromUtf8(*plain);
}

bool SecretStore::write(const QString& key, const QString& value) {
    if (!QDir().mkpath(m_dir) || !restrictToOwner(m_dir)) return false;
    QSaveFile file(fileFor(key));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // before the secret is in it
    file.write(protectSecret(value.toUtf8()));
    return file.commit() && restrictToOwner(file.fileName());
}

void SecretStore::remove(const QString& key) { QFile::remove(fileFor(key)); }

} // namespace gs
