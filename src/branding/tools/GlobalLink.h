#pragma once

#include <QString>

namespace gs {

// A relative link made absolute against `base` (one slash at the joint); "///" becomes "//".
QString useGlobalLinkIfNeed(QString link, const QString& base);

} // namespace gs
