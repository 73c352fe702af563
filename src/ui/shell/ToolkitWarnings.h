#pragma once

#include <QQmlError>

namespace gs {

// A picture that failed to load: the image item shows its error status, which the screens handle with a
// stand-in, and the toolkit also warns. Such a warning is a log line; every other warning is a fault.
bool isHandledPictureFailure(const QQmlError& warning);

// One warning line for a handled picture failure, an unhandled error for anything else.
void reportToolkitWarning(const QQmlError& warning);

} // namespace gs
