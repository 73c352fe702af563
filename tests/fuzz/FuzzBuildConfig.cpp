// The packaged or downloaded build config.
#include "FuzzInput.h"

#include "branding/models/BuildConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return gs::fuzz::readRefusing([&] { gs::BuildConfig::fromJson(gs::parseJson(gs::fuzz::bytes(data, size))); });
}
