#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <atomic>

namespace gs {

// One picture's bytes on their way. The image response that wants them makes it in its own thread and
// hands it to PictureDownloads, which runs it in theirs; `done` reaches the response through its own
// event loop, and stops reaching it once the response is gone.
class PictureDownload : public QObject {
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit PictureDownload(QUrl url, Headers headers = {})
        : m_url(std::move(url)), m_headers(std::move(headers)), m_id(++s_lastId) {}

    const QUrl& url() const { return m_url; }
    const Headers& headers() const { return m_headers; }
    // Names the download when its asker withdraws; never reused.
    quint64 id() const { return m_id; }

Q_SIGNALS:
    // The whole answer, or why there is none.
    void done(const QByteArray& bytes, const QString& error);

private:
    static inline std::atomic<quint64> s_lastId{0};

    QUrl m_url;
    Headers m_headers;
    quint64 m_id;
};

} // namespace gs
