#pragma once
// What the centre-of-rigidity, torsional-stiffness and centre-of-gravity
// views of the score window draw over their frames. Everything but the walls
// and openings comes from what the last calculation stored; the walls and
// openings follow the plan registers as they are.
#include "core/draw/canvas.h"
#include "core/shell/model.h"

namespace rk {

// The storey's walls (filled bars) and openings (lines with ticks) of one
// direction, 306 px lower than the plan.
void DrawWallsOpenings(Canvas& c, const Project& p, Storey s, Dir d);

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
