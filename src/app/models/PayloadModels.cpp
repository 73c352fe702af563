/*
 * Converts the pairing payload to and from JSON as a tree of small models. RootPayload holds the
 * seconds left and a PayloadData, which splits into the Connection and a TerminalInfo; that one
 * groups the terminal, its group and the restaurant. Each model has its own record, used by both
 * its fromJson and its toJson.
 */
#include "app/models/PayloadModels.h"

#include "support/json/JsonRecord.h"

namespace gs {

namespace {

// The member terminalId is stored under "terminal_id"; the two spellings are tied together only
// here.
const JsonRecord<Connection> kConnectionRecord{
    "connection",
    {field("terminal_id", &Connection::terminalId), field("component_name", &Connection::component_name)}};

const JsonRecord<IikoTerminal> kTerminalRecord{"terminal",
                                               {field("id", &IikoTerminal::id), field("name", &IikoTerminal::name)}};

// The same two keys as the terminal's record, but a record is typed by its struct, so the member
// pointers of one cannot be used in the other by mistake.
const JsonRecord<IikoTerminalGroup> kTerminalGroupRecord{
    "terminal group", {field("id", &IikoTerminalGroup::id), field("name", &IikoTerminalGroup::name)}};

const JsonRecord<IikoRestaurant> kRestaurantRecord{"restaurant",
                                                   {field("name", &IikoRestaurant::name),
                                                    field("company_name", &IikoRestaurant::company_name),
                                                    field("address", &IikoRestaurant::address)}};

// The keys "terminal" and "terminal_group" name nested objects, while "terminal info" is just the
// record's label.
const JsonRecord<TerminalInfo> kTerminalInfoRecord{"terminal info",
                                                   {field("terminal", &TerminalInfo::terminal),
                                                    field("terminal_group", &TerminalInfo::terminal_group),
                                                    field("restaurant", &TerminalInfo::restaurant)}};

const JsonRecord<PayloadData> kPayloadRecord{
    "payload", {field("connection", &PayloadData::connection), field("terminal_info", &PayloadData::terminal_info)}};

// The outermost level: {"seconds_left": 30, "payload": {"connection": ..., "terminal_info": ...}}
// gives seconds_left 30 and the rest under payload.
const JsonRecord<RootPayload> kRootPayloadRecord{
    "root payload", {field("seconds_left", &RootPayload::seconds_left), field("payload", &RootPayload::payload)}};

} // namespace

Connection Connection::fromJson(const Json& json) { return kConnectionRecord.read(json); }
Json Connection::toJson() const { return kConnectionRecord.write(*this); }

IikoTerminal IikoTerminal::fromJson(const Json& json) { return kTerminalRecord.read(json); }
Json IikoTerminal::toJson() const { return kTerminalRecord.write(*this); }

IikoTerminalGroup IikoTerminalGroup::fromJson(const Json& json) { return kTerminalGroupRecord.read(json); }
Json IikoTerminalGroup::toJson() const { return kTerminalGroupRecord.write(*this); }

IikoRestaurant IikoRestaurant::fromJson(const Json& json) { return kRestaurantRecord.read(json); }
Json IikoRestaurant::toJson() const { return kRestaurantRecord.write(*this); }

TerminalInfo TerminalInfo::fromJson(const Json& json) { return kTerminalInfoRecord.read(json); }
Json TerminalInfo::toJson() const { return kTerminalInfoRecord.write(*this); }

PayloadData PayloadData::fromJson(const Json& json) { return kPayloadRecord.read(json); }
Json PayloadData::toJson() const { return kPayloadRecord.write(*this); }

// The entry point for a whole answer; the models above are its parts and can also be converted
// alone.
RootPayload RootPayload::fromJson(const Json& json) { return kRootPayloadRecord.read(json); }
Json RootPayload::toJson() const { return kRootPayloadRecord.write(*this); }

} // namespace gs
