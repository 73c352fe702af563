/*
 * Plays two calls on a component, connect and tasks, behind one token check and one path check.
 * Answers are put together from the settings held in the object, so a setter called between two
 * requests changes the next answer. The hooks run inside answer(), before its response goes back
 * to the caller.
 */
#include "terminal-sim/fakes/FakeTerminalsServer.h"

#include <QDateTime>
#include <QUrl>

namespace gs::sim {

namespace {

std::string decoded(const QByteArray& segment) { return QUrl::fromPercentEncoding(segment).toStdString(); }

} // namespace

// The task result and the context start as null JSON, so tasks carry no "result" until one of them
// is set.
FakeTerminalsServer::FakeTerminalsServer(const FakeAuthServer* auth)
    : m_auth(auth),
      m_rabbitConfig{{"user", "guest"}, {"password", "guest"}, {"vhost", "/"}, {"host", "127.0.0.1"}, {"port", "5672"}},
      m_configData{{"session_timeout_minutes", 240}} {}

FakeResponse FakeTerminalsServer::answer(const FakeRequest& request) {
    if (m_auth && !m_auth->acceptsAuthorization(request.header("Authorization")))
        return FakeResponse::json(401, Json{{"detail", "Not authenticated"}});

    // "/api/v1/terminals/<terminal>/components/<key>/<action>"
    const QList<QByteArray> parts = request.path.split('/');
    // The leading slash makes parts[0] empty: "/api/v1/terminals/T1/components/K/tasks" gives 8
    // parts with T1 at 4, K at 6 and the action at 7. A trailing slash adds a ninth part and ends
    // in 404.
    if (parts.size() != 8 || parts[1] != "api" || parts[2] != "v1" || parts[3] != "terminals" ||
        parts[5] != "components")
        return FakeResponse::json(404, Json{{"detail", "Not found"}});
    const std::string terminalId = decoded(parts[4]);
    const std::string componentKey = decoded(parts[6]);
    const Json body = request.json();
    // Components and tasks share this counter. It moves before the method and body are checked, so
    // a request answered 422 or 503 also uses up a number and ids can have gaps.
    ++m_counter;

    if (request.method == "PUT" && parts[7] == "connect") {
        if (!body.is_object() || !body.contains("attributes"))
            return FakeResponse::json(422, Json{{"detail", "attributes required"}});
        // The hook has to finish before the 200 is made, because the client may turn to the broker
        // as soon as it reads the answer.
        if (m_connectHook) {
            try {
                m_connectHook(QString::fromStdString(terminalId), QString::fromStdString(componentKey));
            } catch (const std::exception& error) {
                return FakeResponse::json(503,
                                          Json{{"detail", std::string("component not prepared: ") + error.what()}});
            }
        }
        Json config = Json::object();
        if (!m_configData.is_null()) config["data"] = m_configData;
        return FakeResponse::json(200, Json{{"id", "component-" + std::to_string(m_counter)},
                                            {"number", m_counter},
                                            {"rabbit_mq_config", m_rabbitConfig},
                                            {"config", config},
                                            {"attributes", body["attributes"]},
                                            {"tasks", Json::array()}});
    }
    if (request.method == "POST" && parts[7] == "tasks") {
        if (!body.is_object() || !body.contains("method"))
            return FakeResponse::json(422, Json{{"detail", "method required"}});
        const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
        Json task{{"id", "task-" + std::to_string(m_counter)},
                  {"terminal_id", terminalId},
                  {"component_key", componentKey},
                  {"relative_expiration", body.value("relative_expiration", 0)},
                  {"method", body["method"]},
                  {"payload", body.value("payload", Json::object())},
                  {"status", 3}};
        const bool subscription = body["method"] == "guest_screen_subscribe";
        // A subscription takes the context when there is one and falls back to the task result
        // otherwise. Both choices are members, so the reference stays valid.
        const Json& result = subscription && !m_context.is_null() ? m_context : m_taskResult;
        // The value is copied into the task here, which is why a setContext() call from the
        // subscribe hook below cannot alter this answer.
        if (!result.is_null()) task["result"] = result;
        task["updated_at"] = now;
        task["created_at"] = now;
        if (subscription && m_subscribeHook) m_subscribeHook();
        return FakeResponse::json(200, task);
    }
    return FakeResponse::json(404, Json{{"detail", "Not found"}});
}

} // namespace gs::sim
