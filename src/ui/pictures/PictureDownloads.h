#pragma once

#include "support/time/Scheduler.h"
#include "ui/pictures/PictureDecoding.h"

#include <QNetworkAccessManager>
#include <QObject>

#include <deque>
#include <map>

class QNetworkReply;

namespace gs {

class PictureDownload;

// Every picture download of the screens: one network manager, a few downloads at a time with the rest
// waiting in turn, and each one given up when it runs too long or stalls, with a log line. Lives in the
// thread that made it (the UI thread); the entry points marked "any thread" hand work over through its
// event loop. Uses Scheduler.
class PictureDownloads : public QObject {
    Q_OBJECT

public:
    struct Limits {
        // A whole download, and the longest silence within one.
        Milliseconds total = std::chrono::seconds(30);
        Milliseconds idle = std::chrono::seconds(30);
        int parallel = 4;
        qint64 maxBytes = kMaxPictureBytes;
    };

    explicit PictureDownloads(Limits limits);
    ~PictureDownloads() override;

    // Any thread: the download moves to this object's thread, starts when a place is free, answers once
    // and is then deleted.
    void enqueue(PictureDownload* download);
    // Any thread: nobody waits for this download any more; it leaves the queue or is broken off.
    void cancel(quint64 id);
    // Any thread: a picture that arrived but cannot be shown gets its log line here.
    void reportUnusable(const QUrl& url, const QString& reason);

    int running() const { return static_cast<int>(m_running.size()); }
    int waiting() const { return static_cast<int>(m_waiting.size()); }
    // By every download so far.
    qint64 bytesReceived() const { return m_bytesReceived; }

private:
    struct Running {
        PictureDownload* download = nullptr;
        QNetworkReply* reply = nullptr;
        TimerHandle total;
        TimerHandle idle;
        qint64 received = 0;
        // Set when this side ended the download, and why.
        QString givenUp;
    };

    void startWaiting();
    void start(PictureDownload* download);
    void restartIdle(quint64 id);
    void giveUp(quint64 id, const QString& reason);
    void finish(quint64 id);
    void drop(quint64 id);

    Limits m_limits;
    QNetworkAccessManager m_network;
    std::deque<PictureDownload*> m_waiting;
    std::map<quint64, Running> m_running;
    qint64 m_bytesReceived = 0;
};

} // namespace gs
