// The score sheets (judgement of both methods, Fe, stiffness ratio and
// eccentricity, wall sheets of both storeys, required strength of both
// methods) of the largest two-storey project after a detail run with snow,
// into recording print jobs; and the sheet context with its gravity tables.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

std::unique_ptr<rk::Project> DetailRun() {
    return rk::bench::LargestProjectAfterRun(rk::CalcItem::Detail);
}

void BM_PrintScoreSheets(benchmark::State& state) {
    const auto p = DetailRun();
    const rk::SheetContext ctx(*p, rk::bench::RunForm());
    const rk::SheetRoutine sheets[] = {rk::SheetRoutine::JudgementFloorLoad,
                                       rk::SheetRoutine::JudgementArt88,
                                       rk::SheetRoutine::FeSheet,
                                       rk::SheetRoutine::StiffnessEccentricitySheet,
                                       rk::SheetRoutine::WallSheet1F,
                                       rk::SheetRoutine::WallSheet2F,
                                       rk::SheetRoutine::RequiredStrengthFloorLoad,
                                       rk::SheetRoutine::RequiredStrengthArt88};
    size_t pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (rk::SheetRoutine sheet : sheets) {
            rk::RecordingPrintJob job;
            rk::PrintSheet(job, ctx, sheet);
            pages += job.pageStarts().size();
            benchmark::DoNotOptimize(job.recording().calls().data());
        }
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintScoreSheets)->Unit(benchmark::kMillisecond);

void BM_SheetContext(benchmark::State& state) {
    const auto p = DetailRun();
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    for (auto _ : state) {
        rk::SheetContext ctx(*p, f);
        benchmark::DoNotOptimize(ctx.GravityTables[1].cell(1, 24));
    }
}
BENCHMARK(BM_SheetContext)->Unit(benchmark::kMicrosecond);

}  // namespace
