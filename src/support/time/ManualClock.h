#pragma once

#include "support/time/Clock.h"

namespace gs {

// Virtual time for tests and the gallery; moved only by ManualScheduler::advance or set().
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42)))
        : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

} // namespace gs
