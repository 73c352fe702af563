#pragma once

#include "Gallery.h"

namespace gs::gallery {

// Pictures of the kit, the alerts and the connect dialog, each name starting with `prefix`; the
// connect code "4242" must be known to the payloads service.
QCoro::Task<bool> shootKitAndDialogs(Gallery& gallery, const QString& prefix);

} // namespace gs::gallery
