#pragma once

#include <QObject>

namespace gs {

// Deletes a network reply on the next turn of the event loop: a reply reports itself finished from
// inside its own calls (an abort does), and may not be deleted while those are still running.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace gs
