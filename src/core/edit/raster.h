#pragma once
// The plan's coordinates, its two input rasters and the conversions between
// the 100 % model pixels that the registers store and the screen pixels of
// the 200 % view.
//
// Model px: the pixels of the 100 % view, 36 per grid module; grid line Xi at
// x = 72 + 36i (i = 0..19), grid line Yj at y = 1260 - 36j (j = 0..34). At
// 200 % a model point (x, y) is shown at (2x, 2y).
#include "core/canvas/canvas.h"

namespace rk {

// The plan area holds segments, columns, footing stones and room names; the
// rectangle area, one module wider to the left and downward, holds the
// rectangles and the start of a gable wall. Bounds inclusive, model px.
inline constexpr int kPlanLeft = 72, kPlanRight = 756, kPlanTop = 36, kPlanBottom = 1260;
inline constexpr int kRectLeft = 36, kRectRight = 756, kRectTop = 36, kRectBottom = 1296;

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
// coordinate in screen px of the zoom, any value.
constexpr int SnapPlanX100(int v) { return SnapToRaster(v, 72, 756, 18); }
constexpr int SnapPlanY100(int v) { return SnapToRaster(v, 36, 1260, 18); }
constexpr int SnapPlanX200(int v) { return SnapToRaster(v, 144, 1512, 12); }
constexpr int SnapPlanY200(int v) { return SnapToRaster(v, 72, 2520, 12); }
constexpr int SnapRectX100(int v) { return SnapToRaster(v, 36, 756, 18); }
constexpr int SnapRectY100(int v) { return SnapToRaster(v, 36, 1296, 18); }
constexpr int SnapRectX200(int v) { return SnapToRaster(v, 72, 1512, 12); }
constexpr int SnapRectY200(int v) { return SnapToRaster(v, 72, 2592, 12); }

// 200 % screen px to model px: Round((X - 144) / 2) + 72 and
// Round((Y - 72) / 2) + 36, rounding halves to even. A raster value gives
// exactly its half.
int ModelX200(int X);
int ModelY200(int Y);
Point Model200(Point screen);
// Screen px of the zoom (100 or 200 %) to model px.
Point ModelPoint(int zoomPercent, Point screen);

// Model px to 200 % screen px, worked out in 64 bits: any value has a
// device position (kept within DevicePos's bounds).
constexpr int ScreenX200(int x) { return DevicePos(2 * (int64_t{x} - 72) + 144); }
constexpr int ScreenY200(int y) { return DevicePos(2 * (int64_t{y} - 36) + 72); }
constexpr Point Screen200(Point model) { return {ScreenX200(model.x), ScreenY200(model.y)}; }
// Model px to screen px of the zoom (100 or 200 %), kept as above.
constexpr Point ScreenPoint(int zoomPercent, int x, int y) {
    return zoomPercent == 200 ? Screen200({x, y}) : Point{DevicePos(x), DevicePos(y)};
}

}  // namespace rk
