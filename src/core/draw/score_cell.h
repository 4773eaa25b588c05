#pragma once
// The score of the upper structure in the score tables of the score window
// (StringGrid1 and StringGrid5): green when it reaches 1.0, yellow below.
#include <string>

#include "core/canvas/canvas.h"

namespace rk {

// The cell that holds the upper-structure score: column 2 for one storey,
// column 4 for two, row 8. False for any other cell or storey count.
bool IsUpperScoreCell(int storeyCount, int col, int row);

// Drawn after the grid painted the cell (left, top)-(right, bottom): for the
// upper-score cell with a number text, the cell filled with clLime (v >= 1.0)
// or clYellow (v < 1.0) and the text again at (left + 2, top + 2) in the
// canvas font, in black. Any other cell, an empty text or one that is not a number is
// left as the grid painted it.
void DrawUpperScoreCell(Canvas& c, int storeyCount, int col, int row, int left, int top, int right, int bottom,
                        const std::string& text);

}  // namespace rk
