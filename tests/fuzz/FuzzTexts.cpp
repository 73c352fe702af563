// Texts written by people elsewhere: promotion names with their markup, dish names, the translation file.
#include "FuzzInput.h"

#include "app/tools/ToolsRichText.h"
#include "support/translator/TranslatorService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(gs::fuzz::bytes(data, size));
    return gs::fuzz::readRefusing([&] {
        gs::ToolsRichText::prepareText(text);
        gs::ToolsRichText::prepareDishName(text);
        gs::TranslatorService::parse(text);
    });
}
