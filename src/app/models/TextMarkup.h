#pragma once

#include "app/tools/TextItem.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace gs {

// The inline markup of promotion names, read into runs: hidden sections, promo codes, colour tags.
class TextMarkup {
public:
    // One text run with every hidden section (first "!hide!" to last, across lines) taken out.
    static QList<TextItem> prepareText(const QString& text);

    // Split the text runs at the paired tags; runs that already have a kind are left alone.
    static void splitByPromocode(QList<TextItem>& items);
    static void splitByColors(QList<TextItem>& items);

private:
    static void splitByDoubleTag(QList<TextItem>& items, QStringView tag, TextItemType kind);
    static QList<TextItem> parseTextItems(const QString& text, QStringView tag, TextItemType kind);
};

} // namespace gs
