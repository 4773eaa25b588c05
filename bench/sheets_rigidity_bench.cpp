// The four rigidity and torsion plans of the largest two-storey project
// after its score run, printed into recording jobs: what the sheets cost in
// core, beside the budget of 3 s for every sheet of such a project in a PDF.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/canvas/canvas.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

void BM_PrintRigidityAndTorsionPlans(benchmark::State& state) {
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    const std::unique_ptr<rk::Project> run = rk::bench::LargestProjectAfterRun(rk::CalcItem::Score);
    if (!run) {
        state.SkipWithError("the score run stopped");
        return;
    }
    const rk::SheetContext ctx{*run, f, [] { return rk::LocalTime{}; }};
    size_t calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (rk::SheetRoutine r : {rk::SheetRoutine::RigidityPlan1F, rk::SheetRoutine::RigidityPlan2F,
                                   rk::SheetRoutine::TorsionPlan1F, rk::SheetRoutine::TorsionPlan2F}) {
            rk::RecordingPrintJob job;
            rk::PrintSheet(job, ctx, r);
            calls += job.recording().calls().size();
        }
        benchmark::DoNotOptimize(calls);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_PrintRigidityAndTorsionPlans)->Unit(benchmark::kMillisecond);

}  // namespace
