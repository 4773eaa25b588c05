/*
 * Draws the XOR rubber band of a drag on the plan canvas: each call draws the band to the new
 * mouse point, erases the previous one and records the new end.
 */
#include "core/editor/rubber_band.h"

namespace rk {

void DrawRubberLine(Canvas& c, Project& p, int x, int y) {
    c.pen.color = clAqua;
    c.pen.width = 2;
    c.pen.style = PenStyle::Solid;
    c.pen.mode = PenMode::Xor;
    c.brush.style = BrushStyle::Solid;
    c.brush.color = clAqua;
    c.line(p.AnchorX, p.AnchorY, x, y);
    c.line(p.AnchorX, p.AnchorY, p.RubberX, p.RubberY);
    // The end point is stored only after the old band has been redrawn, because erasing it needs
    // the previous RubberX and RubberY.
    p.RubberX = x;
    p.RubberY = y;
}

void DrawRubberRect(Canvas& c, Project& p, int x, int y, bool insideFrame) {
    c.pen.color = clAqua;
    c.pen.width = 3;
    c.brush.style = BrushStyle::Clear;
    c.pen.mode = PenMode::Xor;
    if (insideFrame) c.pen.style = PenStyle::InsideFrame;
    c.rectangle(p.AnchorX, p.AnchorY, x, y);
    c.rectangle(p.AnchorX, p.AnchorY, p.RubberX, p.RubberY);
    p.RubberX = x;
    p.RubberY = y;
}

}  // namespace rk
