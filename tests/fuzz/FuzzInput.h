#pragma once

#include "support/json/Json.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace gs::fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Runs `read` on the input; a reader may refuse its input with an exception, never otherwise fail.
template <typename Read> int readRefusing(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
    return 0;
}

} // namespace gs::fuzz
