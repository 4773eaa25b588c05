#pragma once
// Per-line wall sums: each wall table condensed into the strength and
// stiffness of every wall line of a 6-pixel raster, plus the table's own
// totals in one extra slot.
//
//   X direction: slot i (1..205) is the line y = 6i + 30, total slot 206;
//   Y direction: slot i (1..115) is the line x = 6i + 66, total slot 116.
#include <array>
#include <cstddef>

#include "core/model/model.h"

namespace rk {

// Layout of the line-sum arrays of one direction.
struct LineSlots {
    WallCell lineField;  // the cell holding the line position: Y1 for X rows, X1 for Y rows
    int offset;     // slot i lies on the line 6i + offset
    int lastSlot;   // last line slot
    int totalSlot;  // slot of the table totals

    // The line of slot i.
    constexpr int32_t position(int i) const { return 6 * i + offset; }
};
inline constexpr LineSlots kLineSlotsX{WallCell::Y1, 30, 205, 206};
inline constexpr LineSlots kLineSlotsY{WallCell::X1, 66, 115, 116};
constexpr LineSlots LineSlotsOf(Dir d) { return d == DirX ? kLineSlotsX : kLineSlotsY; }

// Total slot of a direction: 206 for X, 116 for Y.
constexpr int LineTotalSlot(Dir d) { return LineSlotsOf(d).totalSlot; }

// The line stiffness sums of a storey and direction, in the slots above.
inline std::array<Real, 209>& LineStiffnessSums(Project& p, Storey s, Dir d) {
    return p.LineStiffness[static_cast<size_t>(s)][static_cast<size_t>(d)];
}
inline const std::array<Real, 209>& LineStiffnessSums(const Project& p, Storey s, Dir d) {
    return p.LineStiffness[static_cast<size_t>(s)][static_cast<size_t>(d)];
}

// Clears both arrays of the storey and direction, adds each row's line
// subtotals (cells [LineStrength], [LineStiffness]) to the slot of its line and the table totals
// (cells [TotalStrength], [TotalStiffness]) to the total slot. A row off the raster adds to no line
// slot. A field that is not a number raises ConvertError.
void SumLines(Project& p, Storey s, Dir d);

// The run's steps.
void SumLines1FX(Project& p);
void SumLines1FY(Project& p);
void SumLines2FX(Project& p);
void SumLines2FY(Project& p);

}  // namespace rk
