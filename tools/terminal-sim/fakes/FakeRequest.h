#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

namespace gs::sim {

using Json = nlohmann::ordered_json;

// One request as a fake service received it, percent-encoding of path and query kept.
struct FakeRequest {
    QByteArray method;
    QByteArray path;
    QByteArray query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
    // The body as JSON; null when it is not JSON.
    Json json() const;
    // The body as form fields.
    QUrlQuery form() const;
};

} // namespace gs::sim
