#pragma once
// The drawings of the N-value window: the frame elevation of one frame line
// and the notified-hardware plans of both storeys. They read the frame
// records and hardware marks that the N-value run left and the wall
// registers as they are.
#include <string>

#include "core/draw/canvas.h"
#include "core/shell/model.h"

namespace rk {

// The name of a frame line as the line lists show it: an X-direction line
// at plan y is "Y" + (1260 - y) / 36 + "通", a Y-direction line at plan x
// "X" + (x - 72) / 36 + "通", the grid coordinate with two decimals.
std::string FrameLineName(Dir d, Real lineCoord);

// The frame elevation (軸組) of the line named `lineName` of direction d:
// the dotted grid with its labels and the three storey lines, then for each
// storey (second on top) every record of that line with its column, the
// beam over a following wall, the panel of a wall without opening, the
// diagonal of a single brace of direction 1 (rising) or 2 (falling), and
// its Pw, the labels of neighbouring columns at alternating heights.
// 28 px per grid module; an X line reads from X0 at x 28, a Y line from Y0.
void DrawFrameElevation(Canvas& c, const Project& p, Dir d, const std::string& lineName);

// The hardware plan's frame for a storey in plan pixels of the 100 % view:
// grid, raster, axis labels (the X labels once more at `scrollPosition` -
// 180, a row that stays near the visible top), title and legend.
void DrawHardwarePlanFrame(Canvas& c, Storey s, int scrollPosition);
// The storey's walls, then at every column with a hardware mark its square
// and the short name of its class: the X-direction line's at the upper
// left, the Y-direction line's at the lower right.
void DrawHardwarePlan(Canvas& c, const Project& p, Storey s);

// The short name drawn at a column for hardware Code 1..15 ("釘", "PL", ...,
// "55"); empty for any other code.
std::string HardwareShortName(int32_t code);

}  // namespace rk
