#pragma once
// The fixed background of the score window's eccentricity views: the plan
// grid of the storey and, on the rigidity and torsion views, the empty
// frames and headers of the two line tables beside the plan. Each view's
// paint draws its frame first; the storey only decides the paint box.
#include "core/canvas/canvas.h"

namespace rk {

// The canvas as a view's paint finds it: the view's font ("ＭＳ Ｐゴシック",
// 9 pt, black), a solid brush of its background (silver) and a solid black
// pen of width 1. Every paint starts from it, so a repaint draws the same.
void BeginEccentricityView(Canvas& c);

// Grid lines X0..X19 and Y0..Y34 in blue, 306 px lower than on the plan, and a
// blue dot on every half module. Leaves the blue pen.
void DrawGravityGrid(Canvas& c);

// The plan grid, then the right table (X lines: Lx, Y, Lx･Y) and the top
// table (Y lines: Ly･X, X, Ly) in black at 10 pt. Leaves the black pen.
void DrawRigidityFrame(Canvas& c);

// As DrawRigidityFrame, with the distances from the centre of rigidity
// barred, the products squared, and the top table's header line at x 51.
void DrawTorsionFrame(Canvas& c);

}  // namespace rk
