#pragma once
// Pieces of the N-value calculation that work on its records: the codes a
// wall-table row gives its frame record, the outer corners of a storey's
// building outline, and the brace correction of every column point.
#include <string_view>

#include "core/model/model.h"

namespace rk {

// Kind code of a wall-table kind text (WallCell::Kind): 0 for "外無" and "間無",
// 1 for "外マド" and "間マド", 2 for "外戸" and "間戸", 3 for "外全" and
// "間全", 0 for any other text.
int NValueKindCode(std::string_view kindText);

// Brace code of a brace specification (WallCell::BraceSpec read as a
// number): 1 -> 15, 2 -> 1515, 3, 4 -> 30, 5, 6 -> 3030, 7, 8 -> 45,
// 9, 10 -> 4545, 11, 12 -> 90, 13, 14 -> 9090, anything else 0. The codes
// 15..90 stand for a single brace of that section by 90 mm, the doubled
// codes for a crossed pair.
int NValueBraceCode(Real braceSpec);

// Rebuilds the outer corners of the storey's building outline
// (p.OutlineCorners[s], 1..80, and p.OutlineRectCount[s]) from the gravity
// rectangles of kinds 1, 3, 4, 5 and 6 in all 20 slots of its register: a
// corner of a rectangle is listed unless it lies on an edge of another of
// them; rectangles in slot order, corners of each in the order (X1, Y1),
// (X2, Y1), (X2, Y2), (X1, Y2); the entries after the last are empty.
void BuildOutlineCorners(Project& p, Storey s);

// The brace correction of every frame record of the storey and direction
// (FrameField::BraceCorrection, kN) and, for the records that have a row,
// the same value as text in NValueField::BraceCorrection of the N-value row
// of the same index. The records must be
// complete and ordered by line and along the line; a record that no case
// applies to keeps its value and text. Reads none of what it writes, so a
// second call changes nothing.
void CalcBraceCorrection(Project& p, Storey s, Dir d);

}  // namespace rk
