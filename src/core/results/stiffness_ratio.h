#pragma once
// Strength totals, stiffness ratio and its reduction Fs of each storey and
// direction, with the table "剛性率" of the score window (StringGrid2).
#include "core/model/model.h"

namespace rk {

// Where the stiffness-ratio table keeps its texts: the row labels in column
// kLabelCol, one column per storey and direction from kFirstCaseCol to
// kLastCaseCol (X 1F, X 2F, Y 1F, Y 2F whatever the storey count), kRows rows.
struct StiffnessRatioGrid {
    static constexpr int kLabelCol = 0;
    static constexpr int kFirstCaseCol = 1;
    static constexpr int kLastCaseCol = 4;
    static constexpr int kRows = 9;
    static constexpr int Column(int s, int d) { return kFirstCaseCol + 2 * d + s; }
};

// Fs for a stiffness ratio Rs (as rounded): 1 / D rounded to two decimals,
// D = 1.0 for Rs >= 0.6 and 2 - Rs / 0.6 below.
Real FsOfStiffRatio(Real rs);

// rs = stiffness total / required strength of the floor-area load method
// (rounded to an integer; 0 without required strength), the mean of rs over
// the storeys, Rs = rs / mean and Fs, per direction; fills StringGrid2.
// One storey: Fs is 1.00 whatever rs is, as the table shows. Any storey
// count but 1 and 2 leaves every value 0 and the grid with its labels.
void CalcStiffnessRatio(Project& p);

// Strength total of each storey and direction in use: the total slot of the
// line-strength sums rounded to two decimals. A one-storey building leaves
// the second-storey totals as they are.
void CalcStrengthTotals(Project& p);

}  // namespace rk
