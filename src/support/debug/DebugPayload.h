#pragma once

#include "support/json/Json.h"

#include <QMetaType>
#include <QString>

#include <vector>

namespace gs {

// One node of a payload tree: a simple `name: value`, or a list node whose children are the elements
// of an array or the members of an object.
struct DebugValue {
    QString name;
    QString value; // simple nodes only
    bool isList = false;
    std::vector<DebugValue> children;

    // Whether the name, the value or (for a list) a descendant contains the filter, ignoring case.
    bool containsText(const QString& filter) const;
    QString toFilteredText(const QString& filter) const;
};

// The values stored under one key.
struct DebugItem {
    QString key;
    std::vector<DebugValue> values;

    // Every value when the filter is empty or found in the key; otherwise those that contain it.
    std::vector<DebugValue> getFilteredValues(const QString& filter) const;
};

// A titled set of keyed values shown as a tree by the debug data screen.
class DebugPayload {
public:
    explicit DebugPayload(QString title = {}) : m_title(std::move(title)) {}

    // The value as a tree named after the key; a key put again is replaced where it stood.
    void put(const QString& key, const Json& value);
    const std::vector<DebugItem>& getItems() const { return m_items; }
    const QString& title() const { return m_title; }
    // The tree as text, keeping only what the filter selects (everything for an empty one).
    QString toFilteredText(const QString& filter) const;

private:
    QString m_title;
    std::vector<DebugItem> m_items;
};

} // namespace gs

Q_DECLARE_METATYPE(gs::DebugPayload)
