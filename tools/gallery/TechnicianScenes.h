#pragma once

#include "Gallery.h"

namespace gs::gallery {

// The settings-PIN and status dialogs, in the current design, each name starting with `prefix`.
QCoro::Task<bool> shootTechnicianDialogs(Gallery& gallery, const QString& prefix);
// The technician's screens, which keep one look whatever the design.
QCoro::Task<bool> shootTechnicianScreens(Gallery& gallery);

} // namespace gs::gallery
