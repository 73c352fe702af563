/*
 * Plain value types for registering the display: ConnectData goes out as a list of attributes, and
 * ConnectResponse comes back with the queue's connection settings and the terminal's
 * configuration. Each type converts itself with fromJson and toJson.
 */
#pragma once

#include "app/models/TerminalConfigData.h"
#include "support/json/Json.h"

#include <optional>
#include <vector>

namespace gs {

// The registration request and answer of the terminals service.

struct Attribute {
    QString key;
    // Held as raw JSON, so an attribute is not tied to one value type.
    Json value;

    static Attribute fromJson(const Json& json);
    Json toJson() const;
};

struct ConnectData {
    std::vector<Attribute> attributes;

    static ConnectData fromJson(const Json& json);
    Json toJson() const;
};

struct RabbitMQConfig {
    QString user;
    QString password;
    QString vhost;
    QString host;
    QString port; // a text; the listener parses it

    static RabbitMQConfig fromJson(const Json& json);
    Json toJson() const;
};

struct TerminalConfig {
    std::optional<TerminalConfigData> data;

    static TerminalConfig fromJson(const Json& json);
    Json toJson() const;
    TerminalConfig copyWith(std::optional<TerminalConfigData> newData) const;
};

struct ConnectResponse {
    QString id;
    qint64 number = 0;
    RabbitMQConfig rabbit_mq_config;
    TerminalConfig config;
    // Starts as an empty list, not null, matching the array kind its record declares.
    Json attributes = Json::array(); // kept, not interpreted
    Json tasks = Json::array();      // kept, not interpreted

    static ConnectResponse fromJson(const Json& json);
    Json toJson() const;
    ConnectResponse copyWith(TerminalConfig newConfig) const;
};

} // namespace gs
