/*
 * Turns a Qt HTTP request into a FakeRequest, lets respond() record it and pick the answer, and
 * writes that answer at once or from a single-shot timer. A scripted answer is used up before
 * answer() is asked, so a subclass sees only the requests the script did not cover.
 */
#include "terminal-sim/fakes/FakeServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace gs::sim {

namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    default: return "OTHER";
    }
}

void write(QHttpServerResponder& responder, const FakeResponse& response) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(response.status);
    // An empty body that has a content type still takes the second branch and keeps its
    // Content-Type header.
    if (response.body.isEmpty() && response.contentType.isEmpty())
        responder.write(status);
    else
        responder.write(response.body, response.contentType, status);
}

} // namespace

FakeServer::FakeServer(quint16 port) {
    // listen() returns the port it bound, so a request for port 0 leaves the chosen free port in
    // m_port; a result of 0 means failure.
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error("fake server: cannot listen on 127.0.0.1" +
                                 (port == 0 ? std::string() : ":" + std::to_string(port)));
}

QString FakeServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

bool FakeServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // FullyEncoded keeps "%2F" distinct from a real slash, so a handler can split the path before
    // it decodes the pieces.
    FakeRequest received{methodName(request.method()), request.url().path(QUrl::FullyEncoded).toUtf8(),
                         request.url().query(QUrl::FullyEncoded).toUtf8(), request.headers(), request.body()};
    const FakeResponse response = respond(received);
    if (response.delay.count() <= 0) {
        QHttpServerResponder responder = makeResponder(request, socket);
        write(responder, response);
        return true;
    }
    // Answer later; a client that gave up meanwhile gets nothing.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    // QPointer becomes null when the socket is deleted, so the timer can tell a vanished client
    // from a connected one.
    QPointer<QTcpSocket> alive(socket);
    // With this as context, a pending answer is dropped when the server is destroyed.
    QTimer::singleShot(response.delay, this, [responder, alive, response] {
        if (alive && alive->state() == QAbstractSocket::ConnectedState) write(*responder, response);
    });
    return true;
}

FakeResponse FakeServer::respond(const FakeRequest& request) {
    m_requests.push_back(request);
    if (!m_script.empty()) {
        FakeResponse scripted = m_script.front();
        m_script.pop_front();
        return scripted;
    }
    FakeResponse response = answer(request);
    // The longer delay counts, not the sum: 50 ms from the answer and 200 ms from setDelay() give
    // 200 ms. Scripted answers have returned above and keep their own delay.
    response.delay = std::max(response.delay, m_delay);
    return response;
}

void FakeServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

} // namespace gs::sim
