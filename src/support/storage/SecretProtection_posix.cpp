// Outside Windows the secret file's owner-only permissions are the protection.
#include "support/storage/SecretStore.h"

namespace gs {

QByteArray protectSecret(const QByteArray& plain) { return plain; }
std::optional<QByteArray> unprotectSecret(const QByteArray& stored) { return stored; }

} // namespace gs
