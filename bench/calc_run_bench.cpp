// The whole calculation run of each item (steps 2 to 44 on a copy of the
// project, wall tables included) for the largest two-storey project, with
// snow; and the copy alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/results/calc_run.h"
#include "core/shell/general_items.h"
#include "largest_project.h"

namespace {

void BM_RunCalculation(benchmark::State& state) {
    const auto p = rk::bench::LargestTwoStoreyProject();
    rk::bench::SetRunValues(*p, 1);
    std::vector<std::string> messages;
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    rk::ApplyGeneralItems(*p, f, messages);
    rk::bench::SetRunValues(*p, 1);
    const auto item = static_cast<rk::CalcItem>(state.range(0));
    std::unique_ptr<rk::Project> out;
    for (auto _ : state) {
        out = rk::RunCalculation(*p, f, item, 1);
        benchmark::DoNotOptimize(out->wallTable(rk::Storey2F, rk::DirY).row[200][26]);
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

// The eccentricity chain of both storeys (steps 27 to 38: rigidity lines and
// centre, torsion, centre of gravity, stiffness ratio, strength totals and
// the gravity tables) on the result of a score run.
void BM_EccentricitySteps(benchmark::State& state) {
    const auto p = rk::bench::LargestTwoStoreyProject();
    rk::bench::SetRunValues(*p, 1);
    std::vector<std::string> messages;
    const rk::GeneralItemsForm f = rk::bench::RunForm();
    rk::ApplyGeneralItems(*p, f, messages);
    rk::bench::SetRunValues(*p, 1);
    const auto work = rk::RunCalculation(*p, f, rk::CalcItem::Score, 1);
    const rk::CalcSteps& steps = rk::DefaultCalcSteps();
    for (auto _ : state) {
        for (int n = 27; n <= 38; ++n) steps.step[static_cast<size_t>(n)](*work, f);
        benchmark::DoNotOptimize(work->TorsionWorksheet[rk::Storey1F].XLineKdd[206]);
    }
}
BENCHMARK(BM_EccentricitySteps)->Unit(benchmark::kMicrosecond);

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
