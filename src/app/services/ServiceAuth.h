#pragma once

#include "app/api/models/AuthData.h"
#include "support/async/SerialQueue.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace gs {

// The bearer token of the service account, in memory and in storage. Renewal after a 401 is
// serialised here for every client, so failures arriving together share one grant.
class ServiceAuth : public std::enable_shared_from_this<ServiceAuth> {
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
    // "Bearer " + the held access token; none without a token.
    std::optional<QString> bearer() const;

    // A failed request takes a refusal mark when it fails, then waits for its turn to renew.
    quint64 refusalMark() const { return m_refusals; }
    auto renewalTurn() { return m_renewals.enter(); }
    // Whether a renewal of the token the request was sent with was refused after its mark: the
    // request then fails without a grant of its own.
    bool isRefusedSince(quint64 mark, const std::optional<QString>& authorization) const;
    // The grant of a renewal; a failure is remembered against the token it was to replace.
    QCoro::Task<AuthData> renewToken();

private:
    std::optional<AuthData> m_authData;
    SerialQueue m_renewals;
    quint64 m_refusals = 0;
    std::optional<QString> m_refusedBearer;
};

} // namespace gs
