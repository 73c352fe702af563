// Outside Windows the secret file's owner-only permissions are the protection.
#include "support/storage/SecretStore.h"

#include <QFileInfo>

namespace gs {

namespace {
// isOwnerOnly() refuses a path as soon as one of these bits is set, whatever the owner's own bits
// are.
constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
} // namespace

QByteArray protectSecret(const QByteArray& plain) { return plain; }
std::optional<QByteArray> unprotectSecret(const QByteArray& stored) { return stored; }

bool restrictToOwner(const QString& path) {
    QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A folder can be entered only with its execute bit, so it gets 0700 where a file gets 0600.
    if (QFileInfo(path).isDir()) owner |= QFileDevice::ExeOwner;
    return QFile::setPermissions(path, owner);
}

// A missing path is not owner-only; its empty permissions alone would pass the mask.
bool isOwnerOnly(const QString& path) { return QFileInfo::exists(path) && !(QFile::permissions(path) & kOthers); }

} // namespace gs
