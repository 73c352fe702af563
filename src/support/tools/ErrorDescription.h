#pragma once

#include <QString>

#include <exception>

namespace gs {

// The text form of a caught error: what() for standard exceptions.
QString errorText(const std::exception_ptr& error);
QString errorText(const std::exception& error);

// The dynamic type name of a caught error, readable ("gs::HttpError").
QString errorTypeName(const std::exception_ptr& error);

// The caught error as E, or null when it is of another type. Valid while `error` is held.
template <typename E> const E* errorAs(const std::exception_ptr& error) {
    if (!error) return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E& e) {
        return &e;
    } catch (...) {
        return nullptr;
    }
}

} // namespace gs
