// Register edits on full registers of the largest project: the overlap
// resolver of the walls and deletions at a point. Each iteration restores
// the register from a copy first (a copy of a few kilobytes).
#include <benchmark/benchmark.h>

#include <string>

#include "core/canvas/canvas.h"
#include "core/edit/delete_at.h"
#include "core/edit/overlap.h"
#include "core/edit/tools.h"
#include "core/edit/ui_port.h"
#include "largest_project.h"

namespace {

// A plan window that answers every message at once.
class QuietUi : public rk::PlanUi {
public:
    void ShowMessage(const std::string&) override { ++messages; }
    std::optional<std::string> AskRoomName() override { return std::nullopt; }
    void InvalidatePlan() override {}
    void InvalidateLegend() override {}
    rk::Canvas& PlanCanvas() override { return canvas; }
    rk::Canvas& LegendCanvas() override { return canvas; }
    void SetPlanSize(int, int) override {}
    void SetScrollRanges(int, int) override {}
    int HorzPosition() const override { return 0; }
    int VertPosition() const override { return 0; }
    void SetHorzPosition(int) override {}
    void SetVertPosition(int) override {}
    int messages = 0;
    rk::RecordingCanvas canvas;
};

// The new wall along the whole bottom line (72..756 on y 1260), which covers
// the ten stored walls of that line; or a wall on a line without walls.
void BM_ResolveOverlapFullWalls(benchmark::State& state, bool hits) {
    auto p = rk::bench::LargestTwoStoreyProject();
    rk::PlanTools tools;
    tools.SpeedButton(2).Down = true;
    p->DragState = 1;
    p->ZoomPercent = 100;
    const int y = hits ? 1260 : 1260 - 36 * 15;
    p->NewX1 = 72, p->NewY1 = y, p->NewX2 = 756, p->NewY2 = y;
    const auto walls = p->plan(rk::Storey1F).Walls;
    QuietUi ui;
    for (auto _ : state) {
        p->plan(rk::Storey1F).Walls = walls;
        rk::ResolveOverlap(*p, tools, ui, rk::SegmentKind::Walls, rk::Storey1F);
        benchmark::DoNotOptimize(p->plan(rk::Storey1F).Walls[rk::DirX].count);
    }
    state.counters["messages"] = benchmark::Counter(ui.messages, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_ResolveOverlapFullWalls, covering_a_line, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ResolveOverlapFullWalls, no_overlap, false)->Unit(benchmark::kMicrosecond);

// A right press on the corner (72, 1260): the X wall and the Y wall there.
void BM_DeleteWallsAtFull(benchmark::State& state) {
    auto p = rk::bench::LargestTwoStoreyProject();
    rk::PlanTools tools;
    tools.SpeedButton(2).Down = true;
    p->CurrentSheet = 1;
    const auto walls = p->plan(rk::Storey1F).Walls;
    QuietUi ui;
    for (auto _ : state) {
        p->plan(rk::Storey1F).Walls = walls;
        rk::DeleteSegmentsAt(*p, tools, ui, rk::SegmentKind::Walls, rk::Storey1F, 72, 1260);
        benchmark::DoNotOptimize(p->plan(rk::Storey1F).Walls[rk::DirX].count);
    }
}
BENCHMARK(BM_DeleteWallsAtFull)->Unit(benchmark::kMicrosecond);

// A right press on the first of 200 columns: 199 sweeps over 199 slots.
void BM_DeleteColumnsAtFull(benchmark::State& state) {
    auto p = rk::bench::LargestTwoStoreyProject();
    rk::PlanTools tools;
    tools.SpeedButton(1).Down = true;
    p->CurrentSheet = 1;
    const rk::ColumnRegister columns = p->plan(rk::Storey1F).Columns;
    QuietUi ui;
    for (auto _ : state) {
        p->plan(rk::Storey1F).Columns = columns;
        rk::DeleteColumnsAt(*p, tools, ui, rk::Storey1F, columns[1].X, columns[1].Y);
        benchmark::DoNotOptimize(p->plan(rk::Storey1F).Columns.count);
    }
}
BENCHMARK(BM_DeleteColumnsAtFull)->Unit(benchmark::kMicrosecond);

}  // namespace
