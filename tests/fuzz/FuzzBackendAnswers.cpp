// The backends' answers: pairing payloads, tokens, registration and subscription.
#include "FuzzInput.h"

#include "app/api/models/AuthData.h"
#include "app/api/models/ConnectModels.h"
#include "app/api/models/TaskModels.h"
#include "app/models/PayloadModels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Text that does not parse ends here as a refusal, before a model is tried.
    return gs::fuzz::readRefusing([&] {
        const gs::Json json = gs::parseJson(gs::fuzz::bytes(data, size));
        // Each reader gets the same parsed value inside its own readRefusing, so an exception from
        // RootPayload does not keep PayloadData and the others from running on that input.
        const auto each = [&](auto read) { gs::fuzz::readRefusing([&] { read(json); }); };
        each([](const gs::Json& j) { gs::RootPayload::fromJson(j); });
        each([](const gs::Json& j) { gs::PayloadData::fromJson(j); });
        each([](const gs::Json& j) { gs::AuthData::fromJson(j); });
        each([](const gs::Json& j) { gs::ConnectResponse::fromJson(j); });
        each([](const gs::Json& j) { gs::TaskResponse::fromJson(j); });
    });
}
