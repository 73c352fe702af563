#pragma once

#include "app/tools/TextItemType.h"
#include "branding/models/TextStyle.h"

#include <QColor>
#include <QString>

namespace gs {

// One styled piece of a promotion title. The title paints the highlight of `type` behind it.
struct RichTextSpan {
    QString text;
    TextItemType type = TextItemType::text;
    TextStyle style;
    QColor color;

    bool operator==(const RichTextSpan&) const = default;
};

} // namespace gs
