#pragma once

#include <QString>

#include <vector>

namespace gs {

// The EAN-2 and EAN-5 add-on symbols, which the barcode library cannot write: start guard 1011, then
// each digit in its odd (L) or even (G) parity pattern with 01 between digits. The parities encode
// the value modulo 4 (EAN-2) or the weighted checksum (EAN-5). true is a bar module.
// Throws std::invalid_argument unless `digits` is exactly 2 (or 5) decimal digits.
std::vector<bool> encodeEan2(const QString& digits);
std::vector<bool> encodeEan5(const QString& digits);

} // namespace gs
