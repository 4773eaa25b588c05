#pragma once
// The column pull: the start or end of a first-storey wall or opening moves
// onto a column close to it.
#include "core/canvas/canvas.h"
#include "core/edit/raster.h"
#include "core/model/slots.h"
#include "core/model/model.h"

namespace rk {

// Two passes over the stored columns in slot order. First every column on
// the point's y whose x lies strictly within 15 px takes the x; then every
// column on the (moved) point's x whose y lies strictly within 15 px takes
// the y. Each match moves the point at once, so the last match of a pass
// decides. The point is compared with the columns' model px as it is, which
// is only meaningful at 100 %. A column outside the plan area (only a damaged
// file holds one, and it is not drawn) pulls nothing.
inline Point PullToColumns(Point pt, const ColumnRegister& columns) {
    for (int i : UsedSlots(columns)) {
        const TPlanColumn& c = columns[i];
        if (InPlanArea(c.X, c.Y) && c.X - 15 < pt.x && pt.x < c.X + 15 && pt.y == c.Y) pt.x = c.X;
    }
    for (int i : UsedSlots(columns)) {
        const TPlanColumn& c = columns[i];
        if (InPlanArea(c.X, c.Y) && c.Y - 15 < pt.y && pt.y < c.Y + 15 && pt.x == c.X) pt.y = c.Y;
    }
    return pt;
}

}  // namespace rk
