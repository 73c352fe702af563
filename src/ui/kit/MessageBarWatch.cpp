/*
 * Passes the flushbar's changed signal on as its own and reads shown() straight from the flushbar,
 * so no copy can go stale.
 */
#include "ui/kit/MessageBarWatch.h"

#include "support/di/ServiceRegistry.h"
#include "support/ui/ToolsFlushbar.h"

namespace gs {

MessageBarWatch::MessageBarWatch(QObject* parent) : QObject(parent), m_flushbar(service<ToolsFlushbar>()) {
    connect(m_flushbar.get(), &ToolsFlushbar::changed, this, &MessageBarWatch::changed);
}

bool MessageBarWatch::shown() const { return m_flushbar->shown(); }

} // namespace gs
