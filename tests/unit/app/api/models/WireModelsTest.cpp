/*
 * Reads the wire models from JSON and writes them back, comparing either the JSON values or the
 * exact text. The reading rules run through all the tests: fractions of integer members are cut
 * off, required members must be present with the right type, and optional ones are left out when
 * unset. A violation throws a JsonError whose text starts with the path of the member.
 */
#include "app/api/models/AuthData.h"
#include "app/api/models/ConnectModels.h"
#include "app/api/models/TaskModels.h"
#include "app/models/PayloadModels.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// A complete, valid answer that the tests copy and then change in one place. The fractions in
// number and session_timeout_minutes are there to show truncation, and the port is a text.
const Json kConnect = Json::parse(R"({
  "id": "c-1", "number": 7.9,
  "rabbit_mq_config": {"user": "u", "password": "p", "vhost": "/", "host": "h", "port": "5672"},
  "config": {"data": {"session_timeout_minutes": 30.5, "settings_pin": "1234"}},
  "attributes": [{"key": "k", "value": 1}], "tasks": [{"any": true}]
})");

TEST(ConnectResponse, ReadsEveryMemberAndWritesThemBack) {
    const ConnectResponse response = ConnectResponse::fromJson(kConnect);
    EXPECT_EQ(response.number, 7);
    EXPECT_EQ(response.rabbit_mq_config.port, "5672");
    EXPECT_EQ(response.config.data->session_timeout_minutes, 30);
    EXPECT_EQ(response.config.data->settings_pin, "1234");
    // Only the two truncated numbers differ from the input: 7.9 becomes 7 and 30.5 becomes 30. The
    // contents of attributes and tasks must come back as they were.
    Json expected = kConnect;
    expected["number"] = 7;
    expected["config"]["data"]["session_timeout_minutes"] = 30;
    EXPECT_EQ(response.toJson(), expected);
}

TEST(ConnectResponse, AConfigWithoutDataIsWrittenAsAnEmptyObject) {
    // A missing data and a null data read the same, and neither is written back as null.
    for (const char* config : {R"({})", R"({"data": null})"}) {
        Json json = kConnect;
        json["config"] = Json::parse(config);
        const ConnectResponse response = ConnectResponse::fromJson(json);
        EXPECT_FALSE(response.config.data);
        EXPECT_EQ(response.toJson()["config"], Json::object());
    }
}

TEST(ConnectResponse, CopyWithReplacesOnlyTheConfig) {
    const ConnectResponse response = ConnectResponse::fromJson(kConnect);
    // The data is replaced as a whole. The new one has no session timeout, so the old 30 minutes
    // are not carried over and the key is missing from the output below.
    const TerminalConfig config = response.config.copyWith(TerminalConfigData{std::nullopt, QStringLiteral("9999")});
    const ConnectResponse copy = response.copyWith(config);
    EXPECT_EQ(copy.toJson()["config"], Json::parse(R"({"data": {"settings_pin": "9999"}})"));
    EXPECT_EQ(copy.id, response.id);
    EXPECT_EQ(copy.tasks, response.tasks);
    // copyWith builds a new value, so the source keeps its old PIN.
    EXPECT_EQ(response.config.data->settings_pin, "1234");
    // Passing nullopt clears the data. It does not mean "keep the old one".
    EXPECT_EQ(response.config.copyWith(std::nullopt).toJson(), Json::object());
}

