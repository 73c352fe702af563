#pragma once

#include "support/json/Json.h"
#include "terminal-sim/amqp/DisplayAddress.h"

#include <QDateTime>

#include <optional>

namespace gs::sim {

// The envelopes a terminal puts on a display's queue.

// A task "gs_update_context" carrying the terminal's application context. createdAt is written as
// ISO 8601 text (with "Z" or an offset unless it is a local time) and left out when absent.
Json contextEnvelope(const DisplayAddress& display, const Json& context, const std::optional<QDateTime>& createdAt);

// A new terminal configuration for the display.
Json configEnvelope(const DisplayAddress& display, const Json& configData);

} // namespace gs::sim
