// Windows: the current user's data-protection API encrypts the secret.
#include "support/storage/SecretStore.h"

#include <dpapi.h>
#include <windows.h>

namespace gs {

// The API takes a non-const pointer but does not write to its input, hence the const_cast.
QByteArray protectSecret(const QByteArray& plain) {
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"guest-screen", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
    QByteArray result(reinterpret_cast<const char*>(out.pbData), static_cast<qsizetype>(out.cbData));
    // The API allocates the output with LocalAlloc, so it is freed here once the bytes have been
    // copied.
    LocalFree(out.pbData);
    return result;
}

std::optional<QByteArray> unprotectSecret(const QByteArray& stored) {
    DATA_BLOB in{static_cast<DWORD>(stored.size()), reinterpret_cast<BYTE*>(const_cast<char*>(stored.data()))};
    DATA_BLOB out{};
    // The entropy argument is null here as in protectSecret; the two must match or decryption
    // fails. With UI forbidden, the call fails instead of showing a prompt.
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    QByteArray result(reinterpret_cast<const char*>(out.pbData), static_cast<qsizetype>(out.cbData));
    LocalFree(out.pbData);
    return result;
}

} // namespace gs
