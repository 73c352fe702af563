#pragma once

#include "app/api/models/ConnectModels.h"
#include "app/api/models/TaskModels.h"
#include "platform/HttpClient.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace gs {

// The terminals service: registers this display as a component of a terminal and posts its tasks.
class TerminalsRestClient {
public:
    explicit TerminalsRestClient(QString baseUrl);

    QCoro::Task<ConnectResponse> sendConnect(QString componentKey, ConnectData data, QString terminalId);
    // sync: the query parameter "sync", left out when none.
    QCoro::Task<TaskResponse> sendTask(QString componentKey, TaskData data, std::optional<bool> sync,
                                       QString terminalId);

private:
    QString componentPath(const QString& terminalId, const QString& componentKey) const;

    QString m_baseUrl;
    std::shared_ptr<HttpClient> m_client;
};

} // namespace gs
