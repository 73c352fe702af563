#pragma once

#include "ui/promo/PromoRules.h"

#include <QUrl>

namespace gs::promo {

// Where QML loads a designed picture from; the build config decides whether the development host serves it.
// Uses ServiceLumoraBuildConfig.
QString developmentUrl();
QUrl sourceOf(const DesignedPicture& picture);

} // namespace gs::promo
