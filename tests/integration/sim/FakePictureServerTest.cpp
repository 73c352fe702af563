/*
 * Checks over real HTTP that the picture server hands out a file lying directly in its folder and
 * answers 404 for missing names, subfolders and encoded ways out of the folder.
 */
#include "terminal-sim/fakes/FakePictureServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

struct Fetched {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// A raw GET of `path` exactly as written, so encoded dots and slashes reach the server unchanged.
Fetched fetch(const sim::FakePictureServer& server, const QString& path) {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(server.baseUrl() + path, QUrl::StrictMode)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    EXPECT_TRUE(finished.wait(10000)) << path.toStdString();
    // With no HTTP answer the status attribute is missing and reads as 0, so a broken connection
    // is not mistaken for a 404.
    Fetched result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                   reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    reply->deleteLater();
    return result;
}

TEST(FakePictureServer, ServesTheFolderFilesByNameAndNothingOutsideIt) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("pictures/inner"));
    const auto write = [&](const QString& path, const QByteArray& bytes) {
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // The secret lies beside the served folder and the deep picture below it. Both exist, so a 404
    // for them means that the path was refused, not that the file was missing.
    write("secret.txt", "secret");
    write("pictures/slide.jpg", "jpeg bytes");
    write("pictures/inner/deep.png", "png bytes");
    sim::FakePictureServer server(root.filePath("pictures"));

    const Fetched slide = fetch(server, "/slide.jpg");
    EXPECT_EQ(slide.status, 200);
    EXPECT_EQ(slide.body, "jpeg bytes");
    EXPECT_EQ(slide.contentType, "image/jpeg");

    for (const char* path :
         {"/missing.png", "/inner/deep.png", "/inner%2Fdeep.png", "/..%2Fsecret.txt", "/%2E%2E", "/", "/.."})
        EXPECT_EQ(fetch(server, path).status, 404) << path;
}

} // namespace
} // namespace gs
