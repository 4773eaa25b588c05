#pragma once
// The plan canvas of one sheet: the grid and the sheet's layers, drawn from
// the registers every time. The plan window's paint calls DrawPlanSheet; the
// canvas size and the scroll ranges stay the window's business.
#include <span>

#include "core/canvas/canvas.h"
#include "core/draw/plan_elements.h"
#include "core/draw/plan_rects.h"
#include "core/model/model.h"

namespace rk {

// One layer of a sheet: a segment register, a point element, an underlay or
// a rectangle register of a storey (and direction).
struct PlanLayer {
    enum class What {
        Segments,       // segment (with storey and dir)
        Columns,        // storey
        FootingStones,
        RoomNames,      // storey
        Underlay1F,
        Underlay2F,     // by the project's CurrentSheet
        Rects,          // rect (with storey)
    };
    What what;
    Storey storey = Storey1F;
    Dir dir = DirX;
    SegmentKind segment = SegmentKind::Walls;
    RectKind rect = RectKind::ReqArea;
};

// Whether the storey count offers the sheet: 1..9 with one storey, 1..17
// with two; no sheet with any other count.
bool SheetOffered(int sheet, int storeyCount);

// The layers of a sheet after the grid, in drawing order; empty for a sheet
// outside 1..17.
std::span<const PlanLayer> SheetLayers(int sheet);

// Draws one layer at the zoom.
void DrawPlanLayer(Canvas& c, const Project& p, int zoomPercent, const PlanLayer& layer);

// The paint of the plan canvas for the project's CurrentSheet: nothing at all
// unless the storey count offers the sheet; else the grid (with the scroll
// positions of the view) and then the sheet's layers. The project is only
// read, and the canvas is not cleared first.
void DrawPlanSheet(Canvas& c, const Project& p, int zoomPercent, int scrollH, int scrollV);

}  // namespace rk
