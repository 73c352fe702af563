/*
 * Implements exact decimal arithmetic on an integer and a scale, the number of digits after the
 * point: 12.5 is 125 with scale 1. Results of addition and rounding pass through the private
 * constructor, which strips trailing zeros, while parse reaches the same normal form on the text.
 * The defaulted equality relies on that form, since it compares members. Subtraction goes through
 * addition, and the four rounding methods share toPlaces.
 */
#include "support/tools/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace gs {

namespace {

constexpr int kChunkDigits = 18; // the most decimal digits that always fit in 64 bits

// Entry n holds 10 to the power n. The last multiplication yields 10^19, which still fits in 64
// unsigned bits.
constexpr std::array<std::uint64_t, kChunkDigits + 1> kSmallPowers = [] {
    std::array<std::uint64_t, kChunkDigits + 1> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// No amount has a hundred digits; the big-integer work on longer ones grows with the square of
// their length (a million digits took seconds), so they are malformed.
constexpr size_t kMaxDigits = 100;

} // namespace

// Restores the normal form: 1250 with scale 2 becomes 125 with scale 1. Zeros of whole numbers
// stay, because the scale never drops below 0.
Decimal::Decimal(Integer value, int scale) : m_value(std::move(value)), m_scale(scale) {
    while (m_scale > 0 && m_value % 10 == 0) {
        m_value /= 10;
        --m_scale;
    }
    if (m_value.is_zero()) m_scale = 0;
}

// The exponent must not be negative, as small ones index the table directly.
Decimal::Integer Decimal::pow10(int exponent) {
    if (exponent <= kChunkDigits) return Integer(kSmallPowers[exponent]);
    return boost::multiprecision::pow(Integer(10), static_cast<unsigned>(exponent));
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const size_t n = text.size();
    size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const size_t intBegin = i;
    while (i < n && isDigit(text[i])) ++i;
    const size_t intLength = i - intBegin;
    size_t fracBegin = i;
    size_t fracLength = 0;
    if (i < n && text[i] == '.') {
        fracBegin = ++i;
        while (i < n && isDigit(text[i])) ++i;
        fracLength = i - fracBegin;
    }
    // "5." and ".5" pass, while a lone point or sign has no digits and fails.
    if (intLength + fracLength == 0 || intLength + fracLength > kMaxDigits) return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        const size_t exponentBegin = i;
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Checked after each digit, so a long exponent cannot overflow the counter.
            if (exponent > kMaxExponent) return std::nullopt;
        }
        if (i == exponentBegin) return std::nullopt;
        if (exponentNegative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    // Both parts' digits form one integer; trailing zeros after the point are dropped as text,
    // which spares the big-integer divisions of normalising.
    const auto digitAt = [&](size_t k) { return k < intLength ? text[intBegin + k] : text[fracBegin + k - intLength]; };
    size_t count = intLength + fracLength;
    // The exponent shifts the point: "12.50e1" has digits 1250 and scale 2 - 1 = 1, and dropping
    // one zero leaves 125 with scale 0.
    long long scale = static_cast<long long>(fracLength) - exponent;
    while (scale > 0 && count > 0 && digitAt(count - 1) == '0') {
        --count;
        --scale;
    }

    Decimal result;
    // Gathers up to 18 digits in a machine word before touching the big integer. Twenty digits
    // take two rounds: the first 18 are stored, then multiplied by 100 before the last two are
    // added.
    for (size_t k = 0; k < count;) {
        const size_t chunkEnd = std::min(count, k + kChunkDigits);
        const size_t chunkLength = chunkEnd - k;
        std::uint64_t chunk = 0;
        for (; k < chunkEnd; ++k) chunk = chunk * 10 + static_cast<std::uint64_t>(digitAt(k) - '0');
        if (result.m_value.is_zero()) {
            result.m_value = chunk;
        } else {
            result.m_value *= kSmallPowers[chunkLength];
            result.m_value += chunk;
        }
    }
    // A negative scale means missing zeros: "1e20" is 1 with scale -20, and becomes 1 * 10^20 with
    // scale 0.
    if (scale < 0) {
        result.m_value *= pow10(static_cast<int>(-scale));
        scale = 0;
    }
    // "-0" and "0e-5" both end as plain zero, without sign or leftover scale.
    if (result.m_value.is_zero()) return Decimal();
    if (negative) result.m_value = -result.m_value;
    result.m_scale = static_cast<int>(scale);
    return result;
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("not a finite number");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The shortest text of a finite double stays well within the digit and exponent limits, so
    // parse returns a value here.
    return *parse(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

Decimal Decimal::operator+(const Decimal& other) const {
    if (m_scale == other.m_scale) return Decimal(m_value + other.m_value, m_scale);
    // The side with fewer decimals is scaled up: 1.5 + 0.25 becomes 150 + 25 with scale 2, or
    // 1.75.
    if (m_scale > other.m_scale) return Decimal(m_value + other.m_value * pow10(m_scale - other.m_scale), m_scale);
    return Decimal(m_value * pow10(other.m_scale - m_scale) + other.m_value, other.m_scale);
}

Decimal Decimal::operator-(const Decimal& other) const { return *this + (-other); }

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.m_value = -negated.m_value;
    return negated;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    int order = 0;
    // Integers can be compared only at equal scales, so the coarser side is scaled up first, as in
    // addition.
    if (m_scale == other.m_scale)
        order = m_value.compare(other.m_value);
    else if (m_scale > other.m_scale)
        order = m_value.compare(Integer(other.m_value * pow10(m_scale - other.m_scale)));
    else
        order = Integer(m_value * pow10(other.m_scale - m_scale)).compare(other.m_value);
    return order <=> 0;
}

Decimal Decimal::floor() const { return toPlaces(0, Rounding::Floor); }

Decimal Decimal::ceil() const { return toPlaces(0, Rounding::Ceil); }

Decimal Decimal::truncated(int places) const { return toPlaces(places, Rounding::Truncate); }

Decimal Decimal::roundedHalfAwayFromZero(int places) const { return toPlaces(places, Rounding::HalfAwayFromZero); }

Decimal Decimal::toPlaces(int places, Rounding rounding) const {
    if (m_scale <= places) return *this;
    const Integer divisor = pow10(m_scale - places);
    Integer quotient;
    Integer remainder; // takes the dividend's sign
    // Division truncates towards zero, so the other modes only adjust the quotient by one. For
    // -2.5 at 0 places, -25 / 10 gives -2 remainder -5: Floor makes it -3, Ceil keeps -2.
    boost::multiprecision::divide_qr(m_value, divisor, quotient, remainder);
    const int remainderSign = remainder.sign();
    switch (rounding) {
    case Rounding::Truncate: break;
    case Rounding::Floor:
        if (remainderSign < 0) --quotient;
        break;
    case Rounding::Ceil:
        if (remainderSign > 0) ++quotient;
        break;
    case Rounding::HalfAwayFromZero:
        // Multiplying by the sign makes the doubled remainder positive: for -2.5 it is 10, which
        // reaches the divisor 10, so the result is -3.
        if (Integer(remainder * 2 * remainderSign) >= divisor) quotient += remainderSign;
        break;
    }
    return Decimal(std::move(quotient), places);
}

std::string Decimal::toString() const {
    const bool negative = m_value.sign() < 0;
    std::string text = (negative ? Integer(-m_value) : m_value).str();
    if (m_scale > 0) {
        const size_t scale = static_cast<size_t>(m_scale);
        // Pads so that a digit stands before the point: 5 with scale 3 becomes "0005", then
        // "0.005". The sign is added last to stay in front of the zeros.
        if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
        text.insert(text.size() - scale, 1, '.');
    }
    if (negative) text.insert(0, 1, '-');
    return text;
}

} // namespace gs
