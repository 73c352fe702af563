// A design config from the build config or the debug screen. What was read must read back the same
// after it is stored as text: the stored copy is read again at the next start.
#include "FuzzInput.h"

#include "branding/models/DesignConfig.h"

#include <cstdlib>

namespace {

std::string storedText(const gs::DesignConfig& config) { return config.toJson().dump(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return gs::fuzz::readRefusing([&] {
        const std::string stored = storedText(gs::DesignConfig::fromJson(gs::parseJson(gs::fuzz::bytes(data, size))));
        const std::string restored =
            storedText(gs::DesignConfig::fromJson(gs::parseJson(QByteArray::fromStdString(stored))));
        if (restored != stored) std::abort();
    });
}
