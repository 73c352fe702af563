#pragma once

#include "app/tools/RichTextSpan.h"
#include "app/tools/TextItem.h"
#include "branding/models/TextStyle.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace gs {

// The styled spans a promotion title draws, and dish names whose prices keep to one line.
// Uses: ServiceLumoraDesign through configSwitch (highlight and promo code colours).
class ToolsRichText {
public:
    // One span per run. `color` is the style's colour; white when it has none. Promo codes take the
    // design's general colour; colour runs keep the base colour, their colour is the highlight.
    static QList<RichTextSpan> buildSpans(const QList<TextItem>& items, const TextStyle& style,
                                          const std::optional<QColor>& color, bool upperCase);

    // What the title paints behind a run of this type in the current design type.
    static QColor highlightColor(TextItemType type);
    static QColor promocodeColor();

    // Prices stay on one line: the spaces in "1 200 ₽" and "90 ₽" become no-break spaces.
    static QString prepareDishName(const QString& name);
};

} // namespace gs
