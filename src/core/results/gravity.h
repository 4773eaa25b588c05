#pragma once
// Centre of gravity, elastic radii and eccentricity ratios of each storey,
// and the gravity table of the score window.
#include "core/model/text_grid.h"
#include "core/model/model.h"

namespace rk {

// Weight coefficient of a gravity-rectangle kind (1..7); a kind outside
// them weighs 0.
long double GravityCoefficient(int32_t kind);

// The storey's sums, centroid texts and the eight results (Xg, Yg, ex, ey,
// rex, rey, Rex, Rey). The first storey adds the second storey's sums of
// the same run in a two-storey building; the second storey is computed only
// in a two-storey building.
void CalcGravityEccentricity(Project& p, Storey s);

// The gravity mark in view coordinates, placed only when both strength
// totals of the storey are above 0; (0, 0) otherwise.
void PlaceGravityMark(Project& p, Storey s);

// Where a gravity table (StringGrid13 or StringGrid23 of the score window)
// keeps its texts: the caption of every row in column kCaptionCol; rectangle
// i of the storey in column i (1..count, one empty column after them) in the
// rectangle rows; the storey's sums and results in column kValueCol. The
// printed sheets copy these ranges.
struct GravityGrid {
    static constexpr int kCaptionCol = 0;
    static constexpr int kValueCol = 1;          // the sums and results, rows kFirstSumRow..kLastRow
    static constexpr int kFirstRectRow = 0;      // a rectangle's name "A1-i" / "A2-i"
    static constexpr int kLastRectRow = 7;       // ... to its area x coefficient x centroid Y
    static constexpr int kSpacerRow = 8;         // empty in every column
    static constexpr int kFirstSumRow = 9;       // the storey's Σ area x coefficient, Σ moment X, Σ moment Y
    static constexpr int kLastSumRow = 11;
    static constexpr int kFirstBuildingRow = 12; // the building's three sums: the first storey's table only
    static constexpr int kLastBuildingRow = 14;
    static constexpr int kFirstResultRow = 15;   // Xg, Yg, Xs, Ys, ex, ey, rex, rey, Rex, Rey
    static constexpr int kLastRow = 24;
    static constexpr int kRows = kLastRow + 1;
};
static_assert(GravityGrid::kSpacerRow == GravityGrid::kLastRectRow + 1 &&
                  GravityGrid::kFirstSumRow == GravityGrid::kSpacerRow + 1 &&
                  GravityGrid::kFirstBuildingRow == GravityGrid::kLastSumRow + 1 &&
                  GravityGrid::kFirstResultRow == GravityGrid::kLastBuildingRow + 1,
              "the ranges of a gravity table follow one another");

// Fills the storey's gravity table (StringGrid13 or StringGrid23 of the
// score window) from the stored sums and results alone.
void FillGravityTable(const Project& p, Storey s, TextGrid& grid);

// The run's steps: the mark, then the table in the model's grid.
void FillGravityTable1F(Project& p);
void FillGravityTable2F(Project& p);

}  // namespace rk
