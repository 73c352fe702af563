#pragma once

namespace gs::test {

// Whether this Windows program runs under Wine (never true elsewhere), for the few tests that meet
// something Wine does not do.
bool runsUnderWine();

} // namespace gs::test
