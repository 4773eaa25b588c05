#include "core/edit/raster.h"

#include <cmath>

namespace rk {

// The division is done in floating point and rounded to the nearest integer,
// halves to even (the default rounding mode), so an odd screen value gives
// the even neighbour of its half.
int ModelX200(int X) { return static_cast<int>(std::nearbyint((X - 2 * kPlanLeft) / 2.0)) + kPlanLeft; }
int ModelY200(int Y) { return static_cast<int>(std::nearbyint((Y - 2 * kPlanTop) / 2.0)) + kPlanTop; }
Point Model200(Point screen) { return {ModelX200(screen.x), ModelY200(screen.y)}; }
Point ModelPoint(int zoomPercent, Point screen) { return zoomPercent == 200 ? Model200(screen) : screen; }

}  // namespace rk
