#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace gs {

// Why an SVG picture from outside must not be drawn, or nothing when it may: it must not reach for
// anything beyond its own bytes (links, style sheets, outside entities), must read as XML, and must
// not nest deeper than the drawing can follow.
std::optional<QString> svgRefusal(const QByteArray& svg);

} // namespace gs
