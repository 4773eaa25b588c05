// The hardware plans of both storeys and the N-value sheet of every frame
// line of the largest two-storey project after an N-value run, into
// recording print jobs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

std::unique_ptr<rk::Project> NValueRun() {
    return rk::bench::LargestProjectAfterRun(rk::CalcItem::NValue, 0);
}

// The entries of the N-value tab: every listed line name + "軸組".
std::vector<std::string> LineEntries(const rk::Project& p) {
    std::vector<std::string> entries;
    for (const auto& names : p.LineNames)
        for (const std::string& name : names)
            if (!name.empty()) entries.push_back(name + "軸組");
    return entries;
}

void BM_PrintNValueSheets(benchmark::State& state) {
    const auto p = NValueRun();
    const rk::SheetContext ctx(*p, rk::bench::RunForm());
    const std::vector<std::string> entries = LineEntries(*p);
    size_t pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (rk::SheetRoutine plan : {rk::SheetRoutine::HardwarePlan1F, rk::SheetRoutine::HardwarePlan2F}) {
            rk::RecordingPrintJob job;
            rk::PrintSheet(job, ctx, plan);
            pages += job.pageStarts().size();
            benchmark::DoNotOptimize(job.recording().calls().data());
        }
        for (const std::string& entry : entries) {
            rk::RecordingPrintJob job;
            rk::PrintSheet(job, ctx, rk::SheetRoutine::NValueSheet, entry);
            pages += job.pageStarts().size();
            benchmark::DoNotOptimize(job.recording().calls().data());
        }
    }
    state.counters["sheets"] = static_cast<double>(entries.size() + 2);
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintNValueSheets)->Unit(benchmark::kMillisecond);

}  // namespace
