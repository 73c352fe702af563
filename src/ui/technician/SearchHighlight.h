#pragma once

#include <QColor>
#include <QString>

namespace gs {

// `text` as rich text in `color`, every case-insensitive occurrence of `search` bold on red.
QString highlightSearchText(const QString& text, const QString& search, const QColor& color);

} // namespace gs
