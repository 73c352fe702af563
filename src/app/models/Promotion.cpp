#include "app/models/Promotion.h"

#include "app/tools/ToolsRichText.h"
#include "support/json/JsonFields.h"

namespace gs {

namespace {

void removeLeadingWhiteSpace(QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace()) ++start;
    text.remove(0, start);
}

// A name that opens with a promo code and a space continues on the next line. Like a greedy pattern, the
// break follows the last "!code! " of the first line, so two codes that open the name stay on it together.
void breakAfterLeadingPromocode(QString& text) {
    const QString open = QStringLiteral("!code!");
    const QString close = QStringLiteral("!code! ");
    if (!text.startsWith(open)) return;
    qsizetype lineEnd = text.indexOf(QChar(u'\n'));
    if (lineEnd < 0) lineEnd = text.size();
    const qsizetype lastStart = lineEnd - close.size();
    if (lastStart < open.size()) return;
    const qsizetype at = text.lastIndexOf(close, lastStart);
    if (at < open.size()) return;
    text.insert(at + close.size(), QChar(u'\n'));
}

void keepFirstLines(QString& text, int maxLines) {
    qsizetype at = -1;
    for (int line = 0; line < maxLines; ++line) {
        at = text.indexOf(QChar(u'\n'), at + 1);
        if (at < 0) return;
    }
    text.truncate(at);
}

} // namespace

Promotion Promotion::fromJson(const Json& json) {
    Promotion p;
    p.name = textOr(json, "name", {});
    p.tags = textList(json, "tags");
    p.imageUrl = textOr(json, "imageUrl", {});
    return p;
}

Json Promotion::toJson() const { return Json{{"name", name}, {"tags", tags}, {"imageUrl", imageUrl}}; }

QList<TextItem> Promotion::getNameTextItems(int maxLines) const {
    QString text = name;
    text.remove(QStringLiteral("!code!!code!"));
    removeLeadingWhiteSpace(text);
    // Names carry their line breaks as backslash + n or as "/n".
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("/n"), QStringLiteral("\n"));
    breakAfterLeadingPromocode(text);
    if (maxLines > 0) keepFirstLines(text, maxLines);

    QList<TextItem> items = ToolsRichText::prepareText(text);
    ToolsRichText::splitByPromocode(items);
    ToolsRichText::splitByColors(items);
    return items;
}

} // namespace gs
