#pragma once

#include "branding/models/ColorTheme.h"
#include "branding/models/DesignLanguages.h"

#include <QColor>

#include <vector>

namespace gs {

// The members of one design type, as a table shared by its optional record (every member may be absent)
// and its full record (every member set): JSON keys, record fields, defaults and the two presets.
template <typename Optional, typename Full> struct DesignTypeSchema {
    struct Style {
        const char* key;
        std::optional<TextStyle> Optional::*optional;
        TextStyle Full::*full;
        TextStyle value; // the same in the default and both presets
    };
    struct Color {
        const char* key;
        std::optional<QColor> Optional::*optional;
        QColor Full::*full;
        QRgb byDefault;
        QRgb light;
        QRgb dark;
    };

    std::vector<Style> styles;
    std::vector<Color> colors;

    // Styles, then "languages", then colours; present members only.
    Optional read(const Json& json) const {
        requireObject(json, "design type record");
        Optional record;
        for (const Style& s : styles) record.*s.optional = readMember<TextStyle>(json, s.key);
        record.languages = readMember<DesignLanguages>(json, "languages");
        for (const Color& c : colors) record.*c.optional = readMember<QColor>(json, c.key);
        return record;
    }

    Json write(const Optional& record) const {
        Json json = Json::object();
        for (const Style& s : styles) writeMember(json, s.key, record.*s.optional);
        writeMember(json, "languages", record.languages);
        for (const Color& c : colors) writeMember(json, c.key, record.*c.optional);
        return json;
    }

    void fillDefaults(Full& full) const {
        for (const Style& s : styles) full.*s.full = s.value;
        for (const Color& c : colors) full.*c.full = QColor::fromRgba(c.byDefault);
    }

    Optional preset(ColorTheme theme) const {
        Optional record;
        for (const Style& s : styles) record.*s.optional = s.value;
        for (const Color& c : colors)
            record.*c.optional = QColor::fromRgba(theme == ColorTheme::light ? c.light : c.dark);
        return record;
    }

    Full fromOptional(const Optional& record, const Full& fallback) const {
        Full full = fallback;
        for (const Style& s : styles) full.*s.full = (record.*s.optional).value_or(fallback.*s.full);
        for (const Color& c : colors) full.*c.full = (record.*c.optional).value_or(fallback.*c.full);
        full.languages = record.languages.value_or(DesignLanguages{});
        return full;
    }

    Optional toOptional(const Full& full) const {
        Optional record;
        for (const Style& s : styles) record.*s.optional = full.*s.full;
        for (const Color& c : colors) record.*c.optional = full.*c.full;
        record.languages = full.languages;
        return record;
    }

    // The record with the members of `overrides` (JSON of colour or font styles) laid over it;
    // keys this type does not know are dropped by reading the result back.
    Optional overlay(const Optional& record, const Json& overrides) const {
        Json json = write(record);
        for (const auto& [key, value] : overrides.items()) json[key] = value;
        return read(json);
    }
};

} // namespace gs
