/*
 * Turns a pasted design link into a picture for an overlay. setFigmaUrl() stores the link, marks a
 * load as running and awaits loadFromUrl(), which asks the API for a rendered image's address and
 * then downloads it. Failures travel as exceptions up to setFigmaUrl(), which keeps their text,
 * and finishLoad() publishes the outcome. Each change of this shared state is followed by an
 * update event.
 */
#include "ui/technician/ToolsFigma.h"

#include "platform/BoundedGet.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"
#include "support/json/Json.h"
#include "support/logger/Log.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

#include <QUrlQuery>

namespace gs {

namespace {
std::runtime_error failure(const QString& text) { return std::runtime_error(text.toStdString()); }
void postUpdate() { service<ToolsEventBus>()->post(EventFigmaUpdate{}); }
} // namespace

ToolsFigma::ToolsFigma(QString figmaToken, QString apiBaseUrl)
    : m_figmaToken(std::move(figmaToken)), m_apiBaseUrl(std::move(apiBaseUrl)) {}

// Read by every binding of the overlay on every update, so without the storage's read logging; the
// switch's changes are logged where they are stored.
bool ToolsFigma::isFigmaEnabled() const {
    return service<ToolsStorage>()->getBool(QString::fromLatin1(StorageKeys::figmaEnabled), false);
}

void ToolsFigma::setFigmaEnabled(bool value) {
    service<ToolsStorage>()->putBool(QString::fromLatin1(StorageKeys::figmaEnabled), value);
}

QString ToolsFigma::getFigmaUrl() const {
    return service<ToolsStorage>()->getString(QString::fromLatin1(StorageKeys::figmaUrl));
}

QCoro::Task<std::optional<QByteArray>> ToolsFigma::setFigmaUrl(QString url) {
    service<ToolsStorage>()->putString(QString::fromLatin1(StorageKeys::figmaUrl), url);
    // Marks this link as the current one; finishLoad() compares against it.
    m_figmaUrl = url;
    m_isLoading = true;
    m_image.reset();
    m_error.reset();
    // Posted before the first wait, so the overlay drops the old picture and error while the new
    // load runs.
    postUpdate();
    try {
        QByteArray image = co_await loadFromUrl(url);
        // After a success the same failure counts as new and is logged again.
        m_lastLoggedError.clear();
        finishLoad(url, image, std::nullopt);
        co_return image;
    } catch (const std::exception& e) {
        const QString error = QString::fromUtf8(e.what());
        // Each keystroke of a link loads it; the same failure again, letter after letter, is logged once.
        if (error != m_lastLoggedError) logE(QStringLiteral("Error"), error);
        m_lastLoggedError = error;
        finishLoad(url, std::nullopt, error);
    }
    co_return std::nullopt;
}

void ToolsFigma::finishLoad(const QString& url, std::optional<QByteArray> image, std::optional<QString> error) {
    // Loads can overlap and end in any order. If "B" was set while "A" was loading, the late
    // answer for "A" must not replace B's state or end its loading mark.
    if (m_figmaUrl != url) return; // the field has moved on
    m_isLoading = false;
    m_image = std::move(image);
    m_error = std::move(error);
    postUpdate();
}

QCoro::Task<QByteArray> ToolsFigma::loadFromUrl(QString url) {
    if (m_figmaToken.isEmpty())
        throw failure(QStringLiteral("figmaToken is Empty. Please call ToolsFigma.init with figmaToken."));
    const QUrl link(url, QUrl::StrictMode);
    // For "/design/abc/Home?node-id=12-34" the segments are "design", "abc" and "Home": the second
    // is the file key, and the node id is "12-34".
    const QStringList segments = link.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString nodeId = QUrlQuery(link).queryItemValue(QStringLiteral("node-id"), QUrl::FullyDecoded);
    if (!link.isValid() || segments.size() < 2 || nodeId.isEmpty())
        throw failure(QStringLiteral("Error: not extracted"));
    // Links write the node id with a dash, the API with a colon: "12-34" becomes "12:34", which is
    // also the key looked up in the answer.
    nodeId.replace(QLatin1Char('-'), QLatin1Char(':'));

    QUrl api(m_apiBaseUrl + QStringLiteral("/v1/images/") + QString::fromLatin1(QUrl::toPercentEncoding(segments[1])));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ids"), nodeId);
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("png"));
    api.setQuery(query);
    const Answer answer = co_await get(api, kMaxAnswerBytes, QStringLiteral("Error: UNKNOWN"), true);
    if (answer.status != 200) throw failure(QStringLiteral("Error: UNKNOWN"));

    QString imageUrl;
    try {
        const Json json = parseJson(answer.body);
        const Json& images = json.at("images");
        const Json& entry = images.at(toStd(nodeId));
        // A null entry leaves the address empty and ends in the same error as a missing one.
        if (entry.is_string()) imageUrl = toQString(entry.get<std::string>());
    } catch (const std::exception&) {
        // an answer without the entry reads as no picture
    }
    if (imageUrl.isEmpty()) throw failure(QStringLiteral("Error: imageUrl == null"));

    // The address comes from the answer and may point to another host, so the token is not sent
    // along.
    const Answer picture =
        co_await get(QUrl(imageUrl), kMaxPictureBytes, QStringLiteral("Error: picture too large"), false);
    if (picture.status != 200) throw failure(QStringLiteral("Error: ") + QString::fromUtf8(picture.body));
    co_return picture.body;
}

QCoro::Task<ToolsFigma::Answer> ToolsFigma::get(QUrl url, qint64 limit, QString tooLarge, bool withToken) {
    QNetworkRequest request(url);
    if (withToken) request.setRawHeader("X-Figma-Token", m_figmaToken.toUtf8());
    const BoundedAnswer answer = co_await boundedGet(m_network, request, limit);
    // Tested first, so an oversized answer gets the caller's text. Without a status there was no
    // HTTP reply and the network's error is used; any status that did arrive, even 404, is
    // returned for the caller to judge.
    if (answer.tooLarge) throw failure(tooLarge);
    if (!answer.status) throw failure(QStringLiteral("Error: ") + answer.errorString);
    co_return Answer{*answer.status, answer.body};
}

} // namespace gs
