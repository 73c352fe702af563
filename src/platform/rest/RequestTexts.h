#pragma once

#include <QString>

namespace gs {

// The user-facing texts of the request pipeline; the application supplies them from its translations.
class RequestTexts {
public:
    virtual ~RequestTexts() = default;
    virtual QString errorConnection() const = 0;
    virtual QString errorUnknown() const = 0;
    virtual QString authErrorTitle() const = 0;
};

} // namespace gs
