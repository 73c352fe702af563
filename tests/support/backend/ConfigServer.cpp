/*
 * Serves one configurable answer over TLS and makes the process accept the test certificate. The
 * port is known once the constructor has run, and url() builds on it.
 */
#include "support/backend/ConfigServer.h"

#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>

namespace gs::test {

ConfigServer::ConfigServer() {
    const QString dir = QStringLiteral(GS_TEST_FIXTURES "/tls/");
    m_certificate = QSslCertificate::fromPath(dir + QStringLiteral("loopback.crt")).value(0);
    QFile keyFile(dir + QStringLiteral("loopback.key"));
    keyFile.open(QIODevice::ReadOnly);
    m_server.sslSetup(m_certificate, QSslKey(&keyFile, QSsl::Rsa));
    // Reads body and status at each request, so a test can change the answer between two fetches.
    m_server.route("/api/v01/config-app/app/", [this](const QHttpServerRequest& request) {
        authorization = request.value("Authorization");
        return QHttpServerResponse("application/json", body, status);
    });
    // Port 0 lets the system pick a free one, which listen() returns.
    port = m_server.listen(QHostAddress::LocalHost, 0);
    // New connections start from this process-wide default, so create the server before the client
    // connects.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(tls);
}

QString ConfigServer::url(const char* scheme) const {
    return QStringLiteral("%1://127.0.0.1:%2/api/v01/config-app/app/").arg(QString::fromLatin1(scheme)).arg(port);
}

} // namespace gs::test
