// A received body as a log line shows it, and integers too long for 64 bits as the decimal and number
// readers take them. A log line stays short whatever the body, and never depends on a credential.
#include "FuzzInput.h"

#include "support/json/CredentialMembers.h"
#include "support/json/JsonLogText.h"
#include "support/tools/DecimalConverter.h"
#include "support/tools/LooseValues.h"

#include <cstdlib>
#include <optional>

namespace {

void readNumber(const gs::Json& value) {
    gs::numberFromJson(value);
    gs::fuzz::readRefusing([&] { gs::DecimalConverter::fromJson(value); });
}

void checkLogText(const gs::Json& value) {
    gs::Json masked = value;
    gs::maskCredentialMembers(masked);
    for (const size_t limit : {size_t{0}, size_t{1}, size_t{121}, size_t{4097}}) {
        const std::string text = gs::jsonLogText(value, limit);
        if (text.size() > limit || text != gs::jsonLogText(masked, limit)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = gs::fuzz::bytes(data, size);
    std::optional<gs::Json> parsed;
    gs::fuzz::readRefusing([&] { parsed = gs::parseJson(body); });
    // The head of the body, masked, and a note of its full size.
    if (gs::bodyLogText(body, parsed ? &*parsed : nullptr).size() > 3 * gs::kLoggedBodyBytes) std::abort();
    if (!parsed) return 0;
    checkLogText(*parsed);
    readNumber(*parsed);
    if (parsed->is_structured())
        for (const gs::Json& member : *parsed) readNumber(member);
    return 0;
}
