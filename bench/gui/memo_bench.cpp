// The input-check window's list of findings: every finding added as a line
// of its own, as many as a project with every register full gives (1,833).
#include <benchmark/benchmark.h>

#include <QWidget>
#include <string>

#include "gui/platform/controls.h"

namespace {

void BM_MemoAddFindings(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    QWidget parent;
    for (auto _ : state) {
        rk::gui::Memo memo(&parent);
        for (int i = 1; i <= lines; ++i)
            memo.addLine("1階　Y" + std::to_string(i % 35) + ".0通 X2.0を始点とするX方向壁と開口が重なっています！");
        benchmark::DoNotOptimize(memo.document());
    }
}
BENCHMARK(BM_MemoAddFindings)->Arg(1833)->Unit(benchmark::kMillisecond);

}  // namespace
