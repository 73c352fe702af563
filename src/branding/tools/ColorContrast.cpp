/*
 * Finds a colour that can be read on a given background. Contrast, computed from relative
 * luminance, decides which colours qualify; distance in CIELAB space then picks the qualifying
 * palette colour closest to the wanted one.
 */
#include "branding/tools/ColorContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace gs {

namespace {

// Turns an sRGB channel from 0 to 1 into linear light, which both luminance and Lab are computed
// from.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

std::array<double, 3> lab(const QColor& c) {
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    // The divisors scale x and z to the white point, so white comes out at about (100, 0, 0).
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

double distance(const QColor& a, const QColor& b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The order of the colours does not matter. Black and white give 1.05 / 0.05 = 21, equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, const QList<QColor>& palette, double minimum) {
    if (contrastRatio(wanted, background) >= minimum) return wanted;
    // `nearest` stays invalid until a colour reaches `minimum`. If none does, the strongest
    // contrast is returned, which is `wanted` itself for an empty palette.
    QColor nearest, strongest = wanted;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const QColor& colour : palette) {
        const double ratio = contrastRatio(colour, background);
        if (ratio > contrastRatio(strongest, background)) strongest = colour;
        if (ratio >= minimum && distance(colour, wanted) < nearestDistance) {
            nearest = colour;
            nearestDistance = distance(colour, wanted);
        }
    }
    return nearest.isValid() ? nearest : strongest;
}

} // namespace gs
