// Second-storey lengths, opening coefficients and factors: the first storey's
// routines with the second storey's tables. (The run marks of the second
// storey are with the first storey's in opening_marks.cpp.)
#include "core/tables/factors.h"
#include "core/tables/wall_table.h"

namespace rk {

void SetLengthsAndOpeningCoefficients2F(Project& p, int dir) {
    SetLengthsAndOpeningCoefficients(p, Storey2F, dir);
}

// The joint factor of the current snow case (one line per joint kind, no
// foundation class), X then Y; then the deterioration factor, X then Y, from
// the one-storey table for every row (no storey-above band up here). A snow
// case other than 0 or 1 gives no joint factor, as on the first storey.
void ApplyFactors2F(Project& p) {
    if (p.SnowCase == 0 || p.SnowCase == 1) {
        const TJointFactorTable& table = p.SnowCase == 1 ? kJointTableSecondStoreySnow : kJointTableSecondStorey;
        for (int d : {DirX, DirY}) ApplyJointFactors(p.wallTable(Storey2F, d), table);
    }
    for (int d : {DirX, DirY}) ApplyDeteriorationFactors(p.wallTable(Storey2F, d), kDeteriorationTableOneStorey);
}

}  // namespace rk
