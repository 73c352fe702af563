/*
 * Carries the two ends of an interval between JSON and memory as text, neither parsed nor
 * compared.
 */
#include "branding/models/TimeInterval.h"

namespace gs {

TimeInterval TimeInterval::fromJson(const Json& json) {
    requireObject(json, "time interval");
    TimeInterval interval;
    interval.from = textOr(json, "from", {});
    interval.to = textOr(json, "to", {});
    return interval;
}

Json TimeInterval::toJson() const { return Json{{"from", from}, {"to", to}}; }

} // namespace gs
