#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace gs {

// An exact decimal number: an arbitrary-precision integer divided by a power of ten.
// Kept without trailing zeros after the point, so equal numbers have equal members.
class Decimal {
public:
    using Integer = boost::multiprecision::cpp_int;

    Decimal() = default;

    template <std::integral T>
    requires(!std::same_as<T, bool>) explicit Decimal(T whole) : m_value(whole) {}

    // Plain decimal text with an optional sign, point and exponent ("-12.50", "1e+20");
    // none for anything else, for more than a hundred digits and for exponents beyond kMaxExponent.
    static std::optional<Decimal> parse(std::string_view text);

    // The exact value of the double's shortest round-trip text; throws std::invalid_argument
    // for infinities and NaN.
    static Decimal fromDouble(double value);

    // Large enough for every double; far larger ones would only serve to exhaust memory.
    static constexpr int kMaxExponent = 1000;

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator-() const;

    bool operator==(const Decimal& other) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const;

    Decimal floor() const;
    Decimal ceil() const;
    // Towards zero, to `places` decimals.
    Decimal truncated(int places) const;
    // To `places` decimals, halves away from zero.
    Decimal roundedHalfAwayFromZero(int places) const;

    bool isZero() const { return m_value.is_zero(); }
    bool isWhole() const { return m_scale == 0; }

    // Shortest exact text: no exponent, no trailing zeros after the point, no point for whole numbers.
    std::string toString() const;

private:
    enum class Rounding { Truncate, Floor, Ceil, HalfAwayFromZero };

    Decimal(Integer value, int scale);
    Decimal toPlaces(int places, Rounding rounding) const;
    static Integer pow10(int exponent);

    Integer m_value;
    int m_scale = 0;
};

} // namespace gs
