#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace gs {

struct CreateTaskData;

// Decides what a delivered queue message does: a configuration update, a newer context, or an
// ignore with a counted reason. Contexts are ordered by their creation time. Never throws.
class MessageRouter {
public:
    static constexpr qint64 kFutureHorizonSeconds = 300;
    static constexpr qint64 kOldToleranceMs = 10000;

    void onMessage(const QByteArray& body);

    const std::optional<QDateTime>& prevCreatedAt() const { return m_prevCreatedAt; }
    void clearPrevCreatedAt() { m_prevCreatedAt.reset(); }

private:
    void route(const QByteArray& body);
    void applyContext(const CreateTaskData& task, const QString& messageTerminalId);

    std::optional<QDateTime> m_prevCreatedAt;
};

} // namespace gs
