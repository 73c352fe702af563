// A queue message as the display receives it: the envelope, the context or configuration inside it,
// and the masked text the log would carry.
#include "FuzzInput.h"

#include "app/models/AppContext.h"
#include "app/models/RabbitMessage.h"
#include "platform/rest/CredentialMask.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = gs::fuzz::bytes(data, size);
    gs::CredentialMask::text(QString::fromUtf8(body));
    return gs::fuzz::readRefusing([&] {
        const gs::Json json = gs::parseJson(body);
        gs::RabbitMessage::fromJson(json);
        gs::AppContext::fromJson(json);
    });
}
