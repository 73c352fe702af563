#pragma once

#include <QColor>

namespace gs {

// Colours of the support library's notifications; start-up replaces the message colour.
struct AppSupport {
    static inline QColor color_flushbar_error = QColor(0xE7, 0x4C, 0x3C);
    static inline QColor color_flushbar_message = QColor(0x3C, 0xB6, 0x70);
};

} // namespace gs
