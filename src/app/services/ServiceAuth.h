#pragma once

#include "app/api/models/AuthData.h"

#include <QCoroTask>

#include <optional>

namespace gs {

// The bearer token of the service account, in memory and in storage.
class ServiceAuth {
public:
    void init();
    bool isContainsToken() const;
    // A password grant; stores and returns the new token, or fails with the request's error
    // (RequestCanceledError when the user cancels its progress overlay).
    QCoro::Task<AuthData> getNewToken(bool withProgress);
    void setAuthData(const std::optional<AuthData>& data);
    void clear() { setAuthData(std::nullopt); }
    // Forgets the token and the pairing.
    void clearApp();

    const std::optional<AuthData>& authData() const { return m_authData; }

private:
    std::optional<AuthData> m_authData;
};

} // namespace gs
