/*
 * Keeps the pairing in memory and mirrors it to storage as JSON: init() loads it once at start,
 * and setData() replaces both copies.
 */
#include "app/services/ServicePayloads.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

namespace gs {

void ServicePayloads::init() {
    const auto stored = service<ToolsStorage>()->getStringNullable(QString::fromLatin1(StorageKeys::payload));
    if (!stored) return;
    // Only JSON errors are caught here; the damaged record itself stays in storage.
    try {
        m_payload = RootPayload::fromJson(parseJson(stored->toUtf8()));
    } catch (const JsonError& e) {
        // A damaged record counts as not paired; the next pairing overwrites it.
        logE(QStringLiteral("Stored payload is unreadable, treated as absent"), toQString(e.what()));
        m_payload.reset();
    }
}

void ServicePayloads::setData(const std::optional<RootPayload>& payload) {
    const QString json = payload ? QString::fromStdString(payload->toJson().dump()) : QStringLiteral("null");
    logI(QStringLiteral("Вызван ") + json);
    m_payload = payload;
    auto storage = service<ToolsStorage>();
    // An absent pairing removes the key instead of storing "null", so the next init() finds
    // nothing and returns early.
    if (payload)
        storage->putString(QString::fromLatin1(StorageKeys::payload), json);
    else
        storage->remove(QString::fromLatin1(StorageKeys::payload));
}

} // namespace gs
