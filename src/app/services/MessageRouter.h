#pragma once

#include "app/models/AppContext.h"
#include "support/json/Json.h"

#include <QByteArray>
#include <QDateTime>

#include <exception>
#include <optional>
#include <source_location>

namespace gs {

// Decides what a delivered queue message does: a configuration update, a newer context, or an
// ignore with a counted reason. Contexts are ordered by their creation time. Never throws.
//
// Under load only the latest context counts: a context for this display that passes the ordering
// rules waits until applyLatest(), and a newer one arriving meanwhile takes its place. The one
// replaced is never decoded; it is counted and logged as skipped. Everything else is handled as
// it arrives, so a message for another display is never held.
class MessageRouter {
public:
    static constexpr qint64 kFutureHorizonSeconds = 300;
    static constexpr qint64 kOldToleranceMs = 10000;
    // A message of 10 000 order positions takes about 1.6 MB; a real order of a few hundred
    // positions with modifiers stays far below this, and larger bodies are refused unparsed.
    static constexpr qsizetype kMaxBodyBytes = 512 * 1024;
    // The ignore reason of a body over kMaxBodyBytes, which is refused unread.
    static constexpr const char* kTooLargeReason = "размер_больше_допустимого";

    // Handles one delivery as it arrives; true when a context now waits for applyLatest().
    bool onMessage(const QByteArray& body);
    // Decodes and applies the waiting context, if any; true when one was applied.
    bool applyLatest();

    bool hasWaitingContext() const { return m_waiting.has_value(); }
    // The size of the body of the context applied last.
    qsizetype appliedBodySize() const { return m_appliedBodySize; }

    const std::optional<QDateTime>& prevCreatedAt() const { return m_prevCreatedAt; }
    void clearPrevCreatedAt() { m_prevCreatedAt.reset(); }

private:
    // A context for this display that passed the ordering rules, not yet decoded.
    struct Waiting {
        Json envelope;
        QString loggedBody;
        qsizetype size = 0;
        std::optional<QDateTime> createdAt;
        std::optional<QDateTime> prevCreatedAt; // before this one was accepted
    };
    struct ContextAddress;

    void route(const Json& envelope);
    void judge(Json envelope, const ContextAddress& address, const QString& loggedBody, qsizetype size);
    void apply(AppContext context, const std::optional<QDateTime>& createdAt,
               const std::optional<QDateTime>& prevCreatedAt);
    // Inside the handler of the error.
    static void fail(const QString& loggedBody, const std::exception& error, std::source_location where);

    std::optional<QDateTime> m_prevCreatedAt;
    std::optional<Waiting> m_waiting;
    int m_skipped = 0;
    qsizetype m_appliedBodySize = 0;
};

} // namespace gs
