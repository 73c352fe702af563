#pragma once

#include "Gallery.h"

#include "terminal-sim/fakes/FakePictureServer.h"

namespace gs::gallery {

// Pictures of the home screen as the guest sees it, each name starting with `prefix`. Expects no
// context to be set when it starts (the first picture is the screen before any context).
QCoro::Task<bool> shootHome(Gallery& gallery, const QString& prefix, const sim::FakePictureServer& pictures);
// The promotion carousel: promotions with tags and marked names, four dishes, one dish, and the pill of
// many pages.
QCoro::Task<bool> shootPromo(Gallery& gallery, const QString& prefix, const sim::FakePictureServer& pictures);

} // namespace gs::gallery
