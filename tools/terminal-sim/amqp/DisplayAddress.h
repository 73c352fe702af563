#pragma once

#include "config/ConfigProduct.h"

#include <QString>

namespace gs::sim {

// A display as the terminal addresses it: its terminal id and component key, which name its queue.
struct DisplayAddress {
    QString terminalId;
    QString componentKey = ConfigProduct().componentKey();

    QString queueName() const { return terminalId + QLatin1Char('-') + componentKey; }
};

} // namespace gs::sim
