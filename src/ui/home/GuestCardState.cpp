/*
 * Asks the home rules for both colours on each read, caching neither.
 */
#include "ui/home/GuestCardState.h"

#include "ui/home/HomeRules.h"

namespace gs {

QColor GuestCardState::cardColor() const { return home::guestCardColor(); }
QColor GuestCardState::textColor() const { return home::guestTextColor(); }

} // namespace gs
