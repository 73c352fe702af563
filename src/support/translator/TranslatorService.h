#pragma once

#include "support/translator/ReadTranslateFileResult.h"

#include <QCoroTask>

namespace gs {

// Reads the packaged translation table "assets/translate.txt": tab-separated cells, header lines
// starting with "Ключ" naming the columns, "\n" written as backslash and n.
class TranslatorService {
public:
    static constexpr const char* kPath = "assets/translate.txt";

    // Throws when the file is missing or not UTF-8.
    QCoro::Task<ReadTranslateFileResult> readTranslate();

    static ReadTranslateFileResult parse(const QString& text);
};

} // namespace gs
