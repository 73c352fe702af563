#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>

#include <optional>
#include <stdexcept>

namespace gs {

// The design overlay's picture: a PNG export of one Figma frame, fetched through the image-export API
// with the installation's personal token. Uses ToolsStorage, ToolsEventBus; posts EventFigmaUpdate.
class ToolsFigma {
public:
    static constexpr qint64 kMaxAnswerBytes = 1 << 20;
    static constexpr qint64 kMaxPictureBytes = 32 << 20;

    explicit ToolsFigma(QString figmaToken, QString apiBaseUrl = QStringLiteral("https://api.figma.com"));

    bool isFigmaEnabled() const;
    void setFigmaEnabled(bool value);
    QString getFigmaUrl() const;

    // Stores the link and loads its picture; a result for a link no longer current is dropped.
    QCoro::Task<std::optional<QByteArray>> setFigmaUrl(QString url);
    // Throws std::runtime_error with the text the panel shows.
    QCoro::Task<QByteArray> loadFromUrl(QString url);

    bool isLoading() const { return m_isLoading; }
    const std::optional<QByteArray>& image() const { return m_image; }
    const std::optional<QString>& error() const { return m_error; }

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    // Fails with `tooLarge` when the answer does not fit in `limit` bytes. The token goes to the API
    // alone, never to the host the picture is served from.
    QCoro::Task<Answer> get(QUrl url, qint64 limit, QString tooLarge, bool withToken);
    void finishLoad(const QString& url, std::optional<QByteArray> image, std::optional<QString> error);

    QString m_figmaToken;
    QString m_apiBaseUrl;
    QString m_figmaUrl;
    bool m_isLoading = false;
    std::optional<QByteArray> m_image;
    std::optional<QString> m_error;
    QString m_lastLoggedError;
    QNetworkAccessManager m_network;
};

} // namespace gs
