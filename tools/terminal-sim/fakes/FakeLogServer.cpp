/*
 * Checks path, method, credentials, organisation header and body in that order, and only a push
 * that passes them all gets the answer chosen by the current mode.
 */
#include "terminal-sim/fakes/FakeLogServer.h"

namespace gs::sim {

// Parsed afresh from the recorded requests on each call. Only the path is compared, so pushes that
// were refused are included.
std::vector<Json> FakeLogServer::pushes() const {
    std::vector<Json> bodies;
    for (const FakeRequest& request : requests())
        if (request.path == kPushPath) bodies.push_back(request.json());
    return bodies;
}

FakeResponse FakeLogServer::answer(const FakeRequest& request) {
    if (request.path != kPushPath) return FakeResponse::text(404, "404 page not found\n");
    if (request.method != "POST") return FakeResponse::text(405, "method not allowed\n");
    // Basic authentication sends "user:password" in Base64, and the whole header value must match
    // exactly.
    const QByteArray credential = "Basic " + (m_user + QLatin1Char(':') + m_password).toUtf8().toBase64();
    if (request.header("Authorization") != credential) return FakeResponse::text(401, "unauthorized\n");
    if (request.header("X-Scope-OrgID").isEmpty()) return FakeResponse::text(401, "no org id\n");
    const Json body = request.json();
    if (!body.is_object() || !body.contains("streams"))
        return FakeResponse::text(400, "error at decoding push request: expected streams\n");

    switch (m_mode) {
    case Mode::accept: return FakeResponse{204, {}, {}};
    case Mode::tooFarBehind:
        return FakeResponse::text(
            400, "entry for stream '{guest_id=\"?\"}' has timestamp too old, reason: 'entry too far behind, "
                 "oldest acceptable timestamp is: " +
                     m_oldestAcceptable.toUtf8() + "'\ntotal ignored: 1 out of 1\n");
    case Mode::fail: return FakeResponse::text(500, "rpc error: code = Unavailable desc = ingester down\n");
    // Leaves the client waiting, so its own timeout has to end the request.
    case Mode::silent: return FakeResponse::never();
    }
    return FakeResponse::text(500, "unknown mode\n");
}

} // namespace gs::sim
