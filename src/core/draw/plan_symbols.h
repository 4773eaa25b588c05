#pragma once
// The symbols of one plan record: walls and openings, wall finishes, braces,
// mud walls, foundations and gable walls.
//
// Each routine draws one TPlanSegment (coordinates in model px) on the plan
// canvas at zoomPercent 100 or 200; any other zoom draws nothing. At 200 %
// the record's coordinates are first converted to screen px (twice the model
// value) and the offsets of the symbol are added unscaled. A routine sets the
// pen, brush and font properties its symbol needs and leaves them set; what
// it does not set is what the canvas already held.
//
// The routines exist once per element kind, parameterised by direction (and
// for openings by storey); the per-storey and per-direction names map so:
//   DrawWallSymbolX1F, ...Y1F, ...X2F, ...Y2F       -> DrawWallSymbol(c, zoom, DirX / DirY, rec)
//   DrawOpeningSymbolX1F .. DrawOpeningSymbolY2F    -> DrawOpeningSymbol(c, zoom, Storey1F / Storey2F, dir, rec)
//   DrawOuterSpecSymbolX1F .. Y2F                   -> DrawFinishSymbol(c, zoom, FinishWall::Outer, dir, rec)
//   DrawPartitionSpecSymbolX1F .. Y2F               -> DrawFinishSymbol(c, zoom, FinishWall::Partition, dir, rec)
//   DrawBraceSymbolX1F .. Y2F                       -> DrawBraceSymbol(c, zoom, dir, rec)
//   DrawMudWallSymbolX1F .. Y2F                     -> DrawMudWallSymbol(c, zoom, dir, rec)
//   DrawFoundationSymbolX, DrawFoundationSymbolY    -> DrawFoundationSymbol(c, zoom, dir, rec)
//   DrawGableSymbolX1F .. Y2F                       -> DrawGableSymbol(c, zoom, dir, rec)
// An X record has Y1 = Y2 and X1 < X2; a Y record has X1 = X2 and Y1 > Y2.
#include <string>

#include "core/canvas/canvas.h"
#include "core/model/model.h"

namespace rk {

// Wall: a bar in teal (Code1 1, outer wall) or purple (2, partition) with the
// deterioration mark of Code2; any other Code1 draws nothing.
void DrawWallSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec);

// Opening: a line with 0, 1 or 2 ticks by Code1 (1..6; any other value draws
// nothing) and the deterioration mark of Code2. At 200 % a full opening
// (Code1 5, 6) stops 5 px short of its ends on the first-storey X routine and
// 3 px on the other three.
void DrawOpeningSymbol(Canvas& c, int zoomPercent, Storey s, Dir d, const TPlanSegment& rec);

// The deterioration mark of a wall or opening: "1" for 分劣 (2), "2" for
// 劣化 (3), nothing otherwise.
std::string DeteriorationMark(int code2);

// Wall finish: a white bar outlined in teal (outer wall) or purple
// (partition) with the label of both finishes. Every record is drawn.
enum class FinishWall { Outer, Partition };
void DrawFinishSymbol(Canvas& c, int zoomPercent, FinishWall w, Dir d, const TPlanSegment& rec);

// The finish labels: the outside finish of an outer wall (codes 1..20) and a
// face finish (inside of an outer wall, both faces of a partition; 1..28).
// A code outside its table gives an empty label.
std::string OutsideFinishLabel(int code);
std::string FaceFinishLabel(int code);

// Brace: a green line with direction triangles by Code1 and Code2 and the
// label B1..B16. Drawn only when its first point lies in the plan area.
void DrawBraceSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec);
std::string BraceLabel(int code1);
// Single braces (片筋カイ) among the codes 1..14; the others are crossed pairs.
bool IsSingleBrace(int code1);

// Mud wall: a maroon bar with "T1".."T4"; drawn wherever it lies.
void DrawMudWallSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec);
// "T1", "T2", "T3", "T4" for the thickness classes 5, 7, 9, 11; any other
// code gives an empty label.
std::string MudWallLabel(int code1);

// Foundation: a grey bar outlined in black with "Ⅰ", "Ⅱ" or "Ⅲ"; drawn wherever
// it lies.
void DrawFoundationSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec);

// Gable wall: a triangle on the wall line, isosceles or a half gable by
// Code1, the upright side of a half gable by Code2. Drawn only when its first
// point lies in the plan area.
void DrawGableSymbol(Canvas& c, int zoomPercent, Dir d, const TPlanSegment& rec);
// The height of a gable over a span of span px: half of half the span,
// rounded to even.
int GableHeight(int span);

}  // namespace rk
