/*
 * Checks a posted event's path, key and JSON shape in turn, and stores it only when all three
 * pass.
 */
#include "terminal-sim/fakes/FakeErrorTrackingServer.h"

namespace gs::sim {

QString FakeErrorTrackingServer::dsn() const {
    return QStringLiteral("http://%1@127.0.0.1:%2/%3").arg(m_publicKey).arg(port()).arg(m_projectId);
}

FakeResponse FakeErrorTrackingServer::answer(const FakeRequest& request) {
    if (request.method != "POST" || request.path != "/api/" + m_projectId.toUtf8() + "/store/")
        return FakeResponse::json(404, Json{{"detail", "Not found"}});
    // Looks for the key anywhere in the header, so the other fields and their order don't matter.
    if (!request.header("X-Sentry-Auth").contains("sentry_key=" + m_publicKey.toUtf8()))
        return FakeResponse::json(403, Json{{"detail", "Invalid key"}});
    const Json event = request.json();
    if (!event.is_object()) return FakeResponse::json(400, Json{{"detail", "Invalid event"}});
    m_events.push_back(event);
    // An event without an "event_id" is accepted too and answered with an empty id.
    return FakeResponse::json(200, Json{{"id", event.value("event_id", "")}});
}

} // namespace gs::sim
