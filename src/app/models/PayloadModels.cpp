#include "app/models/PayloadModels.h"

namespace gs {

Connection Connection::fromJson(const Json& json) {
    requireObject(json, "connection");
    Connection c;
    c.terminalId = reqText(json, "terminal_id");
    c.component_name = reqText(json, "component_name");
    return c;
}

Json Connection::toJson() const { return Json{{"terminal_id", terminalId}, {"component_name", component_name}}; }

IikoTerminal IikoTerminal::fromJson(const Json& json) {
    requireObject(json, "terminal");
    IikoTerminal t;
    t.id = reqText(json, "id");
    t.name = reqText(json, "name");
    return t;
}

Json IikoTerminal::toJson() const { return Json{{"id", id}, {"name", name}}; }

IikoTerminalGroup IikoTerminalGroup::fromJson(const Json& json) {
    requireObject(json, "terminal group");
    IikoTerminalGroup g;
    g.id = reqText(json, "id");
    g.name = reqText(json, "name");
    return g;
}

Json IikoTerminalGroup::toJson() const { return Json{{"id", id}, {"name", name}}; }

IikoRestaurant IikoRestaurant::fromJson(const Json& json) {
    requireObject(json, "restaurant");
    IikoRestaurant r;
    r.name = reqText(json, "name");
    r.company_name = reqText(json, "company_name");
    r.address = reqText(json, "address");
    return r;
}

Json IikoRestaurant::toJson() const {
    return Json{{"name", name}, {"company_name", company_name}, {"address", address}};
}

TerminalInfo TerminalInfo::fromJson(const Json& json) {
    requireObject(json, "terminal info");
    TerminalInfo info;
    info.terminal = reqModel<IikoTerminal>(json, "terminal");
    info.terminal_group = reqModel<IikoTerminalGroup>(json, "terminal_group");
    info.restaurant = reqModel<IikoRestaurant>(json, "restaurant");
    return info;
}

Json TerminalInfo::toJson() const {
    return Json{{"terminal", terminal.toJson()},
                {"terminal_group", terminal_group.toJson()},
                {"restaurant", restaurant.toJson()}};
}

PayloadData PayloadData::fromJson(const Json& json) {
    requireObject(json, "payload");
    PayloadData data;
    data.connection = reqModel<Connection>(json, "connection");
    data.terminal_info = reqModel<TerminalInfo>(json, "terminal_info");
    return data;
}

Json PayloadData::toJson() const {
    return Json{{"connection", connection.toJson()}, {"terminal_info", terminal_info.toJson()}};
}

RootPayload RootPayload::fromJson(const Json& json) {
    requireObject(json, "root payload");
    RootPayload root;
    root.seconds_left = reqInt(json, "seconds_left");
    root.payload = reqModel<PayloadData>(json, "payload");
    return root;
}

Json RootPayload::toJson() const { return Json{{"seconds_left", seconds_left}, {"payload", payload.toJson()}}; }

} // namespace gs
