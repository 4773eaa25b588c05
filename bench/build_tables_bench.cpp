// The input check's wall-table build of both storeys (BuildWallTables: the
// first storey, then the second) for the largest two-storey project: on each
// storey 100 walls and 100 openings in each direction, 200 columns, outer and
// partition finishes, braces and mud walls, first-storey foundations and a
// second-floor rectangle over part of the first storey. The registers are
// stored in reverse order so that the sorts have work to do.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/calc/build_tables.h"

namespace {

template <class Reg>
void Add(Reg& reg, const rk::TPlanSegment& s) {
    reg[++reg.count] = s;
}

// Ten lines per direction, each of twenty one-module bays: wall, opening,
// wall, ... X line j lies on y = 1260 - 36 j and runs from x = 72; Y line j
// lies on x = 72 + 36 j and runs up from y = 1260.
void FillStorey(rk::StoreyRegisters& s) {
    for (int line = 9; line >= 0; --line)
        for (int bay = 19; bay >= 0; --bay) {
            const int y = 1260 - 36 * line, x = 72 + 36 * line;
            const int a = 72 + 36 * bay, b = 1260 - 36 * bay;
            auto& reg = bay % 2 ? s.Openings : s.Walls;
            const int code1 = bay % 2 ? 1 + bay % 4 : 1 + bay % 2;  // windows and doors; outer and partition walls
            Add(reg[rk::DirX], {a, y, a + 36, y, code1, 1 + bay % 3, 0});
            Add(reg[rk::DirY], {x, b, x, b - 36, code1, 1 + bay % 3, 0});
        }
    for (int i = 0; i < 200; ++i) s.Columns[++s.Columns.count] = {72 + 36 * (i % 20), 1260 - 36 * (i / 20), 1 + i % 3};
    for (int line = 0; line < 10; ++line) {
        const int y = 1260 - 36 * line, x = 72 + 36 * line;
        // Finishes along the whole line (one segment per line and group).
        Add(s.OuterSpecs[rk::DirX], {72, y, 72 + 36 * 20, y, 1, 1, 0});
        Add(s.OuterSpecs[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 3, 8, 0});
        Add(s.PartitionSpecs[rk::DirX], {72, y, 72 + 36 * 20, y, 8, 4, 0});
        Add(s.PartitionSpecs[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 1, 2, 0});
        // Braces on five walls of every line, mud walls on the other five.
        for (int bay = 0; bay < 20; bay += 2) {
            const int a = 72 + 36 * bay, b = 1260 - 36 * bay;
            auto& reg = bay % 4 ? s.MudWalls : s.Braces;
            const int code1 = bay % 4 ? 5 + 2 * (bay / 4 % 4) : 1 + bay / 4 + line % 10;
            Add(reg[rk::DirX], {a, y, a + 36, y, code1, 1 + bay % 3, 0});
            Add(reg[rk::DirY], {x, b, x, b - 36, code1, 1 + bay % 3, 0});
        }
    }
}

std::unique_ptr<rk::Project> LargestTwoStoreyProject() {
    auto p = std::make_unique<rk::Project>();
    FillStorey(p->plan(rk::Storey1F));
    FillStorey(p->plan(rk::Storey2F));
    for (int line = 0; line < 10; ++line) {
        const int y = 1260 - 36 * line, x = 72 + 36 * line;
        Add(p->Foundations[rk::DirX], {72, y, 72 + 36 * 20, y, 1 + line % 3, 0, 0});
        Add(p->Foundations[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 1 + line % 3, 0, 0});
    }
    // The second storey over the left half of the first (kind 1: 1-2階床).
    rk::RectRegister& g = p->plan(rk::Storey1F).GravityRects;
    g[++g.count] = {72, 1260, 432, 900, 0, 0, 1};
    return p;
}

void SetRunValues(rk::Project& p, int snowCase) {
    p.CalcOpenFlag = 1;
    p.GridModule = 910;
    p.StoreyCount = 2;
    p.SnowCase = snowCase;
}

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
        benchmark::DoNotOptimize(p->wallTable(rk::Storey2F, rk::DirY).row[200][26]);
    }
    // The build must have produced four full tables.
    for (int s : {rk::Storey1F, rk::Storey2F})
        for (int d : {rk::DirX, rk::DirY})
            if (p->wallTable(s, d).count != 200) state.SkipWithError("a table is not full");
}
BENCHMARK(BM_BuildWallTablesBothStoreys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
