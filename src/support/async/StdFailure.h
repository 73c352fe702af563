#pragma once

#include "support/tools/ErrorDescription.h"

#include <exception>
#include <stdexcept>

namespace gs {

// Hands a caught failure to `use` as a standard exception; a thrown value of any other type
// arrives as a runtime_error carrying its text, so no failure goes unrecorded.
template <typename F> void withStdException(const std::exception_ptr& failure, F&& use) {
    if (const auto* error = errorAs<std::exception>(failure))
        use(*error);
    else
        use(std::runtime_error(errorText(failure).toStdString()));
}

} // namespace gs
