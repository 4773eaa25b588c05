// Deterioration and joint factors of the first-storey tables, by storey
// count, snow case and storey-above band.
#include "core/tables/factors.h"

#include <algorithm>

#include "core/tables/wall_table.h"

namespace rk {
namespace {

// Applies `rule` to rows 1..count with the table the row's band selects.
template <class Table, class Rule>
void ApplyByBand(WallTable& t, const Table& base, const Table* upper, Rule rule) {
    // A damaged count is kept within the table: a negative one visits no row, and one past lastRow
    // stops there.
    const int rows = std::clamp<int32_t>(t.count, 0, WallTable::lastRow);
    for (int r = 1; r <= rows; ++r) {
        TWallTableRow& row = t.at(r);
        if (upper == nullptr) {
            rule(row, base);
            continue;
        }
        // The band is matched as exact text. A row with any other text, such as an empty cell,
        // keeps whatever factor it held.
        const std::string& band = row[WallCell::StoreyAboveBand];
        if (band == "2.0") rule(row, *upper);
        else if (band == "0" || band == "1.0") rule(row, base);
    }
}

}  // namespace

void ApplyJointFactors(WallTable& t, const TJointFactorTable& base, const TJointFactorTable* upper) {
    ApplyByBand(t, base, upper, ApplyJointFactor);
}

void ApplyDeteriorationFactors(WallTable& t, const TDeteriorationTable& base,
                               const TDeteriorationTable* upper) {
    ApplyByBand(t, base, upper, ApplyDeterioration);
}

void ApplyFactors1F(Project& p) {
    // Any other storey count leaves both first-storey tables unchanged.
    if (p.StoreyCount != 1 && p.StoreyCount != 2) return;
    const bool twoStoreys = p.StoreyCount == 2;
    // The bands must be written before the per-row table choice reads [StoreyAboveBand].
    if (twoStoreys) SetStoreyAboveBand(p);
    for (int d : {DirX, DirY})
        ApplyDeteriorationFactors(p.wallTable(Storey1F, d), kDeteriorationTableOneStorey,
                                  twoStoreys ? &kDeteriorationTableUpperStorey : nullptr);
    // Deterioration factors are already written at this point, so an unrecognised snow case skips
    // only the joint factors.
    if (p.SnowCase != 0 && p.SnowCase != 1) return;
    const bool snow = p.SnowCase == 1;
    const TJointFactorTable& base = snow ? kJointTableOneStoreySnow : kJointTableOneStorey;
    // This is bound in a one-storey building too, but it is passed only when twoStoreys holds.
    const TJointFactorTable& upper = snow ? kJointTableUpperStoreySnow : kJointTableUpperStorey;
    for (int d : {DirX, DirY})
        ApplyJointFactors(p.wallTable(Storey1F, d), base, twoStoreys ? &upper : nullptr);
}

}  // namespace rk
