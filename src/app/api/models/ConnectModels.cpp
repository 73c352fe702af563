/*
 * Maps the registration models to and from JSON through one constant record per type. Each record
 * pairs a JSON key with a member, and fromJson and toJson share it, so a key changed here changes
 * what is read and what is written alike. The copyWith methods return altered copies and leave the
 * source object as it was.
 */
#include "app/api/models/ConnectModels.h"

#include "support/json/JsonRecord.h"

namespace gs {

namespace {

const JsonRecord<Attribute> kAttributeRecord{"attribute",
                                             {field("key", &Attribute::key), keptField("value", &Attribute::value)}};

const JsonRecord<ConnectData> kConnectDataRecord{"connect data", {field("attributes", &ConnectData::attributes)}};

// The password is listed like the other fields, so treat the JSON of this type, and of the
// ConnectResponse that embeds it, as secret.
const JsonRecord<RabbitMQConfig> kRabbitRecord{
    "rabbit_mq_config",
    {field("user", &RabbitMQConfig::user), field("password", &RabbitMQConfig::password),
     field("vhost", &RabbitMQConfig::vhost), field("host", &RabbitMQConfig::host),
     field("port", &RabbitMQConfig::port)}};

const JsonRecord<TerminalConfig> kConfigRecord{"config", {field("data", &TerminalConfig::data)}};

const JsonRecord<ConnectResponse> kConnectResponseRecord{
    "connect response",
    {field("id", &ConnectResponse::id), field("number", &ConnectResponse::number),
     field("rabbit_mq_config", &ConnectResponse::rabbit_mq_config), field("config", &ConnectResponse::config),
     keptField("attributes", &ConnectResponse::attributes, Json::value_t::array, "a list"),
     keptField("tasks", &ConnectResponse::tasks, Json::value_t::array, "a list")}};

} // namespace

Attribute Attribute::fromJson(const Json& json) { return kAttributeRecord.read(json); }
Json Attribute::toJson() const { return kAttributeRecord.write(*this); }

ConnectData ConnectData::fromJson(const Json& json) { return kConnectDataRecord.read(json); }
Json ConnectData::toJson() const { return kConnectDataRecord.write(*this); }

RabbitMQConfig RabbitMQConfig::fromJson(const Json& json) { return kRabbitRecord.read(json); }
Json RabbitMQConfig::toJson() const { return kRabbitRecord.write(*this); }

TerminalConfig TerminalConfig::fromJson(const Json& json) { return kConfigRecord.read(json); }
Json TerminalConfig::toJson() const { return kConfigRecord.write(*this); }

// Replaces the data whole, without merging: if the old data has a timeout of 15 and the new one
// only a pin, the copy has no timeout. Passing none clears the data.
TerminalConfig TerminalConfig::copyWith(std::optional<TerminalConfigData> newData) const {
    TerminalConfig copy = *this;
    copy.data = std::move(newData);
    return copy;
}

ConnectResponse ConnectResponse::fromJson(const Json& json) { return kConnectResponseRecord.read(json); }
Json ConnectResponse::toJson() const { return kConnectResponseRecord.write(*this); }

// The id, number, queue settings, attributes and tasks carry over unchanged. To swap just the
// settings, pass the result of config.copyWith(newData).
ConnectResponse ConnectResponse::copyWith(TerminalConfig newConfig) const {
    ConnectResponse copy = *this;
    copy.config = std::move(newConfig);
    return copy;
}

} // namespace gs
