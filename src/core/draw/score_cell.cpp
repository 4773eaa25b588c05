#include "core/draw/score_cell.h"

#include "core/text/numtext.h"

namespace rk {

bool IsUpperScoreCell(int storeyCount, int col, int row) {
    if (row != 8) return false;
    return (storeyCount == 2 && col == 4) || (storeyCount == 1 && col == 2);
}

void DrawUpperScoreCell(Canvas& c, int storeyCount, int col, int row, int left, int top, int right, int bottom,
                        const std::string& text) {
    if (!IsUpperScoreCell(storeyCount, col, row) || text.empty()) return;
    Real v = 0;
    if (!TryStrToFloat(text, v)) return;
    c.brush.color = v >= 1.0L ? clLime : clYellow;
    c.brush.style = BrushStyle::Solid;
    c.fillRect(left, top, right, bottom);
    // Black on both colours, also where the cell is the grid's current one.
    c.font.color = clBlack;
    c.textOut(left + 2, top + 2, text);
}

}  // namespace rk
