#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace gs {

// One key of the translation file with its text per column (language code), in column order.
struct TranslateRow {
    QString key;
    std::vector<std::pair<QString, QString>> texts;

    bool operator==(const TranslateRow&) const = default;
};

} // namespace gs
