/*
 * Gives the design types their common conversions, which rest on the table behind Full::schema().
 * A record can go from JSON or a preset through style overrides to fromOptional, which yields the
 * full form.
 */
#pragma once

#include "branding/models/ColorStyles.h"
#include "branding/models/DesignTypeSchema.h"
#include "branding/models/FontStyles.h"
#include "support/json/JsonSerializableModel.h"

namespace gs {

// What every design type's optional record offers; Full::schema() holds the type's table.
template <typename Optional, typename Full> struct DesignTypeOptional : JsonSerializableModel<Optional> {
    static Optional fromJson(const Json& json) { return Full::schema().read(json); }
    Json toJson() const { return Full::schema().write(self()); }

    // Presets set styles and colours but leave languages absent.
    static Optional light() { return Full::schema().preset(ColorTheme::light); }
    static Optional dark() { return Full::schema().preset(ColorTheme::dark); }

    Optional copyWithFontStyle(const std::optional<FontStyles>& styles) const {
        // Overrides win over the record's own values and are passed as JSON, the form overlay
        // merges by key; without them the result is a plain copy.
        return styles ? Full::schema().overlay(self(), styles->toJson()) : self();
    }
    Optional copyWithColorStyle(const std::optional<ColorStyles>& styles) const {
        return styles ? Full::schema().overlay(self(), styles->toJson()) : self();
    }

private:
    // Valid only while each record passes itself as Optional; naming another type there would make
    // the cast undefined.
    const Optional& self() const { return static_cast<const Optional&>(*this); }
};

// What every design type's full record offers: defaults, building from an optional record, JSON.
template <typename Optional, typename Full> struct DesignTypeFull : JsonSerializableModel<Full> {
    // Languages come from the record alone: when absent there, the result has empty ones even if
    // the fallback has some.
    static Full fromOptional(const Optional& record, const Full& fallback) {
        return Full::schema().fromOptional(record, fallback);
    }
    Optional toOptional() const { return Full::schema().toOptional(static_cast<const Full&>(*this)); }
    Json toJson() const { return toOptional().toJson(); }
};

} // namespace gs
