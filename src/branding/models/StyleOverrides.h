#pragma once

#include "branding/models/BrandingCodecs.h"

#include <map>
#include <vector>

namespace gs {

// Values by design-type key that replace the current design type's own (colours or text styles).
// Derived names its keys, which are also the order of writing; other keys are not read.
template <typename V, typename Derived> struct StyleOverrides {
    std::map<QString, V> values;

    std::optional<V> get(const QString& key) const {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<V>(it->second);
    }

    static Derived fromJson(const Json& json) {
        requireObject(json, Derived::kTypeName);
        Derived record;
        for (const char* key : Derived::keys())
            if (auto value = readMember<V>(json, key))
                record.values.emplace(QString::fromLatin1(key), std::move(*value));
        return record;
    }

    Json toJson() const {
        Json json = Json::object();
        for (const char* key : Derived::keys())
            if (auto value = get(QString::fromLatin1(key))) json[key] = JsonCodec<V>::write(*value);
        return json;
    }

    bool operator==(const StyleOverrides&) const = default;
};

} // namespace gs
