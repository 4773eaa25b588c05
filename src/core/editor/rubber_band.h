#pragma once
// The rubber bands of a drag: the line or rectangle outline from the anchor
// (AnchorX, AnchorY) to the mouse, drawn in XOR straight onto the plan canvas
// outside the paint. Each call draws the new band, then the band ending at
// (RubberX, RubberY) once more, which removes it, and keeps the mouse point
// in RubberX, RubberY. All in screen px of the current zoom.
//
// The band at (RubberX, RubberY) is taken as drawn: the first move after a
// drag start (RubberX, RubberY hold the unsnapped press point) and the first
// move after a repaint leave a stray band until the next repaint.
#include "core/canvas/canvas.h"
#include "core/model/model.h"

namespace rk {

// Aqua, width 2, solid, XOR; brush solid aqua.
void DrawRubberLine(Canvas& c, Project& p, int x, int y);

// Aqua, width 3, clear brush, XOR. insideFrame (the floor-specification and
// live-load sheets) puts the outline inside the bounds; otherwise the pen
// style stays as the canvas has it.
void DrawRubberRect(Canvas& c, Project& p, int x, int y, bool insideFrame);

}  // namespace rk
