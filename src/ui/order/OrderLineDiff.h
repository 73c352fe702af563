#pragma once

#include "ui/order/OrderLine.h"

#include <QList>

namespace gs {

// One step that turns the rows on screen into the new ones; rows count in the list as it stands when
// the step is applied, so the steps apply in order.
struct OrderLineEdit {
    enum Kind { Change, Remove, Insert };
    Kind kind = Change;
    int row = 0;
    int count = 0;
    int from = 0; // Change and Insert: the first of the new rows they take

    bool operator==(const OrderLineEdit&) const = default;
};

// The steps from `before` to `after`: the longest common run of equal rows stays, a row that differs
// at the same place only in its amounts or spacing changes, and the rest is removed and inserted.
// Orders too far apart to compare cheaply are replaced in one removal and one insertion.
QList<OrderLineEdit> orderLineEdits(const QList<OrderLine>& before, const QList<OrderLine>& after);

} // namespace gs
