// The first-storey wall-table build of the largest project: 100 walls and
// 100 openings in each direction, 200 columns, finishes and foundations along
// every line, stored in reverse order so that the sorts have work to do.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/tables/wall_table.h"

namespace {

std::unique_ptr<rk::Project> LargestProject() {
    auto p = std::make_unique<rk::Project>();
    p->CalcOpenFlag = 1;
    p->GridModule = 910;
    p->StoreyCount = 1;
    rk::StoreyRegisters& s = p->plan(rk::Storey1F);
    // Ten lines per direction, each of ten bays: wall, opening, wall, ...
    for (int line = 9; line >= 0; --line)
        for (int bay = 19; bay >= 0; --bay) {
            const int y = 1260 - 36 * line, x = 72 + 36 * line;
            const int a = 72 + 36 * bay, b = 1260 - 36 * bay;
            auto& reg = bay % 2 ? s.Openings : s.Walls;
            const int code1 = bay % 2 ? 1 + bay % 4 : 1 + bay % 2;
            reg[rk::DirX][++reg[rk::DirX].count] = {a, y, a + 36, y, code1, 1 + bay % 3, 0};
            reg[rk::DirY][++reg[rk::DirY].count] = {x, b, x, b - 36, code1, 1 + bay % 3, 0};
        }
    for (int i = 0; i < 200; ++i) s.Columns[++s.Columns.count] = {72 + 36 * (i % 20), 1260 - 36 * (i / 20), 1 + i % 3};
    for (int line = 0; line < 10; ++line) {
        const int y = 1260 - 36 * line, x = 72 + 36 * line;
        s.OuterSpecs[rk::DirX][++s.OuterSpecs[rk::DirX].count] = {72, y, 72 + 36 * 20, y, 1, 1, 0};
        s.OuterSpecs[rk::DirY][++s.OuterSpecs[rk::DirY].count] = {x, 1260, x, 1260 - 36 * 20, 3, 8, 0};
        p->Foundations[rk::DirX][++p->Foundations[rk::DirX].count] = {72, y, 72 + 36 * 20, y, 1, 0, 0};
        p->Foundations[rk::DirY][++p->Foundations[rk::DirY].count] = {x, 1260, x, 1260 - 36 * 20, 2, 0, 0};
    }
    return p;
}

void BM_CalcWallTable1F(benchmark::State& state) {
    const auto original = LargestProject();
    auto p = std::make_unique<rk::Project>();
    for (auto _ : state) {
        state.PauseTiming();
        p->Plans = original->Plans;  // the build sorts the registers in place
        p->Foundations = original->Foundations;
        p->CalcOpenFlag = 1;
        p->GridModule = 910;
        p->StoreyCount = 1;
        state.ResumeTiming();
        rk::CalcWallTable1F(*p);
        benchmark::DoNotOptimize(p->wallTable(rk::Storey1F, rk::DirX).row[1][rk::WallCell::TotalStrength]);
    }
}
BENCHMARK(BM_CalcWallTable1F)->Unit(benchmark::kMillisecond);

}  // namespace
