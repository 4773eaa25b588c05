#pragma once
// Emptying the result cells of the score window's grids before a calculation run.
#include "core/model/text_grid.h"

namespace rk {

// The four grids of the score window that a calculation run empties first.
struct ScoreGrids {
    TextGrid& requiredAreas;  // required-area table, 7 columns
    TextGrid& areas;          // A2, A1 and the short side, 3 x 3
    TextGrid& floorLoads;     // Rfl and the floor-load values, 3 x 2
    TextGrid& formulas;       // required-strength formulas by weight class, 4 x 4
};

// Empties the result cells and relabels the storey rows of the required-area
// table: rows 1..rows2F are "2F" rows, rows rows2F + 2 .. rows2F + 1 + rows1F
// are "1F" rows (row 0 and the row between stay as they are); the area sum
// cell (6, last row of each storey) is emptied when the storey has rows.
void ClearScoreGrids(ScoreGrids g, int rows2F, int rows1F);

}  // namespace rk
