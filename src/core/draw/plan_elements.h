#pragma once
// The stored plan elements of a register on the plan canvas: the draw-all
// routines of the segment registers, columns, footing stones, room names and
// the grey underlay of one storey.
//
// Every routine reads the project as const, draws at zoomPercent 100 or 200
// (any other zoom draws nothing) and visits the used slots 1..count of its
// register in slot order. Records hold model px; at 200 % a point is drawn at
// twice its model value, and the offsets of a figure are added unscaled. Each
// routine sets the pen, brush and font properties its figures need and leaves
// them set; what it does not set is what the canvas held.
//
// The routines exist once per element kind, parameterised by storey and
// direction; the names of the plan window's layers map so:
//   DrawWalls1FX .. DrawGableWalls2FY  -> DrawSegments(c, zoom, p, SegmentKind::..., storey, dir)
//   DrawFoundationsX, DrawFoundationsY -> DrawSegments(c, zoom, p, SegmentKind::Foundations, Storey1F, dir)
//   DrawColumns1F, DrawColumns2F       -> DrawColumns(c, zoom, p, storey)
//   DrawRoomNames1F, DrawRoomNames2F   -> DrawRoomNames(c, zoom, p, storey)
#include "core/canvas/canvas.h"
#include "core/edit/edit_registers.h"
#include "core/model/model.h"

namespace rk {

// The segment registers (SegmentKind of edit_registers.h), each drawn by its
// symbol routine (plan_symbols.h). Foundations exist for the first storey
// only: with Storey2F they draw nothing.

// Hands every used record of the register to its symbol routine, which may
// itself leave a record undrawn.
void DrawSegments(Canvas& c, int zoomPercent, const Project& p, SegmentKind k, Storey s, Dir d);

// Columns inside the plan area: a fuchsia square with the joint label "V"
// (VP) or "告" (告示) in size 8 above its left; 釘打 has no label.
void DrawColumns(Canvas& c, int zoomPercent, const Project& p, Storey s);

// Footing stones inside the plan area: a navy plus with arms of 4 px.
void DrawFootingStones(Canvas& c, int zoomPercent, const Project& p);

// Room names, transparent, with the top-left corner of the text at the stored
// point, wherever it lies. An entry whose coordinate text is not a decimal
// integer (only a damaged file has one) is left out; the others are drawn.
void DrawRoomNames(Canvas& c, int zoomPercent, const Project& p, Storey s);

// The grey underlay of a storey: walls X, openings X, walls Y, openings Y
// (full openings left out), then every column as a filled grey square, with
// no area test, no labels and no marks.
// DrawUnderlay1F draws the first storey whatever the sheet. DrawUnderlay2F
// draws by the sheet: nothing on 1..9, the first storey on sheet 10 (with
// thinner openings and, at 200 %, smaller column squares), the second storey
// on 11..17, nothing on any other value.
void DrawUnderlay1F(Canvas& c, int zoomPercent, const Project& p);
void DrawUnderlay2F(Canvas& c, int zoomPercent, const Project& p, int sheet);

}  // namespace rk
