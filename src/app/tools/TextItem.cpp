/*
 * Builds a one-piece text form of a text item, inserting its characters unescaped.
 */
#include "app/tools/TextItem.h"

namespace gs {

QString TextItem::toString() const {
    return QStringLiteral("TextItem(text[") + m_text + QStringLiteral("] type[") + textItemTypeText(m_type) +
           QStringLiteral("] args[") + m_args + QStringLiteral("])");
}

} // namespace gs
