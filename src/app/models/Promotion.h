#pragma once

#include "support/json/JsonSerializableModel.h"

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
};

} // namespace gs
