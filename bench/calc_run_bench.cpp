// The whole calculation run of each item (steps 2 to 44 on a copy of the
// project, wall tables included) for the largest two-storey project, with
// snow; and the copy alone.
#include <benchmark/benchmark.h>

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
    const int first = static_cast<int>(state.range(0)), last = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (first <= 2) {
            // The build sorts the registers in place: start from the stored order.
            state.PauseTiming();
            work->Plans = p->Plans;
            state.ResumeTiming();
        }
        for (int n = first; n <= last; ++n) steps.step[static_cast<size_t>(n)](*work, f);
        benchmark::DoNotOptimize(work->Grids.Fes.StringGrid5.cell(1, 1));
    }
}
BENCHMARK(BM_RunSteps)
    ->Args({2, 3})
    ->Args({4, 6})
    ->Args({7, 14})
    ->Args({15, 20})
    ->Args({21, 26})
    ->Args({27, 38})
    ->Args({39, 41})
    ->Args({4, 41})
    ->Args({42, 44})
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
