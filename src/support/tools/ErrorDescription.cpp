/*
 * Describes a caught exception by message or by type name. An exception_ptr cannot be inspected
 * directly, so both pointer versions rethrow it and sort it out in the handlers; a null pointer is
 * answered first, because it must not be rethrown.
 */
#include "support/tools/ErrorDescription.h"

#include <typeinfo>

#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace gs {

namespace {

QString readableName(const std::type_info& type) {
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free once copied.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        const QString name = QString::fromLatin1(demangled);
        std::free(demangled);
        return name;
    }
    std::free(demangled);
#endif
    return QString::fromLatin1(type.name());
}

} // namespace

QString errorText(const std::exception_ptr& error) {
    if (!error) return QStringLiteral("null");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

QString errorTypeName(const std::exception_ptr& error) {
    if (!error) return QStringLiteral("null");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Applied to a reference of a polymorphic class, typeid gives the thrown type, not
        // std::exception.
        return readableName(typeid(e));
    } catch (...) {
        return QStringLiteral("unknown");
    }
}

} // namespace gs
