#pragma once

#include <QString>

#include <stdexcept>

namespace gs {

// An error outcome that carried no error object.
class ApiUnknownError : public std::runtime_error {
public:
    explicit ApiUnknownError(const QString& message)
        : std::runtime_error((QStringLiteral("Unknown error: ") + message).toStdString()) {}
};

} // namespace gs
