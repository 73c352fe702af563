#pragma once

#include "app/tools/TextItemType.h"

#include <QString>

#include <utility>

namespace gs {

// One run of a promotion name: its characters and what they are. A value; it never changes once made.
class TextItem {
public:
    TextItem(QString text, TextItemType type, QString args = {})
        : m_text(std::move(text)), m_type(type), m_args(std::move(args)) {}

    const QString& text() const { return m_text; }
    TextItemType type() const { return m_type; }
    // Carried for the markup's sake; nothing in the display fills it.
    const QString& args() const { return m_args; }

    // "TextItem(text[...] type[TextItemType....] args[...])".
    QString toString() const;

    bool operator==(const TextItem&) const = default;

private:
    QString m_text;
    TextItemType m_type;
    QString m_args;
};

} // namespace gs
