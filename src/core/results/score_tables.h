#pragma once
// The score tables of both methods of required strength (StringGrid1: floor-
// area load method, StringGrid5: Article 88), with the scores of each storey
// and direction and the score of the upper structure.
#include <array>

#include "core/model/model.h"

namespace rk {

// Where a score table keeps its texts: the row labels in column kLabelCol,
// one column per storey and direction from kFirstCaseCol to kLastCaseCol
// (ScoreColumn), one row per value.
struct ScoreGrid {
    static constexpr int kLabelCol = 0;
    static constexpr int kFirstCaseCol = 1;
    static constexpr int kLastCaseCol = 4;
    static constexpr int kDirectionRow = 0;   // "X方向" / "Y方向"
    static constexpr int kStoreyRow = 1;      // "1階" / "2階"
    static constexpr int kRequiredRow = 2;    // the required strength qr, kN
    static constexpr int kStrengthRow = 3;    // the strength total
    static constexpr int kFsRow = 4;          // the stiffness-ratio reduction Fs
    static constexpr int kFeRow = 5;          // the eccentricity and floor reduction Fe
    static constexpr int kHoldingRow = 6;     // the holding strength P
    static constexpr int kScoreRow = 7;       // the score P / qr
    static constexpr int kUpperScoreRow = 8;  // the upper structure's score, in the last column in use
    static constexpr int kCols = kLastCaseCol + 1;
    static constexpr int kRows = kUpperScoreRow + 1;
};

// The column of a storey and direction in a score table: X 1F, X 2F, Y 1F,
// Y 2F with two storeys; X and Y of the one storey in the first two columns
// otherwise.
constexpr int ScoreColumn(int storeys, Storey s, Dir d) {
    return ScoreGrid::kFirstCaseCol + (storeys == 2 ? 2 * d + s : d);
}

// Fills one score table with the required strength qr of the first and the
// second storey: strength total, Fs (written back as its "0.00" value with
// two storeys; 1.0 with one), Fe (written back as its "0.00" value), P
// rounded "0.00", r = P / Qr rounded "0.000" (0 without required strength),
// the score r truncated to two decimals, the minima and the upper-structure
// score in row 8 of the last column. Any storey count but 1 and 2 leaves the
// table with its labels only.
void FillScoreTable(Project& p, TextGrid& grid, const std::array<Real, 2>& qr);

// The run's steps: the floor-area load method, then Article 88 (Qi of
// Art88Table, row RequiredShear, of the first and the second storey), so the
// shared score values end with the Article 88 results.
void FillScoreFloorLoad(Project& p);
void FillScoreArt88(Project& p);

}  // namespace rk
