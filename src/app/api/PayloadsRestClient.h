#pragma once

#include "app/models/PayloadModels.h"
#include "platform/HttpClient.h"

#include <QCoroTask>

#include <memory>

namespace gs {

// The payloads service: resolves a connect code into the pairing payload.
class PayloadsRestClient {
public:
    explicit PayloadsRestClient(QString baseUrl);

    QCoro::Task<RootPayload> getPayload(QString code);

private:
    QString m_baseUrl;
    std::shared_ptr<HttpClient> m_client;
};

} // namespace gs
