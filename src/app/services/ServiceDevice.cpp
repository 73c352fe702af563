/*
 * Hands out one device name and keeps it in memory after the first answer; callers that arrive
 * before that share a single fetch through m_pending.
 */
#include "app/services/ServiceDevice.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

namespace gs {

void ServiceDevice::init() {
    m_deviceName = service<ToolsStorage>()->getStringNullable(QString::fromLatin1(StorageKeys::deviceName));
    logI(QStringLiteral("Вызван ") + m_deviceName.value_or(QStringLiteral("null")));
}

QCoro::Task<QString> ServiceDevice::getDeviceName() {
    if (m_deviceName) co_return *m_deviceName;
    // Only the first caller starts the fetch; later ones await the same promise.
    if (!m_pending) {
        Promise<QString> pending;
        m_pending = pending;
        // The service and the promise are parameters, not captures: parameters are copied into the
        // coroutine's frame, while captures would die with the temporary lambda.
        [](ServiceDevice* self, Promise<QString> p) -> QCoro::Task<void> {
            p.resolve(co_await self->fetchDeviceName());
        }(this, pending);
    }
    Promise<QString> pending = *m_pending;
    const QString name = co_await pending;
    m_deviceName = name;
    co_return m_deviceName.value_or(QString());
}

QCoro::Task<QString> ServiceDevice::fetchDeviceName() {
    // The desktop build has no platform device name; the empty text stands for "unknown".
    ++m_fetchCount;
    co_return QString();
}

} // namespace gs
