#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <optional>

namespace gs {

// The answer to a GET whose body may not exceed a byte limit.
struct BoundedAnswer {
    std::optional<int> status; // none when no HTTP answer came
    QByteArray body;
    QString errorString; // the network's reason when there is no status
    bool tooLarge = false;
};

// GETs `request`; an answer announced or grown past `limit` bytes is aborted at once, so whatever the
// peer sends costs at most the limit.
QCoro::Task<BoundedAnswer> boundedGet(QNetworkAccessManager& network, QNetworkRequest request, qint64 limit);

} // namespace gs
