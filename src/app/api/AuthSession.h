#pragma once

#include "app/api/models/AuthData.h"
#include "support/async/SerialQueue.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <utility>

namespace gs {

// The session's token as the API clients use it: sent as the bearer header, renewed after a 401 in
// turns that every client shares, and dropped with the pairing when a request finds it expired.
// ServiceAuth holds it; the clients reach it through this face, so no client includes a service.
class AuthSession {
public:
    using RenewalTurn = decltype(std::declval<SerialQueue&>().enter());

    virtual ~AuthSession() = default;

    // "Bearer " + the held access token; none without a token.
    virtual std::optional<QString> bearer() const = 0;
    virtual bool isContainsToken() const = 0;
    // Forgets the token and the pairing.
    virtual void clearApp() = 0;

    // A failed request takes a refusal mark when it fails, then waits for its turn to renew.
    virtual quint64 refusalMark() const = 0;
    virtual RenewalTurn renewalTurn() = 0;
    // Whether a renewal of the token the request was sent with was refused after its mark: the
    // request then fails without a grant of its own.
    virtual bool isRefusedSince(quint64 mark, const std::optional<QString>& authorization) const = 0;
    // The grant of a renewal; a failure is remembered against the token it was to replace.
    virtual QCoro::Task<AuthData> renewToken() = 0;
};

} // namespace gs
