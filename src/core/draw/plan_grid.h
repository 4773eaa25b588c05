#pragma once
// The plan grid: the first layer of every plan sheet.
#include "core/canvas/canvas.h"

namespace rk {

// Draws the grid lines X0..X19 and Y0..Y34 with their ticks and labels, and
// at 200 % the silver half-module lines, then a dot at every point of the
// rectangle raster. zoomPercent is 100 or 200 (any other value draws
// nothing); scrollH and scrollV are the scroll positions of the plan view, so
// that the upper row of X labels (and at 200 % the Y labels) stays in the
// visible part of the canvas.
//
// Sets the pen's style, colour and width (not its mode: the lines take the
// mode the canvas has), the brush, and the font's size and colour; the label
// font's family is the canvas's. It never clears the canvas.
void DrawPlanGrid(Canvas& c, int zoomPercent, int scrollH, int scrollV);

}  // namespace rk
