#pragma once

#include <QMetaObject>
#include <QNetworkReply>

namespace gs {

// Aborts a reply once its body, announced or received, grows past a limit: Qt keeps a whole body in
// memory until it is read, so an endless or huge answer would otherwise take all of it.
class ReplySizeLimit {
public:
    ReplySizeLimit(QNetworkReply& reply, qint64 maxBytes);
    ~ReplySizeLimit();
    ReplySizeLimit(const ReplySizeLimit&) = delete;
    ReplySizeLimit& operator=(const ReplySizeLimit&) = delete;

    bool exceeded() const { return m_exceeded; }
    // "The answer is larger than N bytes and was aborted."
    QString message() const;

private:
    qint64 m_maxBytes;
    bool m_exceeded = false;
    QMetaObject::Connection m_connection;
};

} // namespace gs
