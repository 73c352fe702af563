// A design config from the build config or the debug screen. What was read must read back the same
// after it is written: the stored copy is read again at the next start.
#include "FuzzInput.h"

#include "branding/models/DesignConfig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return gs::fuzz::readRefusing([&] {
        const gs::DesignConfig first = gs::DesignConfig::fromJson(gs::parseJson(gs::fuzz::bytes(data, size)));
        const gs::Json written = first.toJson();
        if (gs::DesignConfig::fromJson(written).toJson() != written) std::abort();
    });
}