TEST(WireModels, RefuseAMissingOrMistypedMemberNamingIt) {
    struct Case {
        const char* name;
        // The closures capture the JSON values below by reference, so those must stay alive until
        // the loop has run.
        std::function<void()> read;
        std::string message;
    };
    // Each variant breaks a single member, so the message can only be about that one.
    Json portNumber = kConnect;
    portNumber["rabbit_mq_config"]["port"] = 5672;
    Json noTasks = kConnect;
    noTasks.erase("tasks");
    Json listAttributes = kConnect;
    listAttributes["attributes"] = "none";
    Json taskPayloadText = Json::parse(
        R"({"id":"t","terminal_id":"a","component_key":"k","relative_expiration":1,"method":"m","payload":"x",
            "status":3,"updated_at":"u","created_at":"c"})");
    // Every member except scope is present, including the dashed key.
    Json authWithoutScope = Json::parse(
        R"({"access_token":"a","expires_in":1,"refresh_expires_in":1,"refresh_token":"r","token_type":"Bearer",
            "not-before-policy":0,"session_state":"s"})");
    const std::vector<Case> cases{
        {"port as a number", [&] { ConnectResponse::fromJson(portNumber); },
         "rabbit_mq_config.port: expected a text, got integer 5672"},
        {"tasks missing", [&] { ConnectResponse::fromJson(noTasks); }, "tasks: required member is missing"},
        {"attributes not a list", [&] { ConnectResponse::fromJson(listAttributes); },
         "attributes: expected a list, got string"},
        {"task payload not an object", [&] { TaskResponse::fromJson(taskPayloadText); },
         "payload: expected an object, got string"},
        {"auth scope missing", [&] { AuthData::fromJson(authWithoutScope); }, "scope: required member is missing"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Reached only when read() did not throw. Without it, a model that accepts bad input
            // would pass unnoticed.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
}

TEST(TaskResponse, OptionalMembersAreLeftOutWhenWritten) {
    // payload and result are absent, and 60.2 is there to be cut to 60.
    const Json json = Json::parse(R"({"id":"t","terminal_id":"a","component_key":"k","relative_expiration":60.2,
        "method":"guest_screen_subscribe","status":3,"updated_at":"u","created_at":"c"})");
    const TaskResponse task = TaskResponse::fromJson(json);
    EXPECT_FALSE(task.payload);
    EXPECT_FALSE(task.result);
    Json expected = json;
    expected["relative_expiration"] = 60;
    EXPECT_EQ(task.toJson(), expected);

    Json withResult = json;
    // An empty object is a present payload, so it is written back as {} and not dropped like a
    // missing one.
    withResult["payload"] = Json::object();
    withResult["result"] = Json{{"context", 1}};
    const TaskResponse full = TaskResponse::fromJson(withResult);
    EXPECT_EQ(full.toJson()["result"], Json({{"context", 1}}));
    EXPECT_EQ(full.toJson()["payload"], Json::object());
}

TEST(WireModels, RequestBodiesKeepTheirKeyOrder) {
    const TaskData task{
        QStringLiteral("guest_screen_subscribe"), 600,
        TaskPayload{QStringLiteral("d-1"), QStringLiteral("Экран"), QStringLiteral("guest-screen-app")}};
    // The dumped text is compared because it shows the order of keys. The payload comes after
    // relative_expiration, which is not alphabetical, so the order of insertion has to be kept.
    EXPECT_EQ(task.toJson().dump(),
              R"({"method":"guest_screen_subscribe","relative_expiration":600,"payload":)"
              R"({"terminal_id":"d-1","device_name":"Экран","component_key":"guest-screen-app"}})");
    // An attribute's value keeps its own JSON type: "b" is written with quotes and 2 without.
    const ConnectData connect{{Attribute{QStringLiteral("a"), "b"}, Attribute{QStringLiteral("n"), 2}}};
    EXPECT_EQ(connect.toJson().dump(), R"({"attributes":[{"key":"a","value":"b"},{"key":"n","value":2}]})");
}

// The JSON key has dashes, which a C++ name cannot have, so the field and the key differ and both
// directions need the mapping.
TEST(AuthData, RoundTripsWithTheDashedPolicyKey) {
    const Json json = Json::parse(R"({"access_token":"a","expires_in":300.9,"refresh_expires_in":1800,
        "refresh_token":"r","token_type":"Bearer","not-before-policy":5,"session_state":"s","scope":"email"})");
    const AuthData data = AuthData::fromJson(json);
    EXPECT_EQ(data.not_before_policy, 5);
    EXPECT_EQ(data.expires_in, 300);
    Json expected = json;
    expected["expires_in"] = 300;
    EXPECT_EQ(data.toJson(), expected);
}

TEST(RootPayload, SecondsLeftDropsTheFraction) {
    const Json json = Json::parse(R"({"seconds_left": 12.9, "payload": {
        "connection": {"terminal_id": "t", "component_name": "c"},
        "terminal_info": {"terminal": {"id": "1", "name": "n"}, "terminal_group": {"id": "2", "name": "g"},
                          "restaurant": {"name": "r", "company_name": "c", "address": "a"}}}})");
    // 12.9 gives 12, where rounding would give 13.
    EXPECT_EQ(RootPayload::fromJson(json).seconds_left, 12);
}

} // namespace
} // namespace gs
