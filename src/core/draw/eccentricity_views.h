#pragma once
// What the centre-of-rigidity, torsional-stiffness and centre-of-gravity
// views of the score window draw over their frames. Everything but the walls
// and openings comes from what the last calculation stored; the walls and
// openings follow the plan registers as they are.
#include <array>
#include <cstdint>
#include <functional>

#include "core/canvas/canvas.h"
#include "core/model/model.h"

namespace rk {

// How a layer of walls and openings is placed and drawn: the score window's
// views and the printed rigidity and torsion plans draw the same figures at
// their own scale. Offsets are in the surface's pixels.
struct WallLayerStyle {
    // A plan point on the surface.
    std::function<Point(int32_t px, int32_t py)> map;
    int inset = 0;      // bars and opening lines begin this far inside each end
    int halfWidth = 0;  // a bar runs from halfWidth on one side of its line to the other
    int tickArm = 0;    // a tick runs this far to either side of the opening line
    // The two ticks of a door-type opening, from the middle of the opening
    // (X openings along x, Y openings along y); a window type has one tick
    // at the middle.
    std::array<int, 2> doorTicksX{}, doorTicksY{};
    bool onGridOnly = false;  // leave out elements that begin left of X0 or end right of X19
    // Bars of outer walls [0] and partitions [1]: pen colour and fill.
    std::array<Color, 2> wallPen{}, wallFill{};
    int wallPenWidth = 1;
    bool wallPenKeepsStyle = false;  // the bars take the pen style the canvas has
    // Opening lines of the types 1..4 (entry 0 unused); full openings draw nothing.
    std::array<Color, 5> openingPen{};
    std::array<int, 5> openingPenWidth{};
};

// The storey's walls (filled bars) of one direction; then its openings
// (lines with ticks).
void DrawWalls(Canvas& c, const Project& p, Storey s, Dir d, const WallLayerStyle& style);
void DrawOpenings(Canvas& c, const Project& p, Storey s, Dir d, const WallLayerStyle& style);

// The views' style: 306 px lower than the plan, outer walls and openings
// teal, partitions purple, elements off the grid left out.
const WallLayerStyle& ViewWallStyle();

// The storey's walls and openings of one direction on the views.
void DrawWallsOpenings(Canvas& c, const Project& p, Storey s, Dir d);

// The row (0..5) of Y line i (1..115) in the staggered rows of the tables
// above the plan: line i takes row (6 - i mod 6) mod 6, except line 115,
// which takes row 0.
int YTableRow(int i);

// The rigidity view: the line tables with the stiffness columns and totals,
// and the dimension lines with their labels.
void DrawRigidityTables(Canvas& c, const Project& p, Storey s);

// The torsion view's marks and tables: the rigidity mark "剛" (where both
// stiffness totals are above 0), the K, d and K·d² tables with their
// totals, the dimension lines, and the gravity mark "重" (where both
// strength totals are above 0).
void DrawRigidityMark(Canvas& c, const Project& p, Storey s);
void DrawTorsionTables(Canvas& c, const Project& p, Storey s);
void DrawGravityMark(Canvas& c, const Project& p, Storey s);

// The gravity view: every rectangle of the last run with its label and the
// dimension lines of its centroid.
void DrawGravityRects(Canvas& c, const Project& p, Storey s);

// What each view draws after its frame, in order.
void DrawRigidityView(Canvas& c, const Project& p, Storey s);
void DrawTorsionView(Canvas& c, const Project& p, Storey s);
void DrawGravityView(Canvas& c, const Project& p, Storey s);

}  // namespace rk
