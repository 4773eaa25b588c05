/*
 * Keeps each score-window result grid's creation shape in one static table and walks that table to
 * reset the grids. The other routines empty or test the rectangle cells of the gravity tables.
 */
#include "core/results/fes_grids.h"

#include <algorithm>
#include <cstdint>

#include "core/model/model.h"
#include "core/results/gravity.h"

namespace rk {

// Built once on first use. Each entry reaches its grid through a pointer to a FesGrids member, so
// one table serves any FesGrids.
const std::vector<FesGridShape>& FesGridTable() {
    static const std::vector<FesGridShape> table = {
        {"StringGrid13", &FesGrids::StringGrid13, 2, GravityGrid::kRows, 1, 0},
        {"StringGrid23", &FesGrids::StringGrid23, 2, GravityGrid::kRows, 1, 0},
        {"StringGrid51", &FesGrids::StringGrid51, 7, 3, 0, 1},
        {"StringGrid52", &FesGrids::StringGrid52, 3, 3, 0, 1},
        {"StringGrid53", &FesGrids::StringGrid53, 3, 2, 0, 1},
        {"StringGrid54", &FesGrids::StringGrid54, 4, 2, 0, 1},
        {"StringGrid56", &FesGrids::StringGrid56, 12, 2, 0, 1},
        {"StringGrid55", &FesGrids::StringGrid55, 4, 4, 0, 1},
        {"StringGrid57", &FesGrids::StringGrid57, 5, 13, 1, 1},
        {"StringGrid59", &FesGrids::StringGrid59, 10, 3, 0, 1},
        {"StringGrid58", &FesGrids::StringGrid58, 4, 3, 0, 1},
        {"StringGrid3", &FesGrids::StringGrid3, 6, 13, 1, 1},
        {"StringGrid4", &FesGrids::StringGrid4, 10, 4, 0, 1},
        {"StringGrid2", &FesGrids::StringGrid2, 5, 9, 1, 2},
        {"StringGrid1", &FesGrids::StringGrid1, 5, 9, 1, 2},
        {"StringGrid5", &FesGrids::StringGrid5, 5, 9, 1, 2},
    };
    return table;
}

void ResetFesGrids(FesGrids& g) {
    for (const FesGridShape& s : FesGridTable()) {
        TextGrid& t = g.*s.grid;
        // The grid goes through a 0 x 0 size before taking its creation shape, so it is rebuilt
        // from zero size rather than resized from its current one.
        t.resize(0, 0);
        t.resize(s.cols, s.rows);
        t.setFixed(s.fixedCols, s.fixedRows);
        t.clearCurrent();
        t.setEnabled(true);
    }
}

namespace {

void EmptyRectCells(TextGrid& g, int count) {
    if (count < 1) return;
    // Widening to int64_t keeps count + 1 from overflowing. The last column is clamped to the
    // grid: for example, count 5 on a 4-column grid empties columns 1..3.
    const int64_t last = std::min<int64_t>(int64_t{count} + 1, g.colCount() - 1);
    for (int c = 1; c <= last; ++c)
        for (int r = GravityGrid::kFirstRectRow; r <= GravityGrid::kSpacerRow; ++r) g.setCell(c, r, "");
}

}  // namespace

void EmptyGravityRectCells(Project& p) {
    // Any other storey count empties nothing.
    if (p.StoreyCount == 1 || p.StoreyCount == 2)
        EmptyRectCells(p.Grids.Fes.StringGrid13, p.plan(Storey1F).GravityRects.count);
    if (p.StoreyCount == 2) EmptyRectCells(p.Grids.Fes.StringGrid23, p.plan(Storey2F).GravityRects.count);
}

bool HoldsGravityTable(const TextGrid& g) {
    // An empty caption cell in the first rectangle row counts as no table.
    return !g.cell(GravityGrid::kCaptionCol, GravityGrid::kFirstRectRow).empty();
}

}  // namespace rk
