#pragma once

#include "app/api/AuthSession.h"
#include "app/api/models/AuthData.h"
#include "support/async/SerialQueue.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace gs {

// The bearer token of the service account, in memory and in storage. Renewal after a 401 is
// serialised here for every client, so failures arriving together share one grant.
class ServiceAuth : public AuthSession, public std::enable_shared_from_this<ServiceAuth> {
public:
    void init();
    bool isContainsToken() const override;
    // A password grant; stores and returns the new token, or fails with the request's error
    // (RequestCanceledError when the user cancels its progress overlay).
    QCoro::Task<AuthData> getNewToken(bool withProgress);
    void setAuthData(const std::optional<AuthData>& data);
    void clear() { setAuthData(std::nullopt); }
    void clearApp() override;

    const std::optional<AuthData>& authData() const { return m_authData; }
    std::optional<QString> bearer() const override;

    quint64 refusalMark() const override { return m_refusals; }
    RenewalTurn renewalTurn() override { return m_renewals.enter(); }
    bool isRefusedSince(quint64 mark, const std::optional<QString>& authorization) const override;
    QCoro::Task<AuthData> renewToken() override;

private:
    std::optional<AuthData> m_authData;
    SerialQueue m_renewals;
    quint64 m_refusals = 0;
    std::optional<QString> m_refusedBearer;
};

} // namespace gs
