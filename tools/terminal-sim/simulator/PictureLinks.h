#pragma once

#include "support/json/Json.h"

#include <QStringList>

#include <functional>

namespace gs::sim {

// A scenario names one of the simulator's pictures by a text "picture:NAME" anywhere in a context;
// the simulator sends it as the address its picture server serves that picture at.

// Every picture name the context uses, in order of appearance.
QStringList pictureNames(const Json& context);

// The context with each "picture:NAME" replaced by url(NAME).
Json withPictureUrls(Json context, const std::function<QString(const QString& name)>& url);

} // namespace gs::sim
