#pragma once

#include "platform/HttpResponse.h"
#include "platform/rest/CredentialMask.h"

namespace gs {

// The response body read as the model T; a body that is not T fails with a JsonError naming the
// member (its value left out when it could be a credential).
template <typename T> T parseResponse(const HttpResponse& response) {
    try {
        if (const auto* json = std::get_if<Json>(&response.data)) return T::fromJson(*json);
        if (const auto* text = std::get_if<QString>(&response.data)) return T::fromJson(parseJson(text->toUtf8()));
        return T::fromJson(Json());
    } catch (const JsonError& e) {
        throw CredentialMask::jsonError(e);
    }
}

} // namespace gs
