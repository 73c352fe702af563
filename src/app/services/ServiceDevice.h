#pragma once

#include "support/async/Async.h"

#include <QCoroTask>

#include <optional>

namespace gs {

// The device name sent at registration; read from storage, else fetched once from the platform.
class ServiceDevice {
public:
    void init();
    QCoro::Task<QString> getDeviceName();

    int fetchCount() const { return m_fetchCount; }

private:
    QCoro::Task<QString> fetchDeviceName();

    std::optional<QString> m_deviceName;
    std::optional<Promise<QString>> m_pending;
    int m_fetchCount = 0;
};

} // namespace gs
