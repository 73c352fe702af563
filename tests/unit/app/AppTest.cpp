/*
 * Covers the way a pairing payload takes from the command line into storage and back on the next
 * start, along with the services that keep it and the device name. Parsing is tested alone first,
 * then through App::start with a temporary home directory. Many checks read the captured log, so
 * the exact log texts are part of what is tested.
 */
#include "app/App.h"
#include "app/services/ServiceDevice.h"
#include "app/services/ServicePayloads.h"
#include "config/ConfigProduct.h"
#include "support/TestServices.h"
#include "support/storage/AppPaths.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

// Contains spaces between members and inside the name "Касса 1", so splitting it at spaces cuts
// through a value as well.
const QString kPayload = QStringLiteral(
    R"({"connection": {"terminal_id": "t-1", "component_name": "plugin"}, "terminal_info": {"terminal": )"
    R"({"id": "a", "name": "Касса 1"}, "terminal_group": {"id": "g", "name": "Зал"}, "restaurant": )"
    R"({"name": "R", "company_name": "C", "address": "Addr"}}})");

TEST(TryParsePayloadData, JoinsArgumentsSplitAtSpaces) {
    test::TestServices services;
    // The pieces must be joined again with single spaces. Joined without them the JSON would still
    // parse, but the name would come out as "Касса1".
    const auto data = App::tryParsePayloadData(kPayload.split(QLatin1Char(' ')));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->connection.terminalId, "t-1");
    EXPECT_EQ(data->terminal_info.terminal.name, "Касса 1");
    EXPECT_TRUE(services.log().contains("[App.tryParsePayloadData] step1 json {\"connection\""));
    EXPECT_TRUE(services.log().contains("[App.tryParsePayloadData] step2 payload {\"connection\""));
}

TEST(TryParsePayloadData, RefusesWhatIsNotAPairingObject) {
    // In order: a valid array split in two, a bare number, text that is not JSON, an object with
    // members missing, and a terminal_id of the wrong type.
    const std::vector<QStringList> bad{
        {"[1,", "2]"},
        {"42"},
        {"{not json"},
        {R"({"connection": {"terminal_id": "t"}})"},
        {R"({"connection": {"terminal_id": 5, "component_name": "p"}, "terminal_info": {}})"}};
    for (const QStringList& args : bad) {
        // Created for each case, so the error line found in the log belongs to this input.
        test::TestServices services;
        EXPECT_FALSE(App::tryParsePayloadData(args)) << args.join(' ').toStdString();
        EXPECT_TRUE(services.log().contains("[E] [App.tryParsePayloadData] Error parse args  ERROR: "));
    }
}

TEST(TryParsePayloadData, NoArgumentsIsSkipped) {
    test::TestServices services;
    // No arguments is a normal start: the result is empty, but the log line is informational and
    // not an error.
    EXPECT_FALSE(App::tryParsePayloadData({}));
    EXPECT_TRUE(services.log().contains("[I] [App.tryParsePayloadData] tryParsePayloadData in args []"));
    EXPECT_TRUE(services.log().contains("Args is empty skip"));
}

// A coroutine with reference parameters keeps only the references, so args and uiStarted must
// outlive the await. In startOnce both do.
QCoro::Task<void> startWith(const QStringList& args, bool& uiStarted) {
    co_await App::start(std::make_shared<ConfigProduct>(), args, [&uiStarted] { uiStarted = true; });
}

TEST(AppStart, ACommandLinePayloadReplacesTheStoredPairingAndIsRestoredNextTime) {
    // Shared by all the starts below, so what one start stores the next can read.
    QTemporaryDir home;
    auto startOnce = [&](const QStringList& args) {
        // Each start gets its own registry, as a new process would, which leaves the files under
        // home as the only link between starts.
        ScopedRegistry scope;
        scope.registry().registerSingleton<AppPaths>(std::make_shared<AppPaths>(home.path()));
        bool uiStarted = false;
        test::await(startWith(args, uiStarted));
        EXPECT_TRUE(uiStarted);
        return service<ServicePayloads>()->payload();
    };
    // The first start has neither arguments nor a stored pairing and must still reach the UI
    // callback.
    startOnce({});
    const auto first = startOnce(kPayload.split(' '));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seconds_left, 1);
    const auto restored = startOnce({});
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->payload, first->payload);
    // Valid JSON but not an object: it is refused, and the pairing stored earlier stays in force.
    const auto afterBadArgs = startOnce({"[1,2]"});
    ASSERT_TRUE(afterBadArgs);
    EXPECT_EQ(afterBadArgs->payload, first->payload);
}

TEST(ServicePayloads, ClearRemovesTheKeyAndADamagedRecordCountsAsUnpaired) {
    test::TestServices services(true);
    auto storage = service<ToolsStorage>();
    // The record parses as JSON, but its payload is a number, so the damage shows only when the
    // members are read.
    storage->putString(StorageKeys::payload, "{\"seconds_left\": 1, \"payload\": 7}");
    ServicePayloads payloads;
    payloads.init();
    EXPECT_FALSE(payloads.payload());
    EXPECT_TRUE(services.log().contains("[E] [ServicePayloads.init] Stored payload is unreadable"));

    payloads.setData(RootPayload{3, PayloadData::fromJson(parseJson(kPayload.toUtf8()))});
    EXPECT_TRUE(storage->getStringNullable(StorageKeys::payload));
    payloads.clear();
    EXPECT_FALSE(storage->getStringNullable(StorageKeys::payload));
    // clear() leaves a log line under the name of setData, the one for a null value.
    EXPECT_TRUE(services.log().contains("[ServicePayloads.setData] Вызван null"));
}

TEST(ServiceDevice, WithoutAStoredNameFetchesOnceAndAnswersEmpty) {
    test::TestServices services(true);
    auto device = service<ServiceDevice>();
    device->init();
    EXPECT_EQ(test::await(device->getDeviceName()), "");
    // The second call must not fetch again even though the first answer was empty. An empty name
    // counts as an answer, so fetchCount() stays at 1.
    EXPECT_EQ(test::await(device->getDeviceName()), "");
    EXPECT_EQ(device->fetchCount(), 1);
    EXPECT_TRUE(services.log().contains("[ServiceDevice.init] Вызван null"));
}

} // namespace
} // namespace gs
