/*
 * Nested value types for what a terminal publishes: RootPayload wraps PayloadData, which joins a
 * Connection with a TerminalInfo, and that one holds the terminal, its group and its restaurant.
 * Each type pairs a static fromJson with a const toJson, so a parent can be read and written
 * through its parts. The nesting matters to the message router, which follows
 * payload.connection.terminalId to decide whether an incoming context belongs to the paired
 * terminal.
 */
#pragma once

#include "support/json/JsonSerializableModel.h"

namespace gs {

// What the terminal's plugin publishes about itself (the pairing payload and its parts).

struct Connection : JsonSerializableModel<Connection> {
    static constexpr const char* kTypeName = "Connection";
    QString terminalId;
    QString component_name;

    static Connection fromJson(const Json& json);
    Json toJson() const;
};

struct IikoTerminal : JsonSerializableModel<IikoTerminal> {
    static constexpr const char* kTypeName = "IikoTerminal";
    QString id;
    QString name;

    static IikoTerminal fromJson(const Json& json);
    Json toJson() const;
};

struct IikoTerminalGroup : JsonSerializableModel<IikoTerminalGroup> {
    static constexpr const char* kTypeName = "IikoTerminalGroup";
    QString id;
    QString name;

    static IikoTerminalGroup fromJson(const Json& json);
    Json toJson() const;
};

struct IikoRestaurant : JsonSerializableModel<IikoRestaurant> {
    static constexpr const char* kTypeName = "IikoRestaurant";
    QString name;
    QString company_name;
    QString address;

    static IikoRestaurant fromJson(const Json& json);
    Json toJson() const;
};

struct TerminalInfo : JsonSerializableModel<TerminalInfo> {
    static constexpr const char* kTypeName = "TerminalInfo";
    IikoTerminal terminal;
    IikoTerminalGroup terminal_group;
    IikoRestaurant restaurant;

    static TerminalInfo fromJson(const Json& json);
    Json toJson() const;
};

struct PayloadData : JsonSerializableModel<PayloadData> {
    static constexpr const char* kTypeName = "PayloadData";
    Connection connection;
    TerminalInfo terminal_info;

    static PayloadData fromJson(const Json& json);
    Json toJson() const;
};

// The outermost level doesn't derive from JsonSerializableModel and has no kTypeName, so code that
// relies on either can take PayloadData but not this type.
struct RootPayload {
    qint64 seconds_left = 0;
    PayloadData payload;

    static RootPayload fromJson(const Json& json);
    Json toJson() const;
};

} // namespace gs
