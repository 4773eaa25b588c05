// The full repaint of the plan canvas: the grid and every layer of a sheet of
// the densest legal plan, through the Qt canvas into an image of the
// canvas's size (the image cleared, then DrawPlanSheet): once on an ordinary
// image cleared by its painter, once through a paint box as the plan window
// paints. Runs under Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "core/draw/plan_sheet.h"
#include "densest_plan.h"
#include "gui/platform/fonts.h"
#include "gui/platform/form.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/qt_canvas.h"

namespace {

using namespace rk;

void BM_PlanRepaint(benchmark::State& state) {
    const int sheet = static_cast<int>(state.range(0)), zoom = static_cast<int>(state.range(1));
    auto p = bench::DensestPlan();
    p->CurrentSheet = sheet;
    p->ZoomPercent = zoom;
    const int w = zoom == 100 ? 800 : 1600, h = zoom == 100 ? 1440 : 2880;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    gui::QtCanvas c(&painter, gui::kLayoutDpi, &image);
    c.font.name = "ＭＳ Ｐゴシック";
    const QColor background = gui::ToQColor(RGBColor(255, 255, 225));
    const int scrollV = zoom == 100 ? 780 : 2100;
    for (auto _ : state) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), background);
        DrawPlanSheet(c, *p, zoom, 0, scrollV);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlanRepaint)
    ->ArgNames({"sheet", "zoom"})
    ->ArgsProduct({{1, 3, 4, 10, 15}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

// The same repaint through a paint box of the canvas's size on a shown
// window: its invalidate clears the backing image and runs the paint, and
// every primitive asks the box for a screen update.
void BM_PlanBoxRepaint(benchmark::State& state) {
    const int sheet = static_cast<int>(state.range(0)), zoom = static_cast<int>(state.range(1));
    auto p = bench::DensestPlan();
    p->CurrentSheet = sheet;
    p->ZoomPercent = zoom;
    const int w = zoom == 100 ? 800 : 1600, h = zoom == 100 ? 1440 : 2880;
    const int scrollV = zoom == 100 ? 780 : 2100;
    gui::Form form(gui::FormKind::Normal, "bench", 400, 300);
    form.show();
    auto* box = new gui::PaintBox(&form);
    box->setBackground(RGBColor(255, 255, 225));
    box->setBounds(0, 0, w, h);
    box->canvas().font.name = "ＭＳ Ｐゴシック";
    box->OnPaint = [&] { DrawPlanSheet(box->canvas(), *p, zoom, 0, scrollV); };
    for (auto _ : state) {
        box->invalidate();
        benchmark::DoNotOptimize(box->image().constBits());
    }
}
BENCHMARK(BM_PlanBoxRepaint)
    ->ArgNames({"sheet", "zoom"})
    ->ArgsProduct({{1, 3, 4, 10, 15}, {100, 200}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
