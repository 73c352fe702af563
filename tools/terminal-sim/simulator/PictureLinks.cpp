/*
 * Walks a JSON tree for text values that start with the picture prefix, and either collects the
 * names behind it or swaps each value for an address. Both public functions share one recursive
 * walk, which hands its visitor the value by reference so that it can be overwritten in place.
 */
#include "terminal-sim/simulator/PictureLinks.h"

namespace gs::sim {

namespace {

const std::string kPrefix = "picture:";

// Scenario files are parsed with the nesting limit, so this recursion stays shallow.
void forEachPictureLink(Json& json, const std::function<void(Json& link, const QString& name)>& visit) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        // The text "picture:latte" yields the name "latte"; the prefix further inside a text does
        // not count, and object keys are not looked at. The name is copied out before the visitor
        // runs, since the visitor may overwrite the string that `text` refers to.
        if (text.starts_with(kPrefix)) visit(json, QString::fromStdString(text.substr(kPrefix.size())));
        return;
    }
    if (json.is_structured())
        for (Json& member : json) forEachPictureLink(member, visit);
}

} // namespace

QStringList pictureNames(const Json& context) {
    QStringList names;
    // The shared walk needs a mutable tree, so a const context is copied first.
    Json copy = context;
    forEachPictureLink(copy, [&](Json&, const QString& name) { names << name; });
    return names;
}

Json withPictureUrls(Json context, const std::function<QString(const QString& name)>& url) {
    forEachPictureLink(context, [&](Json& link, const QString& name) { link = url(name).toStdString(); });
    return context;
}

} // namespace gs::sim
