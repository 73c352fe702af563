#pragma once

#include "app/tools/RichTextSpan.h"
#include "app/tools/TextItem.h"
#include "branding/models/TextStyle.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace gs {

// The inline markup of promotion and dish names, and the styled spans a title draws.
// Uses: ServiceLumoraDesign through configSwitch (highlight and promo code colours).
class ToolsRichText {
public:
    // One text run with every hidden section (first "!hide!" to last, across lines) taken out.
    static QList<TextItem> prepareText(const QString& text);

    // Split the text runs at the paired tags; runs that already have a kind are left alone.
    static void splitByPromocode(QList<TextItem>& items);
    static void splitByColors(QList<TextItem>& items);

    // One span per run. `color` is the style's colour; white when it has none. Promo codes take the
    // design's general colour; colour runs keep the base colour, their colour is the highlight.
    static QList<RichTextSpan> buildSpans(const QList<TextItem>& items, const TextStyle& style,
                                          const std::optional<QColor>& color, bool upperCase);

    // What the title paints behind a run of this type in the current design type.
    static QColor highlightColor(TextItemType type);
    static QColor promocodeColor();

    // Prices stay on one line: the spaces in "1 200 ₽" and "90 ₽" become no-break spaces.
    static QString prepareDishName(const QString& name);

private:
    static void splitByDoubleTag(QList<TextItem>& items, QStringView tag, TextItemType kind);
    static QList<TextItem> parseTextItems(const QString& text, QStringView tag, TextItemType kind);
};

} // namespace gs
