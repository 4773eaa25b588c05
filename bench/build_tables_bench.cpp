// The input check's wall-table build of both storeys (BuildWallTables: the
// first storey, then the second) for the largest two-storey project: on each
// storey 100 walls and 100 openings in each direction, 200 columns, outer and
// partition finishes, braces and mud walls, first-storey foundations and a
// second-floor rectangle over part of the first storey. The registers are
// stored in reverse order so that the sorts have work to do.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/tables/build_tables.h"
#include "largest_project.h"

namespace {

using rk::bench::LargestTwoStoreyProject;
using rk::bench::SetRunValues;

void BM_BuildWallTablesBothStoreys(benchmark::State& state) {
    const auto original = LargestTwoStoreyProject();
    auto p = std::make_unique<rk::Project>();
    *p = *original;
    const int snowCase = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        p->Plans = original->Plans;  // the build sorts the wall and opening registers in place
        SetRunValues(*p, snowCase);
        state.ResumeTiming();
        rk::BuildWallTables(*p);
        benchmark::DoNotOptimize(p->wallTable(rk::Storey2F, rk::DirY).row[200][rk::WallCell::TotalStrength]);
    }
    // The build must have produced four full tables.
    for (int s : {rk::Storey1F, rk::Storey2F})
        for (int d : {rk::DirX, rk::DirY})
            if (p->wallTable(s, d).count != 200) state.SkipWithError("a table is not full");
}
BENCHMARK(BM_BuildWallTablesBothStoreys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
