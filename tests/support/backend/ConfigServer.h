#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QSslCertificate>

#include <optional>
#include <string>

namespace gs::test {

// The development build-config service on loopback, over TLS, since the fetch upgrades every
// http:// URL. While it lives the process trusts its test certificate, as a client trusts its authority.
class ConfigServer {
public:
    ConfigServer();

    // Why this program cannot serve TLS to itself, or none where it can.
    static std::optional<std::string> whyItCannotServe();

    // The config's address with the given scheme ("http" is upgraded by the fetch).
    QString url(const char* scheme) const;

    QByteArray body = R"({"general_config": {"title": "Dev"}})";
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
    QByteArray authorization; // of the last request
    quint16 port = 0;

private:
    QSslCertificate m_certificate;
    QHttpServer m_server;
};

} // namespace gs::test
