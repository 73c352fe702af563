#pragma once

#include <QString>

namespace gs {

// A promotion's picture could not be shown: one error line (`what` names who failed: the card or the
// loader fetching ahead), and the first time for this URL the promotion is dropped for the rest of the run.
// Uses ServiceAppContext.
void promotionPictureFailed(const QString& what, const QString& url);

} // namespace gs
