/*
 * Builds the detail window's list of one storey's wall-table rows, X rows first, then Y rows.
 * FillDirection writes the rows of one direction through FillRow and puts the direction's totals
 * on its last row.
 */
#include "core/results/wall_detail.h"

#include <algorithm>

#include "core/model/plan_geometry.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr const char* kHeaders[kWallDetailColumns] = {"方向", "補No", "通",   "始点", "タイプ", "仕様", "壁長", "基耐", "基剛",
                                      "開口", "修耐", "金物", "基礎", "接係",   "劣化", "劣係", "最小", "修小",
                                      "有効", "耐力", "剛性", "耐小", "剛小",   "耐計", "剛計"};

// The cells under the headers 壁長 .. 剛性 (grid columns 6 .. 20).
constexpr WallCell kShownCells[15] = {
    WallCell::Length,          WallCell::BaseStrength, WallCell::BaseStiffness,   WallCell::OpeningFactor,
    WallCell::CorrectedStrength, WallCell::Joint,      WallCell::Foundation,      WallCell::JointFactor,
    WallCell::Deterioration,   WallCell::DeteriorationFactor, WallCell::MinFactor, WallCell::ReducedStrength,
    WallCell::EffectiveLength, WallCell::Strength,     WallCell::Stiffness,
};

void FillRow(const TWallTableRow& r, Dir dir, TextGrid& g, int row) {
    const int32_t x1 = StrToInt(r[WallCell::X1]);
    const int32_t y1 = StrToInt(r[WallCell::Y1]);
    g.setCell(0, row, dir == DirX ? "X" : "Y");
    // An X wall lies along a Y grid line, so the line column takes the Y text and the start column
    // the X text. A Y wall takes them the other way round.
    const std::string x = GridText(GridAxis::X, x1, "0.00"), y = GridText(GridAxis::Y, y1, "0.00");
    g.setCell(2, row, dir == DirX ? y : x);
    g.setCell(3, row, dir == DirX ? x : y);
    g.setCell(4, row, r[WallCell::Kind]);
    // The spec cell stays empty for the full kinds "外全" and "間全".
    if (r[WallCell::Kind] != "外全" && r[WallCell::Kind] != "間全") g.setCell(5, row, r[WallCell::Spec]);
    for (int col = 6; col <= 20; ++col) g.setCell(col, row, r[kShownCells[col - 6]]);
    // A "0" line sum leaves its cell empty, so only rows that carry a sum show one.
    if (r[WallCell::LineStrength] != "0") g.setCell(21, row, r[WallCell::LineStrength]);
    if (r[WallCell::LineStiffness] != "0") g.setCell(22, row, r[WallCell::LineStiffness]);
}

// The rows of one direction from grid row first on; the totals on the last.
void FillDirection(const WallTable& t, int n, Dir dir, TextGrid& g, int first) {
    for (int r = 1; r <= n; ++r)
        if (t.at(r)[WallCell::X1] != "0") FillRow(t.at(r), dir, g, first + r - 1);
    if (n > 0) {
        const TWallTableRow& last = t.at(n);
        g.setCell(23, first + n - 1, last[WallCell::TotalStrength]);
        g.setCell(24, first + n - 1, last[WallCell::TotalStiffness]);
    }
}

}  // namespace

void FillWallDetail(const Project& p, Storey storey, TextGrid& g) {
    const WallTable& tx = p.wallTable(storey, DirX);
    const WallTable& ty = p.wallTable(storey, DirY);
    const int nX = tx.usedRows();
    const int nY = ty.usedRows();
    // With nX = 3 and nY = 2 there are 7 rows: header 0, X rows 1 to 3, separator 4, Y rows 5 and
    // 6.
    g.resize(kWallDetailColumns, nX + nY + 2);
    g.setFixed(0, 1);
    g.clear();
    for (int c = 0; c < kWallDetailColumns; ++c) g.setCell(c, 0, kHeaders[c]);
    FillDirection(tx, nX, DirX, g, 1);
    FillDirection(ty, nY, DirY, g, nX + 2);
}

void FillWallDetail1F(Project& p) {
    FillWallDetail(p, Storey1F, p.Grids.Hyouji.StringGrid11);
    // The copy is made after the list is filled, so the list reflects the tables as they were
    // before the copy.
    p.ResultSnow.details = p.ResultSnow.wallTables;
}

void FillWallDetail2F(Project& p) {
    FillWallDetail(p, Storey2F, p.Grids.Hyouji.StringGrid21);
    p.ResultSnow.details = p.ResultSnow.wallTables;
}

}  // namespace rk
