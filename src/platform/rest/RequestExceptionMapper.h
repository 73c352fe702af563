#pragma once

#include "platform/rest/RequestException.h"

namespace gs {

// Turns an error response into a RequestException from its members "error", "detail" and
// "error_code". Throws JsonError when "error_code" is not a text.
class RequestExceptionMapper {
public:
    RequestException instanceException(const HttpResponse& response) const;
};

} // namespace gs
