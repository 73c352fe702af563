#pragma once

#include "app/api/ApiRequestCore.h"
#include "platform/rest/RequestBase.h"

namespace gs {

// The request every service sends its backend calls through.
template <typename T> class Request final : public RequestBase<T, ApiRequestCore> {
public:
    explicit Request(QCoro::Task<T> future, RequestOptions options = {})
        : RequestBase<T, ApiRequestCore>(std::move(future), options) {}
};

} // namespace gs
