#pragma once

#include "support/translator/TranslateRow.h"

#include <vector>

namespace gs {

// The rows of the translation file in file order; error lists unreadable lines (every line of the
// tab format reads as a header or a row, so it stays empty).
struct ReadTranslateFileResult {
    std::vector<TranslateRow> rows;
    QString error;
};

} // namespace gs
