#pragma once

#include <QString>

namespace gs {

// The application navigator's alert entry: services show alerts through it.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // debugMessage is technical detail for the debug view; it may be empty.
    virtual void showAlert(const QString& message, bool isError, const QString& debugMessage) = 0;
};

} // namespace gs
