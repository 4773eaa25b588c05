/*
 * Condenses one storey and direction's wall table into per-line strength and stiffness sums, with
 * the table totals in the extra slot; four wrappers fix the storey and direction as separate run
 * steps.
 */
#include "core/results/line_sums.h"

#include <algorithm>

#include "core/text/numtext.h"

namespace rk {

void SumLines(Project& p, Storey s, Dir d) {
    const LineSlots slots = LineSlotsOf(d);
    auto& strength = p.LineStrength[static_cast<size_t>(s)][static_cast<size_t>(d)];
    auto& stiffness = p.LineStiffness[static_cast<size_t>(s)][static_cast<size_t>(d)];
    // Clearing first makes a rerun replace the sums instead of adding to them.
    strength.fill(0);
    stiffness.fill(0);

    const WallTable& t = p.wallTable(s, d);
    const int rows = t.usedRows();
    // Each row goes to the one slot its line names; rows of one slot are
    // added in row order.
    for (int r = 1; r <= rows; ++r) {
        const TWallTableRow& row = t.at(r);
        // On an X row with Y1 = 96, off is 66, which gives slot 11; with Y1 = 97, off is 67, so
        // the row is skipped.
        const int64_t off = static_cast<int64_t>(StrToInt(row[slots.lineField])) - slots.offset;
        if (off % 6 != 0) continue;
        const int64_t i = off / 6;
        if (i < 1 || i > slots.lastSlot) continue;
        strength[static_cast<size_t>(i)] += StrToFloat(row[WallCell::LineStrength]);
        stiffness[static_cast<size_t>(i)] += StrToInt(row[WallCell::LineStiffness]);
    }
    // Every row adds its totals here, including rows that matched no line slot.
    for (int r = 1; r <= rows; ++r) {
        const TWallTableRow& row = t.at(r);
        strength[static_cast<size_t>(slots.totalSlot)] += StrToFloat(row[WallCell::TotalStrength]);
        stiffness[static_cast<size_t>(slots.totalSlot)] += StrToInt(row[WallCell::TotalStiffness]);
    }
}

void SumLines1FX(Project& p) { SumLines(p, Storey1F, DirX); }
void SumLines1FY(Project& p) { SumLines(p, Storey1F, DirY); }
void SumLines2FX(Project& p) { SumLines(p, Storey2F, DirX); }
void SumLines2FY(Project& p) { SumLines(p, Storey2F, DirY); }

}  // namespace rk
