/*
 * Runs the picture downloads in one thread and limits how many are on the network at once. A
 * download waits in m_waiting, moves to m_running when a place is free, and leaves through
 * finish(), which answers, or drop(), which stays silent. enqueue(), cancel() and reportUnusable()
 * only post work to this thread, so the queue and the map are changed without a lock. Timers and
 * signal handlers carry an id and look it up again, because the entry may be gone when they run.
 */
#include "ui/pictures/PictureDownloads.h"

#include "support/di/ServiceRegistry.h"
#include "support/logger/Log.h"
#include "ui/pictures/PictureDownload.h"

#include <QNetworkReply>
#include <QPointer>

namespace gs {

namespace {

QString secondsText(Milliseconds duration) { return QString::number(std::chrono::duration<double>(duration).count()); }

// A picture address may carry a login; the log line never does.
QString notLoaded(const QUrl& url) {
    return QStringLiteral("Picture not loaded ") + url.toString(QUrl::RemoveUserInfo);
}

} // namespace

PictureDownloads::PictureDownloads(Limits limits) : m_limits(limits) {}

PictureDownloads::~PictureDownloads() {
    for (auto& [id, running] : m_running) {
        // abort() emits finished at once; still connected, it would run finish() and erase from
        // m_running during this loop.
        running.reply->disconnect(this);
        running.reply->abort();
        delete running.download;
    }
    qDeleteAll(m_waiting);
}

void PictureDownloads::enqueue(PictureDownload* download) {
    // Has to happen here in the caller's thread, not in the posted lambda, because an object can
    // only be moved away by the thread it lives in.
    download->moveToThread(thread());
    QMetaObject::invokeMethod(
        this,
        [this, download] {
            m_waiting.push_back(download);
            startWaiting();
        },
        Qt::QueuedConnection);
}

void PictureDownloads::cancel(quint64 id) {
    // Qt keeps the order of calls posted from one thread to one object, so a cancel sent after
    // enqueue() finds the download already queued or running.
    QMetaObject::invokeMethod(
        this, [this, id] { drop(id); }, Qt::QueuedConnection);
}

void PictureDownloads::reportUnusable(const QUrl& url, const QString& reason) {
    QMetaObject::invokeMethod(
        this, [url, reason] { logE(notLoaded(url), reason); }, Qt::QueuedConnection);
}

void PictureDownloads::startWaiting() {
    // With parallel at 4 and all places taken, one ending leaves 3 running, so one waiting
    // download starts and the loop stops.
    while (running() < m_limits.parallel && !m_waiting.empty()) {
        PictureDownload* next = m_waiting.front();
        m_waiting.pop_front();
        start(next);
    }
}

void PictureDownloads::start(PictureDownload* download) {
    const quint64 id = download->id();
    QNetworkRequest request(download->url());
    for (const auto& [name, value] : download->headers()) request.setRawHeader(name, value);
    QNetworkReply* reply = m_network.get(request);
    // The entry must exist before the timers and handlers below are set up, as they ignore an id
    // they cannot find.
    Running& running = m_running[id];
    running.download = download;
    running.reply = reply;
    QPointer<PictureDownloads> self(this);
    // Set once and never restarted, so a slow trickle of data cannot hold a place beyond the total
    // limit.
    running.total = service<Scheduler>()->singleShot(m_limits.total, [self, id, limit = m_limits.total] {
        if (self) self->giveUp(id, QStringLiteral("Not complete after ") + secondsText(limit) + QStringLiteral(" s"));
    });
    restartIdle(id);
    // Every piece counts against the silence; progress signals come too seldom for that.
    connect(reply, &QNetworkReply::readyRead, this, [this, id, reply] {
        const auto found = m_running.find(id);
        if (found == m_running.end()) return;
        // Nothing is read before the end, so what waits is what has arrived.
        const qint64 received = reply->bytesAvailable();
        // Only the growth is added: 1000 bytes and then 1500 waiting count as 1000 and 500.
        m_bytesReceived += received - std::exchange(found->second.received, received);
        if (received > m_limits.maxBytes)
            giveUp(id, QStringLiteral("Larger than ") + QString::number(m_limits.maxBytes) + QStringLiteral(" bytes"));
        else
            restartIdle(id);
    });
    connect(reply, &QNetworkReply::finished, this, [this, id] { finish(id); });
}

void PictureDownloads::restartIdle(quint64 id) {
    const auto found = m_running.find(id);
    if (found == m_running.end()) return;
    QPointer<PictureDownloads> self(this);
    found->second.idle = service<Scheduler>()->singleShot(m_limits.idle, [self, id, limit = m_limits.idle] {
        if (self) self->giveUp(id, QStringLiteral("Nothing received for ") + secondsText(limit) + QStringLiteral(" s"));
    });
}

void PictureDownloads::giveUp(quint64 id, const QString& reason) {
    const auto found = m_running.find(id);
    // The first reason stands, and a second call while abort() is under way does nothing.
    if (found == m_running.end() || !found->second.givenUp.isEmpty()) return;
    found->second.givenUp = reason;
    // Ends in finish() with the reason kept above.
    found->second.reply->abort();
}

void PictureDownloads::finish(quint64 id) {
    const auto found = m_running.find(id);
    if (found == m_running.end()) return;
    // Taken out of the map before answering, so its place already counts as free when
    // startWaiting() runs.
    Running running = std::move(found->second);
    m_running.erase(found);
    running.reply->deleteLater();
    // The kept reason comes first, because abort() leaves just a general cancellation error on the
    // reply.
    QString error = running.givenUp;
    if (error.isEmpty() && running.reply->error() != QNetworkReply::NoError) error = running.reply->errorString();
    const QByteArray bytes = error.isEmpty() ? running.reply->readAll() : QByteArray();
    if (!error.isEmpty()) logE(notLoaded(running.download->url()), error);
    Q_EMIT running.download->done(bytes, error);
    running.download->deleteLater();
    startWaiting();
}

void PictureDownloads::drop(quint64 id) {
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end(); ++waiting) {
        if ((*waiting)->id() != id) continue;
        delete *waiting;
        m_waiting.erase(waiting);
        return;
    }
    const auto found = m_running.find(id);
    if (found == m_running.end()) return;
    Running running = std::move(found->second);
    m_running.erase(found);
    // Disconnected before abort(), so finish() does not run and no done or log line goes out for a
    // withdrawn picture.
    running.reply->disconnect(this);
    running.reply->abort();
    running.reply->deleteLater();
    delete running.download;
    startWaiting();
}

} // namespace gs
