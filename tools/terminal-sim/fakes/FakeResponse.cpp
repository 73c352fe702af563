/*
 * Builds the three kinds of answer: JSON, plain text, and one that is held back.
 */
#include "terminal-sim/fakes/FakeResponse.h"

namespace gs::sim {

FakeResponse FakeResponse::json(int status, const Json& body, std::chrono::milliseconds delay) {
    return FakeResponse{status, QByteArray::fromStdString(body.dump()), "application/json", delay};
}

FakeResponse FakeResponse::text(int status, const QByteArray& body, std::chrono::milliseconds delay) {
    return FakeResponse{status, body, "text/plain; charset=utf-8", delay};
}

// Body and content type are both empty, which FakeServer's write() would send as a bare status
// after the 24 hours.
FakeResponse FakeResponse::never() { return FakeResponse{200, {}, {}, std::chrono::hours(24)}; }

} // namespace gs::sim
