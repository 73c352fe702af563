#include "platform/BoundedGet.h"

#include "platform/LaterDeleter.h"
#include "platform/ReplySizeLimit.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>

#include <memory>

namespace gs {

QCoro::Task<BoundedAnswer> boundedGet(QNetworkAccessManager& network, QNetworkRequest request, qint64 limit) {
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(network.get(request));
    BoundedAnswer answer;
    const ReplySizeLimit sizeLimit(*reply, limit);
    co_await reply.get();
    answer.tooLarge = sizeLimit.exceeded();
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
