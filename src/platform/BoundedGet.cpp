#include "platform/BoundedGet.h"

#include "platform/LaterDeleter.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>

#include <memory>

namespace gs {

QCoro::Task<BoundedAnswer> boundedGet(QNetworkAccessManager& network, QNetworkRequest request, qint64 limit) {
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(network.get(request));
    BoundedAnswer answer;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [reply = reply.get(), limit, &answer](qint64 received, qint64 announced) {
                         if (answer.tooLarge || (received <= limit && announced <= limit)) return;
                         answer.tooLarge = true;
                         reply->abort();
                     });
    co_await reply.get();
    if (answer.tooLarge) co_return answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        answer.status = status.toInt();
        answer.body = reply->readAll();
    } else {
        answer.errorString = reply->errorString();
    }
    co_return answer;
}

} // namespace gs
