#pragma once
// The weight method of Article 88 (令88条): the self-weight table of the 25
// parts with the storey weights W2 and W1, the vibration characteristic
// factor Rt, and the storey shear Qi of each storey, with their grids on the
// score window (StringGrid57, StringGrid58, StringGrid59).
#include <string>

#include "core/model/model.h"

namespace rk {

// Grid text of a self-weight part, e.g. "屋根2F"; empty for a value
// outside the parts.
const std::string& Art88PartName(Art88Part part);

// The parts in whose column row StoreyWeight of Art88WeightTable keeps the
// storey weights.
inline constexpr Art88Part kArt88UpperWeightAt = Art88Part::Snow2F;       // W2 of two storeys
inline constexpr Art88Part kArt88LowerWeightAt = Art88Part::LiveStorage;  // W1 of two storeys
inline constexpr Art88Part kArt88OneStoreyWeightAt = Art88Part::Snow1F;   // W1 of one storey

// Messages of the storey shear when the weight that Ai divides by is not
// positive.
extern const char* const kArt88NoWeightMessage;      // ΣW1 ≤ 0
extern const char* const kArt88NoUpperRatioMessage;  // α2 ≤ 0 (two storeys)

// The self-weight grid (StringGrid57): a head row, then one row per part of
// positive weight with its name in column kPartCol and its unit weight, area
// and weight in the columns after it; a group's weight in column kGroupCol,
// the last column, of the group's last row.
struct SelfWeightGrid {
    static constexpr int kPartCol = 0;
    static constexpr int kGroupCol = 4;
    static constexpr int kCols = kGroupCol + 1;
};
// The Rt grid (StringGrid58): one column per value, h, T, Tc and Rt, with
// its head in row kHeadRow and its value in row kValueRow.
struct RtGrid {
    static constexpr int kHeadRow = 0;
    static constexpr int kValueRow = 1;
    static constexpr int kCols = 4;
};
// The shear grid (StringGrid59): the head row, the second storey's row and
// the first storey's; the storey's number in column 0, Wi .. Qi in columns 1
// to kLastCol.
struct ShearGrid {
    static constexpr int kHeadRow = 0;
    static constexpr int kSecondStoreyRow = 1;
    static constexpr int kFirstStoreyRow = 2;
    static constexpr int kLastCol = 9;
};

// Rows UnitWeight, Area and PartWeight of Art88WeightTable and the storey
// weights in row StoreyWeight, from Art88UnitWeights and Art88PartAreas, and
// the self-weight grid StringGrid57 (one row per part of positive weight).
// Two storeys: parts 1..7 make W2 (at kArt88UpperWeightAt), parts 8..25 W1
// (at kArt88LowerWeightAt); part weights rounded to three decimals before
// they are summed. One storey: parts 1..16 and 19 (the attic storage of the
// first storey) make W1 (at kArt88OneStoreyWeightAt); part weights not
// rounded. A group's weight stands in column 4 of
// its last shown row; a group without a shown row shows it nowhere. Any other
// storey count does nothing.
void FillSelfWeightTable(Project& p);

// The message of heights whose mean gives no positive natural period T: it
// names the stage (現況 or 補強後) and its two heights as the values in m,
// e.g. "現況の最高の高さ 0 m と軒高 -1 m では固有周期Tが0以下のため令88条の必要耐力を計算できません！".
std::string Art88NoPeriodMessage(bool afterReinforcement, Real maxHeight, Real eavesHeight);
// The message of heights whose mean lies beyond the range of numbers (their
// sum overflows), so that no period can be computed from them, e.g.
// "補強後の最高の高さ 1E4932 m と軒高 1E4932 m では固有周期Tを求められないため令88条の必要耐力を計算できません！".
std::string Art88PeriodUnknownMessage(bool afterReinforcement, Real maxHeight, Real eavesHeight);

// Mean height h (by the plan number; 0 for a negative one), T = 0.03 h to
// three decimals, Tc by the ground class and Rt by the three ranges into
// Art88RtTable, VibrationRt (unrounded) and StringGrid58. Throws, writing
// nothing: ConvertError for a plan number that is not an integer; CalcStop
// with Art88NoPeriodMessage when, with one or two storeys, T is 0 or less
// (heights of 0, negative heights, a mean below 0.017 m), since the required
// strength would come out as 0; CalcStop with Art88PeriodUnknownMessage when
// the mean height is beyond the range of numbers.
void CalcRt(Project& p);

// ΣWi, αi, Ai, 0.2Ci and Qi of each storey into Art88Table and StringGrid59.
// Throws CalcStop, writing nothing, when ΣW1 ≤ 0 or, with two storeys, α2 ≤ 0
// after rounding. With a storey count other than 1 or 2 only the storey
// numbers are written and the grid stays as it was.
void CalcArt88Qi(Project& p);

}  // namespace rk
