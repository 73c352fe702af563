#include "app/api/models/ConnectModels.h"

namespace gs {

namespace {

const Json& reqList(const Json& obj, const char* key) {
    const Json& value = reqMember(obj, key);
    if (!value.is_array()) throw JsonError(key, "expected a list, got " + jsonTypeName(value));
    return value;
}

} // namespace

Json Attribute::toJson() const { return Json{{"key", key}, {"value", value}}; }

Json ConnectData::toJson() const {
    Json list = Json::array();
    for (const Attribute& attribute : attributes) list.push_back(attribute.toJson());
    return Json{{"attributes", list}};
}

RabbitMQConfig RabbitMQConfig::fromJson(const Json& json) {
    requireObject(json, "rabbit_mq_config");
    RabbitMQConfig config;
    config.user = reqText(json, "user");
    config.password = reqText(json, "password");
    config.vhost = reqText(json, "vhost");
    config.host = reqText(json, "host");
    config.port = reqText(json, "port");
    return config;
}

Json RabbitMQConfig::toJson() const {
    return Json{{"user", user}, {"password", password}, {"vhost", vhost}, {"host", host}, {"port", port}};
}

TerminalConfigData TerminalConfigData::fromJson(const Json& json) {
    requireObject(json, "config data");
    TerminalConfigData data;
    data.session_timeout_minutes = optInt(json, "session_timeout_minutes");
    data.settings_pin = optText(json, "settings_pin");
    return data;
}

Json TerminalConfigData::toJson() const {
    Json json = Json::object();
    putOpt(json, "session_timeout_minutes", session_timeout_minutes);
    putOpt(json, "settings_pin", settings_pin);
    return json;
}

TerminalConfig TerminalConfig::fromJson(const Json& json) {
    requireObject(json, "config");
    return TerminalConfig{optModel<TerminalConfigData>(json, "data")};
}

Json TerminalConfig::toJson() const {
    Json json = Json::object();
    if (data) json["data"] = data->toJson();
    return json;
}

TerminalConfig TerminalConfig::copyWith(std::optional<TerminalConfigData> newData) const {
    TerminalConfig copy = *this;
    copy.data = std::move(newData);
    return copy;
}

ConnectResponse ConnectResponse::fromJson(const Json& json) {
    requireObject(json, "connect response");
    ConnectResponse response;
    response.id = reqText(json, "id");
    response.number = reqInt(json, "number");
    response.rabbit_mq_config = reqModel<RabbitMQConfig>(json, "rabbit_mq_config");
    response.config = reqModel<TerminalConfig>(json, "config");
    response.attributes = reqList(json, "attributes");
    response.tasks = reqList(json, "tasks");
    return response;
}

Json ConnectResponse::toJson() const {
    return Json{{"id", id},
                {"number", number},
                {"rabbit_mq_config", rabbit_mq_config.toJson()},
                {"config", config.toJson()},
                {"attributes", attributes},
                {"tasks", tasks}};
}

ConnectResponse ConnectResponse::copyWith(TerminalConfig newConfig) const {
    ConnectResponse copy = *this;
    copy.config = std::move(newConfig);
    return copy;
}

} // namespace gs
