/*
 * Reads and writes the display's settings through one record, so a setting added to the struct
 * also needs a field here to reach the JSON.
 */
#include "app/models/TerminalConfigData.h"

#include "support/json/JsonRecord.h"

namespace gs {

namespace {

const JsonRecord<TerminalConfigData> kConfigDataRecord{
    "config data",
    {field("session_timeout_minutes", &TerminalConfigData::session_timeout_minutes),
     field("settings_pin", &TerminalConfigData::settings_pin)}};

} // namespace

TerminalConfigData TerminalConfigData::fromJson(const Json& json) { return kConfigDataRecord.read(json); }
Json TerminalConfigData::toJson() const { return kConfigDataRecord.write(*this); }

} // namespace gs
