/*
 * Assembles one shared HttpClient per call on the registered Scheduler, so that service must be in
 * the registry before a client is built.
 */
#include "platform/rest/HttpClientBuilder.h"

#include "platform/rest/CompactLogInterceptor.h"
#include "support/di/ServiceRegistry.h"

namespace gs {

std::shared_ptr<HttpClient>
HttpClientBuilder::instanceClient(const ConfigureClient& configureClient,
                                  RequestConfigureInterceptor::ConfigureRequest configureRequest, LogType logType) {
    auto client = std::make_shared<HttpClient>(service<Scheduler>(), HttpTimeouts{});
    client->addInterceptor(std::make_shared<RequestConfigureInterceptor>(std::move(configureRequest)));
    if (logType == LogType::compact) client->addInterceptor(std::make_shared<CompactLogInterceptor>());
    // An empty function is skipped, since calling an empty std::function throws.
    if (configureClient) configureClient(*client);
    return client;
}

} // namespace gs
