#pragma once

#include "app/tools/TextItem.h"
#include "support/json/JsonSerializableModel.h"

#include <QList>
#include <QStringList>

namespace gs {

// A promotion shown in the carousel.
struct Promotion : JsonSerializableModel<Promotion> {
    static constexpr const char* kTypeName = "Promotion";
    QString name;
    QStringList tags;
    QString imageUrl;

    static Promotion fromJson(const Json& json);
    Json toJson() const;

    // The name as runs of text, promo codes and colour marks; maxLines 0 or less keeps every line.
    QList<TextItem> getNameTextItems(int maxLines) const;
};

} // namespace gs
