#pragma once
// The plan's two input rasters and the conversions between the 100 % model
// pixels that the registers store and the screen pixels of the 200 % view.
//
// Model px: the pixels of the 100 % view, kModulePx per grid module, grid
// line X0 at kGridX0 and Y0 at kGridY0 (model/plan_geometry.h). At 200 % a
// model point (x, y) is shown at (2x, 2y).
#include "core/canvas/canvas.h"
#include "core/model/plan_geometry.h"

namespace rk {

// Whether a point lies in the plan area or in the rectangle area
// (model/plan_geometry.h), bounds included.
constexpr bool InPlanArea(int x, int y) {
    return x >= kPlanLeft && x <= kPlanRight && y >= kPlanTop && y <= kPlanBottom;
}
constexpr bool InRectArea(int x, int y) {
    return x >= kRectLeft && x <= kRectRight && y >= kRectTop && y <= kRectBottom;
}

// The raster point lo + step*k nearest to v, with v at or below lo giving lo
// and v above hi giving hi; a value half-way between two points goes to the
// smaller one. step is even and hi lies on the raster.
constexpr int SnapToRaster(int v, int lo, int hi, int step) {
    if (v <= lo) return lo;
    if (v > hi) return hi;
    // lo < v <= hi: the point c with c - step/2 < v <= c + step/2.
    const int k = (v - lo - step / 2 + step - 1) / step;
    return lo + step * k;
}

// The snap functions of the two rasters at both zooms; v is a mouse
// coordinate in screen px of the zoom, any value. Each raster spans its area
// (at 200 % twice its model px); its points lie half a module (18 px) apart
// at 100 % and 12 screen px (6 model px) apart at 200 %.
constexpr int SnapPlanX100(int v) { return SnapToRaster(v, kPlanLeft, kPlanRight, 18); }
constexpr int SnapPlanY100(int v) { return SnapToRaster(v, kPlanTop, kPlanBottom, 18); }
constexpr int SnapPlanX200(int v) { return SnapToRaster(v, 2 * kPlanLeft, 2 * kPlanRight, 12); }
constexpr int SnapPlanY200(int v) { return SnapToRaster(v, 2 * kPlanTop, 2 * kPlanBottom, 12); }
constexpr int SnapRectX100(int v) { return SnapToRaster(v, kRectLeft, kRectRight, 18); }
constexpr int SnapRectY100(int v) { return SnapToRaster(v, kRectTop, kRectBottom, 18); }
constexpr int SnapRectX200(int v) { return SnapToRaster(v, 2 * kRectLeft, 2 * kRectRight, 12); }
constexpr int SnapRectY200(int v) { return SnapToRaster(v, 2 * kRectTop, 2 * kRectBottom, 12); }

// 200 % screen px to model px: Round((X - 144) / 2) + 72 and
// Round((Y - 72) / 2) + 36 (144 and 72 the plan area's left and top at
// 200 %), rounding halves to even. A raster value gives exactly its half.
int ModelX200(int X);
int ModelY200(int Y);
Point Model200(Point screen);
// Screen px of the zoom (100 or 200 %) to model px.
Point ModelPoint(int zoomPercent, Point screen);

// Model px to 200 % screen px, worked out in 64 bits: any value has a
// device position (kept within DevicePos's bounds).
constexpr int ScreenX200(int x) { return DevicePos(2 * (int64_t{x} - kPlanLeft) + 2 * kPlanLeft); }
constexpr int ScreenY200(int y) { return DevicePos(2 * (int64_t{y} - kPlanTop) + 2 * kPlanTop); }
constexpr Point Screen200(Point model) { return {ScreenX200(model.x), ScreenY200(model.y)}; }
// Model px to screen px of the zoom (100 or 200 %), kept as above.
constexpr Point ScreenPoint(int zoomPercent, int x, int y) {
    return zoomPercent == 200 ? Screen200({x, y}) : Point{DevicePos(x), DevicePos(y)};
}

}  // namespace rk
