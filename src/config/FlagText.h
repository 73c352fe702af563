#pragma once

#include <QString>

#include <optional>

namespace gs {

// A yes/no text: true/1/yes/on or false/0/no/off, in any case; else none.
std::optional<bool> flagFromText(const QString& text);

} // namespace gs
