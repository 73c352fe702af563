#pragma once

#include "support/json/Json.h"

namespace gs {

// Base of the JSON models: text form and equality by JSON text.
// Derived provides `Json toJson() const` and `static constexpr const char* kTypeName`.
template <typename Derived> struct JsonSerializableModel {
    QString toJsonString() const { return QString::fromStdString(static_cast<const Derived&>(*this).toJson().dump()); }
    QString toString() const { return QString::fromLatin1(Derived::kTypeName) + ": " + toJsonString(); }

    friend bool operator==(const Derived& a, const Derived& b) { return a.toJsonString() == b.toJsonString(); }
};

} // namespace gs
