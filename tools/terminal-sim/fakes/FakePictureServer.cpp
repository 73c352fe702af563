/*
 * Maps a request path to one file directly inside the folder and answers its bytes, with a content
 * type taken from the suffix. The file is read anew for each request, so a replaced picture shows
 * in the next answer.
 */
#include "terminal-sim/fakes/FakePictureServer.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace gs::sim {

namespace {
QByteArray contentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return "image/jpeg";
    if (suffix == QLatin1String("svg")) return "image/svg+xml";
    return "application/octet-stream";
}
} // namespace

FakePictureServer::FakePictureServer(const QString& folder, quint16 port) : FakeServer(port), m_folder(folder) {}

FakeResponse FakePictureServer::answer(const FakeRequest& request) {
    // Decoding comes before the name tests, so "/..%2Fa.png" turns into "../a.png" and is refused
    // for its slash.
    const QString name = QUrl::fromPercentEncoding(request.path.mid(1));
    const bool plainName = !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                           name != QLatin1String(".") && name != QLatin1String("..");
    QFile file(m_folder.filePath(name));
    // The order matters: open() is reached only when the method and the name have passed.
    if (request.method != "GET" || !plainName || !file.open(QIODevice::ReadOnly))
        return FakeResponse::text(404, "not found");
    FakeResponse response = FakeResponse::text(200, file.readAll());
    response.contentType = contentTypeOf(name);
    return response;
}

} // namespace gs::sim
