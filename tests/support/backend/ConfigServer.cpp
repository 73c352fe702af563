#include "support/backend/ConfigServer.h"
#include "support/Wine.h"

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

std::optional<std::string> ConfigServer::whyItCannotServe() {
    // Measured under Wine 8: Qt's Schannel server looks its certificate up with CertFindChainInStore, a stub
    // there, so it has none and closes every connection. The client's handshake with a Linux TLS server
    // completes.
    if (runsUnderWine())
        return "Wine 8's CertFindChainInStore is a stub, so a TLS server in a Windows program finds no "
               "certificate and closes every connection";
    return std::nullopt;
}

QString ConfigServer::url(const char* scheme) const {
    return QStringLiteral("%1://127.0.0.1:%2/api/v01/config-app/app/").arg(QString::fromLatin1(scheme)).arg(port);
}

} // namespace gs::test
