#pragma once

#include "app/models/AppContext.h"

#include <QString>
#include <QStringList>

namespace gs {

// What the guest sees with `context`, in a word or two for a screenshot's file name: "idle" for the
// slideshow, "payment" and "paid" under the payment dialog, else whose panel shows ("guest" anonymous,
// "client" known) and "-order" once the order has positions. `greetingImages`: those still usable.
QString sceneName(const AppContext* context, const QStringList& greetingImages);

// "07-guest-order.png": the shot's number (two digits at least) and the scene's name.
QString screenshotFileName(int number, const QString& scene);

} // namespace gs
