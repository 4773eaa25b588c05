#pragma once
// The legends of the plan window's tools, drawn on the legend panel
// (PaintBox1, 157 x 444 px) when a tool is clicked. Nothing is erased first:
// the press on the tool button has cleared the panel already.
#include "core/canvas/canvas.h"

namespace rk {

// The legend panel's font: black "MS Pゴシック" at 10 pt.
Font LegendFont();

// Draws the legend of tool button `tool` (SpeedButton1 .. 10, 51 .. 59):
// the title "凡例" at (6, 9) (not for 室名), then the tool's samples and
// texts. Nothing for a number without a tool.
void DrawToolLegend(Canvas& c, int tool);

}  // namespace rk
