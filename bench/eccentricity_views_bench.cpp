// A repaint of the six eccentricity views of the score window (frame, walls
// and openings, tables, dimension lines, marks and gravity rectangles) for
// the largest two-storey project after its score run, on the recording
// canvas; a frame at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/draw/eccentricity_frames.h"
#include "core/draw/eccentricity_views.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "largest_project.h"

namespace {

void BM_PaintSixEccentricityViews(benchmark::State& state) {
    const std::unique_ptr<rk::Project> run = rk::bench::LargestProjectAfterRun(rk::CalcItem::Score);
    if (!run) {
        state.SkipWithError("the score run stopped");
        return;
    }
    rk::RecordingCanvas c;
    size_t calls = 0;
    for (auto _ : state) {
        c.clear();
        for (rk::Storey s : {rk::Storey1F, rk::Storey2F}) {
            rk::BeginEccentricityView(c);
            rk::DrawRigidityFrame(c);
            rk::DrawRigidityView(c, *run, s);
            rk::BeginEccentricityView(c);
            rk::DrawTorsionFrame(c);
            rk::DrawTorsionView(c, *run, s);
            rk::BeginEccentricityView(c);
            rk::DrawGravityGrid(c);
            rk::DrawGravityView(c, *run, s);
        }
        calls = c.calls().size();
        benchmark::DoNotOptimize(calls);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_PaintSixEccentricityViews)->Unit(benchmark::kMillisecond);

}  // namespace
