/*
 * Listens to a reply's download progress and aborts it at the first report above the limit.
 */
#include "platform/ReplySizeLimit.h"

namespace gs {

ReplySizeLimit::ReplySizeLimit(QNetworkReply& reply, qint64 maxBytes) : m_maxBytes(maxBytes) {
    m_connection =
        QObject::connect(&reply, &QNetworkReply::downloadProgress, [this, &reply](qint64 received, qint64 announced) {
            // An unknown total is announced as -1 and passes.
            if (m_exceeded || (received <= m_maxBytes && announced <= m_maxBytes)) return;
            // Set before abort(), which reports the reply finished from inside the call.
            m_exceeded = true;
            reply.abort();
        });
}

ReplySizeLimit::~ReplySizeLimit() { QObject::disconnect(m_connection); }

QString ReplySizeLimit::message() const {
    return QStringLiteral("The answer is larger than ") + QString::number(m_maxBytes) +
           QStringLiteral(" bytes and was aborted.");
}

} // namespace gs
