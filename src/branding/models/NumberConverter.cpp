/*
 * Hands design numbers to numberFromJson, whose empty result means no number could be read.
 */
#include "branding/models/NumberConverter.h"

#include "support/tools/LooseValues.h"

namespace gs {

std::optional<double> NumberConverter::fromJson(const Json& value) { return numberFromJson(value); }

} // namespace gs
