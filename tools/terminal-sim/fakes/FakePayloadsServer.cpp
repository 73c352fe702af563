/*
 * Answers lookups of published payloads: the token is checked first, then the path is cut down to
 * a single code, which is decoded and looked up in the hash.
 */
#include "terminal-sim/fakes/FakePayloadsServer.h"

#include <QUrl>

namespace gs::sim {

FakeResponse FakePayloadsServer::answer(const FakeRequest& request) {
    if (m_auth && !m_auth->acceptsAuthorization(request.header("Authorization")))
        return FakeResponse::json(401, Json{{"detail", "Not authenticated"}});
    const QByteArray prefix = "/api/v1/payload/";
    const QByteArray segment = request.path.mid(prefix.size());
    // The slash test sees the still encoded segment, so a code containing %2F passes here and is
    // decoded for the lookup.
    if (request.method != "GET" || !request.path.startsWith(prefix) || segment.contains('/'))
        return FakeResponse::json(404, Json{{"detail", "Not found"}});
    const auto it = m_payloads.constFind(QUrl::fromPercentEncoding(segment));
    if (it == m_payloads.constEnd()) return FakeResponse::json(404, Json{{"detail", "Payload not found"}});
    return FakeResponse::json(200, *it);
}

} // namespace gs::sim
