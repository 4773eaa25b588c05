#pragma once
// The sixteen result grids of the score window (評点算定): their shape as the
// window holds them before any calculation, the order the window lists them
// in, and the window's own edits of their cells.
#include <string>
#include <vector>

#include "core/model/result_grids.h"

namespace rk {

struct Project;

// One grid of the score window: its control name, the member of FesGrids
// that stores it, and its shape at creation.
struct FesGridShape {
    const char* name;
    TextGrid FesGrids::*grid;
    int cols, rows, fixedCols, fixedRows;
};

// The sixteen grids in the order the window lists them: StringGrid13, 23,
// 51, 52, 53, 54, 56, 55, 57, 59, 58, 3, 4, 2, 1, 5.
const std::vector<FesGridShape>& FesGridTable();

// Every grid back to its shape at creation: empty cells, no current cell,
// enabled. New and Open leave the window so.
void ResetFesGrids(FesGrids& g);

// The window's deactivation: empties the per-rectangle part of the gravity
// tables, rows 0..8 and columns 1..count + 1 by the storey's rectangle
// count: the first storey's table for one or two storeys, the second
// storey's for two; a count below 1 empties nothing.
void EmptyGravityRectCells(Project& p);

// Whether a grid holds a gravity table that a calculation filled (its row
// labels are there); the torsion view fills such a table again.
bool HoldsGravityTable(const TextGrid& g);

}  // namespace rk
