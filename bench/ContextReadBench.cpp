// How long reading a large context takes, beside a bare JSON parse of the same bytes.
#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "support/di/ServiceRegistry.h"
#include "support/events/ToolsEventBus.h"

#include "LargeContext.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace gs {
namespace {

const QByteArray& bytes() {
    static const QByteArray context = QByteArray::fromStdString(bench::largeContext().dump());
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
