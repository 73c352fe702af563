#pragma once

#include "Gallery.h"

#include "support/time/ManualScheduler.h"
#include "terminal-sim/fakes/FakePictureServer.h"

namespace gs::gallery {

// Pictures of the home screen as the guest sees it, each name starting with `prefix` and ending with
// `suffix`. Expects no context to be set when it starts (the first picture is the screen before any
// context). `linkTime` runs the link watch's timer: the last picture shows an order under its mark
// for staff that the link to the terminal is down.
QCoro::Task<bool> shootHome(Gallery& gallery, const QString& prefix, const QString& suffix,
                            const sim::FakePictureServer& pictures, ManualScheduler& linkTime);
// The promotion carousel: promotions with tags and marked names, four dishes, one dish, and the pill of
// many pages.
QCoro::Task<bool> shootPromo(Gallery& gallery, const QString& prefix, const QString& suffix,
                             const sim::FakePictureServer& pictures);

} // namespace gs::gallery
