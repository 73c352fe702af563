// Windows: the current user's data-protection API encrypts the secret, and its file's access list names
// that user alone.
#include "support/storage/SecretStore.h"

#include <QDir>

#include <vector>

#include <windows.h>

// These need windows.h before them, and dpapi.h needs wincrypt.h.
#include <aclapi.h>
#include <wincrypt.h>

#include <dpapi.h>

namespace gs {

namespace {

// The security identifier of the user this process runs as; empty when it cannot be read.
std::vector<BYTE> currentUserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    // This call is meant to fail: with no buffer it only reports the bytes needed. If it reports
    // none, size stays 0 and the second call is skipped.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    const bool read = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    CloseHandle(token);
    if (!read) return {};
    const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
    // The identifier lies inside the user buffer, which is gone on return, so its bytes are copied
    // into a vector of their own.
    std::vector<BYTE> copy(GetLengthSid(sid));
    CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid);
    return copy;
}

std::wstring nativePath(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

} // namespace

// The result is bound to the current Windows user, so another account cannot normally decrypt it.
// An empty array means the encryption failed.
QByteArray protectSecret(const QByteArray& plain) {
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB out{};
    // With UI forbidden the call fails where it would otherwise prompt, so a start without anyone
    // at the screen cannot hang here. The text is a description kept with the encrypted data.
    if (!CryptProtectData(&in, L"guest-screen", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
    QByteArray result(reinterpret_cast<const char*>(out.pbData), static_cast<qsizetype>(out.cbData));
    // The API allocates the output with LocalAlloc and leaves freeing to the caller, hence the
    // copy into a QByteArray first.
    LocalFree(out.pbData);
    return result;
}

// None when Windows cannot decrypt the bytes, for example because they were changed or belong to
// another user; SecretStore::read then reports the key as absent.
std::optional<QByteArray> unprotectSecret(const QByteArray& stored) {
    DATA_BLOB in{static_cast<DWORD>(stored.size()), reinterpret_cast<BYTE*>(const_cast<char*>(stored.data()))};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    QByteArray result(reinterpret_cast<const char*>(out.pbData), static_cast<qsizetype>(out.cbData));
    LocalFree(out.pbData);
    return result;
}

// Builds an access list with a single entry and puts it in place of the present one. False when
// the user, the list or the file's security cannot be handled.
bool restrictToOwner(const QString& path) {
    std::vector<BYTE> sid = currentUserSid();
    if (sid.empty()) return false;
    EXPLICIT_ACCESS_W access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    // Set on a folder, the entry passes on to files and folders created in it; on a plain file it
    // has no effect.
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    // With the SID form this field holds a pointer to the identifier, not a name, so the sid
    // vector has to live until the list is built.
    access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.data());
    PACL acl = nullptr;
    if (SetEntriesInAclW(1, &access, nullptr, &acl) != ERROR_SUCCESS) return false;
    std::wstring native = nativePath(path);
    // Protected: nothing the folders above allow is inherited.
    const DWORD result = SetNamedSecurityInfoW(native.data(), SE_FILE_OBJECT,
                                               DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                               nullptr, acl, nullptr);
    LocalFree(acl);
    return result == ERROR_SUCCESS;
}

// True only when the list can be read, has entries, and each plain allow entry names the current
// user. One allow entry for anybody else ends the loop with false.
bool isOwnerOnly(const QString& path) {
    const std::vector<BYTE> sid = currentUserSid();
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring native = nativePath(path);
    if (sid.empty() || GetNamedSecurityInfoW(native.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                             &acl, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    // No access list at all would let everyone in.
    bool ownerOnly = acl != nullptr && acl->AceCount > 0;
    for (DWORD i = 0; ownerOnly && i < acl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(acl, i, &entry))
            ownerOnly = false;
        else if (static_cast<ACE_HEADER*>(entry)->AceType == ACCESS_ALLOWED_ACE_TYPE)
            ownerOnly = EqualSid(&static_cast<ACCESS_ALLOWED_ACE*>(entry)->SidStart, const_cast<BYTE*>(sid.data()));
    }
    // acl points into this descriptor, so it is not freed separately and must not be used after
    // this line.
    LocalFree(descriptor);
    return ownerOnly;
}

} // namespace gs
