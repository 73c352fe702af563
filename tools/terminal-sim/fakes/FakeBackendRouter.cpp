/*
 * Picks the fake by path prefix and lets its respond() handle the request; a path that matches no
 * prefix gets a 404 here.
 */
#include "terminal-sim/fakes/FakeBackendRouter.h"

namespace gs::sim {

FakeResponse FakeBackendRouter::answer(const FakeRequest& request) {
    if (request.path.startsWith("/realms/")) return m_auth.respond(request);
    if (request.path.startsWith("/api/v1/payload/")) return m_payloads.respond(request);
    if (request.path.startsWith("/api/v1/terminals/")) return m_terminals.respond(request);
    return FakeResponse::json(404, Json{{"detail", "Not found"}});
}

} // namespace gs::sim
