/*
 * Builds the bars of the two add-on codes by hand. The text is first checked and split into
 * digits, a value computed from the digits picks a parity string, and that string then picks the
 * pattern table for each digit.
 */
#include "ui/barcode/EanAddOn.h"

#include <array>
#include <stdexcept>

namespace gs {

namespace {

// Seven modules per digit, most significant first.
constexpr std::array<unsigned, 10> kOddParity{0x0D, 0x19, 0x13, 0x3D, 0x23, 0x31, 0x2F, 0x3B, 0x37, 0x0B};
constexpr std::array<unsigned, 10> kEvenParity{0x27, 0x33, 0x1B, 0x21, 0x1D, 0x39, 0x05, 0x11, 0x09, 0x17};
// EAN-5 parities by checksum, one letter per digit (G even, L odd).
constexpr std::array<const char*, 10> kEan5Parities{"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                    "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};
constexpr std::array<const char*, 4> kEan2Parities{"LL", "LG", "GL", "GG"};

// The range check also keeps each digit a valid index into the ten-entry pattern tables.
std::vector<int> digitsOf(const QString& text, int count) {
    if (text.size() != count) throw std::invalid_argument("EAN add-on needs " + std::to_string(count) + " digits");
    std::vector<int> digits;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) throw std::invalid_argument("EAN add-on takes digits only");
        digits.push_back(c.unicode() - '0');
    }
    return digits;
}

void append(std::vector<bool>& modules, unsigned pattern, int width) {
    for (int bit = width - 1; bit >= 0; --bit) modules.push_back((pattern >> bit) & 1U);
}

// `parities` needs one letter per digit. Two digits give 4 + 7 + 2 + 7 = 20 modules, five give 47.
std::vector<bool> encode(const std::vector<int>& digits, const char* parities) {
    std::vector<bool> modules;
    append(modules, 0b1011, 4);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) append(modules, 0b01, 2);
        const auto& table = parities[i] == 'G' ? kEvenParity : kOddParity;
        append(modules, table[digits[i]], 7);
    }
    return modules;
}

} // namespace

std::vector<bool> encodeEan2(const QString& text) {
    const std::vector<int> d = digitsOf(text, 2);
    // For "53", 53 % 4 is 1, so the parities are LG.
    return encode(d, kEan2Parities[(d[0] * 10 + d[1]) % 4]);
}

std::vector<bool> encodeEan5(const QString& text) {
    const std::vector<int> d = digitsOf(text, 5);
    // For "52495": 3 * (5 + 4 + 5) + 9 * (2 + 9) = 141, so the checksum is 1 and the parities are
    // GLGLL.
    const int checksum = (3 * (d[0] + d[2] + d[4]) + 9 * (d[1] + d[3])) % 10;
    return encode(d, kEan5Parities[checksum]);
}

} // namespace gs
