// The N-value steps of the calculation run on the largest two-storey
// project (full wall tables of both storeys and directions), with snow:
// each direction's run and the fill of the N-value table grid.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/results/calc_run.h"
#include "core/results/nvalue.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

// The project as the N-value item of a run leaves it: tables built, N-values done.
std::unique_ptr<rk::Project> AfterNValueRun() {
    return rk::bench::LargestProjectAfterRun(rk::CalcItem::NValue);
}

void BM_CalcNValueX(benchmark::State& state) {
    const auto p = AfterNValueRun();
    for (auto _ : state) {
        rk::CalcNValueX(*p);
        benchmark::DoNotOptimize(p->NValueRows[rk::Storey1F][rk::DirX]);
    }
    if (p->NValueRows[rk::Storey1F][rk::DirX] == 0) state.SkipWithError("no first-storey X points");
}
BENCHMARK(BM_CalcNValueX)->Unit(benchmark::kMicrosecond);

void BM_CalcNValueY(benchmark::State& state) {
    const auto p = AfterNValueRun();
    for (auto _ : state) {
        rk::CalcNValueY(*p);
        benchmark::DoNotOptimize(p->NValueRows[rk::Storey1F][rk::DirY]);
    }
    if (p->NValueRows[rk::Storey1F][rk::DirY] == 0) state.SkipWithError("no first-storey Y points");
}
BENCHMARK(BM_CalcNValueY)->Unit(benchmark::kMicrosecond);

void BM_FillNValueGrid(benchmark::State& state) {
    const auto p = AfterNValueRun();
    for (auto _ : state) {
        rk::FillNValueGrid(*p);
        benchmark::DoNotOptimize(p->Grids.Nchi.StringGrid1.rowCount());
    }
}
BENCHMARK(BM_FillNValueGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
