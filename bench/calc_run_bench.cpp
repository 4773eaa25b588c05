// The whole calculation run of each item (steps 2 to 44 on a copy of the
// project, wall tables included) for the largest two-storey project, with
// snow; and the copy alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

void BM_RunCalculation(benchmark::State& state) {
    const auto p = rk::bench::LargestProjectReadyToRun();
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    const auto item = static_cast<rk::CalcItem>(state.range(0));
    std::unique_ptr<rk::Project> out;
    for (auto _ : state) {
        out = rk::RunCalculation(*p, f, item, 1);
        benchmark::DoNotOptimize(out->wallTable(rk::Storey2F, rk::DirY).row[200][rk::WallCell::TotalStrength]);
    }
    for (int s : {rk::Storey1F, rk::Storey2F})
        for (int d : {rk::DirX, rk::DirY})
            if (out->wallTable(s, d).count != 200) state.SkipWithError("a table is not full");
}
BENCHMARK(BM_RunCalculation)
    ->Arg(static_cast<int>(rk::CalcItem::Score))
    ->Arg(static_cast<int>(rk::CalcItem::Detail))
    ->Arg(static_cast<int>(rk::CalcItem::NValue))
    ->Unit(benchmark::kMillisecond);

using rk::CalcStep;

// A part of the run from step `first` to step `last`, as the benchmark's
// arguments: the steps' numbers, which name the part in the report.
std::vector<int64_t> Part(CalcStep first, CalcStep last) {
    return {static_cast<int64_t>(first), static_cast<int64_t>(last)};
}

// Each part of the run on the result of a score run with snow, the steps
// run again in their order: the wall tables (2, 3), the detail lists (4 to
// 6), the required strength by floor area (7 to 14), the floor
// magnification and line sums (15 to 20), Article 88 (21 to 26), the
// eccentricity chain (27 to 38), Fe and the score tables (39 to 41), the
// score chain as a whole (4 to 41) and the N-values (42 to 44).
void BM_RunSteps(benchmark::State& state) {
    const auto p = rk::bench::LargestProjectReadyToRun();
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    const auto work = rk::RunCalculation(*p, f, rk::CalcItem::NValue, 1);
    work->CalcOpenFlag = 1;
    const rk::CalcSteps& steps = rk::DefaultCalcSteps();
    const auto first = static_cast<CalcStep>(state.range(0)), last = static_cast<CalcStep>(state.range(1));
    for (auto _ : state) {
        if (first <= CalcStep::CalcWallTable1F) {
            // The build sorts the registers in place: start from the stored order.
            state.PauseTiming();
            work->Plans = p->Plans;
            state.ResumeTiming();
        }
        for (CalcStep s = first; s <= last; s = rk::Next(s)) steps[s](*work, f);
        benchmark::DoNotOptimize(work->Grids.Fes.StringGrid5.cell(1, 1));
    }
}
BENCHMARK(BM_RunSteps)
    ->Args(Part(CalcStep::CalcWallTable1F, CalcStep::CalcWallTable2F))
    ->Args(Part(CalcStep::ClearScoreGrids, CalcStep::FillWallDetail2F))
    ->Args(Part(CalcStep::CalcRequiredAreas, CalcStep::FillCdTable))
    ->Args(Part(CalcStep::CalcFloorSpecRects, CalcStep::SumLines2FY))
    ->Args(Part(CalcStep::CalcPlanExtents, CalcStep::CalcArt88Qi))
    ->Args(Part(CalcStep::CalcRigidityLines2F, CalcStep::FillGravityTable1F))
    ->Args(Part(CalcStep::CalcFe, CalcStep::FillScoreArt88))
    ->Args(Part(CalcStep::ClearScoreGrids, CalcStep::FillScoreArt88))
    ->Args(Part(CalcStep::CalcNValueX, CalcStep::FillNValueGrid))
    ->Unit(benchmark::kMicrosecond);

// What the working copy and the commit cost: copying the project value.
void BM_CopyProject(benchmark::State& state) {
    const auto p = rk::bench::LargestTwoStoreyProject();
    auto out = std::make_unique<rk::Project>();
    for (auto _ : state) {
        *out = *p;
        benchmark::DoNotOptimize(out->StoreyCount);
    }
}
BENCHMARK(BM_CopyProject)->Unit(benchmark::kMicrosecond);

}  // namespace
