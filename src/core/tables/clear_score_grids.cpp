#include "core/tables/clear_score_grids.h"

namespace rk {

namespace {

void ClearStoreyRows(TextGrid& g, int firstRow, int rows, const char* label) {
    for (int r = firstRow; r < firstRow + rows; ++r) {
        g.setCell(0, r, label);
        for (int c = 1; c <= 5; ++c) g.setCell(c, r, "");
    }
    // A storey without rows has no sum cell: the header row and the row
    // between the storeys stay as they are.
    if (rows > 0) g.setCell(6, firstRow + rows - 1, "");
}

}  // namespace

void ClearScoreGrids(ScoreGrids g, int rows2F, int rows1F) {
    ClearStoreyRows(g.requiredAreas, 1, rows2F, "2F");
    ClearStoreyRows(g.requiredAreas, rows2F + 2, rows1F, "1F");
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) g.areas.setCell(c, r, "");
    for (int c = 0; c <= 2; ++c) g.floorLoads.setCell(c, 1, "");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) g.formulas.setCell(c, r, "");
}

}  // namespace rk
