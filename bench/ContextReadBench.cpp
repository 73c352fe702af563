// How long reading a large context takes, beside a bare JSON parse of the same bytes.
#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace gs {
namespace {

// Decimals arrive as integers, fractions and texts, as terminals send them.
Json amount(int i) {
    switch (i % 3) {
    case 0: return 100 + i;
    case 1: return 99.5 + i;
    default: return std::to_string(150 + i) + ".50";
    }
}

Json modifier(int i) {
    return Json{
        {"name", "Добавка " + std::to_string(i)}, {"quantity", 1}, {"price", amount(i)}, {"cost", amount(i + 1)}};
}

Json product(const std::string& name, int i, int modifiers) {
    Json mods = Json::array();
    for (int m = 0; m < modifiers; ++m) mods.push_back(modifier(i + m));
    return Json{{"name", name + " " + std::to_string(i)},
                {"quantity", i % 4 == 0 ? Json(0.5) : Json(1 + i % 3)},
                {"price", amount(i)},
                {"cost", amount(i + 2)},
                {"modifiers", mods}};
}

Json tags() { return Json::array({"новинка", "острое", "хит"}); }

QByteArray largeContext() {
    Json items = Json::array();
    for (int i = 0; i < 300; ++i)
        items.push_back(Json{{"itemType", 1},
                             {"primary", product("Бургер с говядиной", i, 2)},
                             {"secondary", product("Напиток", i + 1, 1)},
                             {"modifiers", Json::array({modifier(i), modifier(i + 5)})}});
    Json promotions = Json::array();
    for (int i = 0; i < 50; ++i)
        promotions.push_back(Json{{"name", "Акция недели: второй кофе в подарок " + std::to_string(i)},
                                  {"tags", tags()},
                                  {"imageUrl", "https://cdn.example/promo/" + std::to_string(i) + ".png"}});
    Json recommendations = Json::array();
    for (int i = 0; i < 40; ++i)
        recommendations.push_back(Json{{"name", "Пирог с вишней " + std::to_string(i)},
                                       {"tags", tags()},
                                       {"imageUrl", "https://cdn.example/dish/" + std::to_string(i) + ".png"},
                                       {"price", amount(i)},
                                       {"weight", "0.250"},
                                       {"weightType", "кг"}});
    const Json loyalty{{"recommendations", recommendations},
                       {"promotions", promotions},
                       {"anonymousGreetingText", "Здравствуйте!"},
                       {"anonymousLoyaltyText", "Копите баллы"},
                       {"anonymousQrData", "https://loyalty.example/join?terminal=42"},
                       {"clientGreetingMessage", "Рады видеть вас снова"},
                       {"clientPointsTotal", 1250},
                       {"clientPointsAvailable", 1100},
                       {"orderPointsSpent", 120.5},
                       {"orderPointsEarned", 35},
                       {"promotionsApplied", 2},
                       {"bonusEarnEnabled", true},
                       {"loyaltyEnabled", true}};
    const Json context{
        {"terminalId", "6f1c2a34-9b7e-4d21-8f0a-2c5d7e9b1a40"},
        {"greetingText", "Добро пожаловать"},
        {"greetingLogoImage", "https://cdn.example/logo.png"},
        {"roundingRule", "Down"},
        {"greetingPromoImages", Json::array({"https://cdn.example/g1.png", "https://cdn.example/g2.png"})},
        {"currentIikoScreen", "OrderEditScreen"},
        {"orderOpened", true},
        {"order",
         {{"orderItems", items},
          {"id", "b1a2c3d4-0000-4000-8000-000000000001"},
          {"number", "1042"},
          {"loyalty", loyalty},
          {"client",
           {{"name", "Иван"},
            {"surname", "Петров"},
            {"phoneNumber", "+79990001122"},
            {"cardNumber", "7788"},
            {"imageUrl", "https://cdn.example/c.png"}}},
          {"discountAmount", "150.00"},
          {"status", "New"}}}};
    return QByteArray::fromStdString(context.dump());
}

const QByteArray& bytes() {
    static const QByteArray context = largeContext();
    return context;
}

void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(bytes().cbegin(), bytes().cend()));
    state.SetBytesProcessed(state.iterations() * bytes().size());
}

void BM_BareParseOrdered(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(bytes().cbegin(), bytes().cend()));
    state.SetBytesProcessed(state.iterations() * bytes().size());
}

void BM_ParseJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(parseJson(bytes()));
    state.SetBytesProcessed(state.iterations() * bytes().size());
}

// The whole read as a context message takes it: parse, build the records, apply.
void BM_ReadAndApplyContext(benchmark::State& state) {
    ScopedRegistry scope;
    scope.registry().registerSingleton<ToolsEventBus>(std::make_shared<ToolsEventBus>());
    ServiceAppContext contexts;
    for (auto _ : state) {
        contexts.setContext(AppContext::fromJson(parseJson(bytes())));
        benchmark::DoNotOptimize(contexts.context().get());
    }
    state.SetBytesProcessed(state.iterations() * bytes().size());
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareParseOrdered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndApplyContext)->Unit(benchmark::kMicrosecond);

// Prints the read's CPU time as a multiple of each parse's after the usual table (CPU time, because
// other work on a shared machine stretches wall time).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const auto read = m_times.find("BM_ReadAndApplyContext");
        if (read == m_times.end()) return;
        std::printf("context: %lld bytes\n", static_cast<long long>(bytes().size()));
        for (const char* parse : {"BM_BareParse", "BM_BareParseOrdered", "BM_ParseJson"}) {
            const auto bare = m_times.find(parse);
            if (bare != m_times.end()) std::printf("read / %s = %.2f\n", parse, read->second / bare->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace
} // namespace gs

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    gs::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
