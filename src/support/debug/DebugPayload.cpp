/*
 * Turns JSON values into trees of named nodes, stored as one item per key, and prints the parts
 * that match a filter. put() parses and stores; toFilteredText() asks each item for its matching
 * values and lets those print themselves. Matching ignores case, and an empty filter matches
 * everything.
 */
#include "support/debug/DebugPayload.h"

#include <algorithm>

namespace gs {

namespace {

bool contains(const QString& text, const QString& filter) { return text.contains(filter, Qt::CaseInsensitive); }

// Strings are taken without the quotes and escapes that dump() would add.
QString textForm(const Json& value) {
    if (value.is_string()) return toQString(value.get<std::string>());
    return toQString(value.dump());
}

// Recurses into arrays and objects, putting the element count into the name. "ids" with [7, 8]
// becomes "ids  [ 2 ]" with children "ids_1" and "ids_2"; an object's children carry their own
// keys.
DebugValue parseValue(const QString& name, const Json& value) {
    DebugValue node;
    if (value.is_array()) {
        node.isList = true;
        node.name = name + QStringLiteral("  [ ") + QString::number(value.size()) + QStringLiteral(" ]");
        int position = 1;
        for (const Json& element : value)
            node.children.push_back(parseValue(name + QLatin1Char('_') + QString::number(position++), element));
        return node;
    }
    if (value.is_object()) {
        node.isList = true;
        node.name = name + QStringLiteral("  { ") + QString::number(value.size()) + QStringLiteral(" }");
        for (const auto& [key, member] : value.items()) node.children.push_back(parseValue(toQString(key), member));
        return node;
    }
    node.name = name;
    node.value = textForm(value);
    return node;
}

} // namespace

bool DebugValue::containsText(const QString& filter) const {
    // A match on a list's name is enough without looking at its children. That name includes the
    // count, so "2" finds "ids  [ 2 ]".
    if (filter.isEmpty() || contains(name, filter)) return true;
    if (!isList) return contains(value, filter);
    return std::any_of(children.begin(), children.end(), [&](const DebugValue& c) { return c.containsText(filter); });
}

QString DebugValue::toFilteredText(const QString& filter) const {
    if (!isList) return containsText(filter) ? name + QStringLiteral(": ") + value : QString();
    if (children.empty()) return {};
    QString text = name + QLatin1Char(':');
    for (const DebugValue& child : children) text += QLatin1Char('\n') + child.toFilteredText(filter);
    return text;
}

std::vector<DebugValue> DebugItem::getFilteredValues(const QString& filter) const {
    // A match on the key keeps all values, whether or not they match themselves.
    if (filter.isEmpty() || contains(key, filter)) return values;
    std::vector<DebugValue> found;
    std::copy_if(values.begin(), values.end(), std::back_inserter(found),
                 [&](const DebugValue& v) { return v.containsText(filter); });
    return found;
}

void DebugPayload::put(const QString& key, const Json& value) {
    DebugValue parsed = parseValue(key, value);
    // The top node of an array or object is dropped and its children become the item's values; a
    // plain value becomes a list of one. An empty array therefore stores no values and prints
    // nothing.
    DebugItem item{key, parsed.isList ? std::move(parsed.children) : std::vector<DebugValue>{std::move(parsed)}};
    const auto existing =
        std::find_if(m_items.begin(), m_items.end(), [&](const DebugItem& i) { return i.key == key; });
    // A repeated key replaces the item in place, so the order of first insertion is kept.
    if (existing != m_items.end())
        *existing = std::move(item);
    else
        m_items.push_back(std::move(item));
}

QString DebugPayload::toFilteredText(const QString& filter) const {
    QString text;
    for (const DebugItem& item : m_items) {
        const auto values = item.getFilteredValues(filter);
        if (values.empty()) continue;
        // The title is repeated for each item that has values. With title "Req" and 5 under "n",
        // an empty filter gives a line "Req:" followed by "n: 5".
        text += QLatin1Char('\n') + m_title + QLatin1Char(':');
        for (const DebugValue& value : values) text += QLatin1Char('\n') + value.toFilteredText(filter);
    }
    return text;
}

} // namespace gs
