#pragma once
// Storey-above band, deterioration factor and joint factor of the wall tables.
//
// Both factors are one rule each, evaluated on one row with a table of values
// chosen by the caller; the tables are constant data. The first storey picks
// the tables by the building's storey count, the snow case and, in a
// two-storey building, each row's storey-above band [StoreyAboveBand]; the second storey
// uses the same rules with tables of its own.
#include <array>
#include <string_view>

#include "core/model/model.h"

namespace rk {

// ---- joint factor

// Bands of the corrected strength v = [CorrectedStrength]: 1: v < 1, 2: 1 <= v < 2,
// 3: 2 <= v < 3, 4: 3 <= v < 5, 5: 5 <= v < 7, 6: v >= 7. The knots lie at
// v = 2, 3, 5 and 7; band 3 runs from knot 2 to knot 3, band 4 from knot 3 to
// knot 5, band 5 from knot 5 to knot 7.
inline constexpr int kJointFactorBands = 6;
inline constexpr std::array<int, 4> kJointFactorKnotV = {2, 3, 5, 7};

// The entries of one joint kind on one foundation class.
struct TJointFactorLine {
    // The text written into [JointFactor] in each band (index 0 = band 1). An empty
    // text, allowed in bands 3 to 5 only, makes the band a linear segment
    // between the knots at its bounds, written with "0.00".
    std::array<std::string_view, kJointFactorBands> fixed;
    // Knot values at v = 2, 3, 5 and 7 in hundredths (70 = 0.70), so that the
    // difference of two knots is an exact decimal.
    std::array<int, 4> knots;
};

struct TJointFactorTable {
    // true: one line per joint kind and foundation class ("基Ⅰ", "基Ⅱ",
    // "基Ⅲ" in [Foundation]); a row with no class gets no factor.
    // false: one line per joint kind (line[kind - 1][0]); [Foundation] is not read.
    bool byFoundationClass = true;
    std::array<std::array<TJointFactorLine, 3>, 3> line;  // [joint kind - 1][class - 1]
};

// First storey of a one-storey building, and rows of band "0" or "1.0" of a
// two-storey building; without and with snow.
extern const TJointFactorTable kJointTableOneStorey;
extern const TJointFactorTable kJointTableOneStoreySnow;
// Rows of band "2.0" (walls under the upper storey); without and with snow.
extern const TJointFactorTable kJointTableUpperStorey;
extern const TJointFactorTable kJointTableUpperStoreySnow;
// Every row of the second storey (byFoundationClass false); without and with
// snow.
extern const TJointFactorTable kJointTableSecondStorey;
extern const TJointFactorTable kJointTableSecondStoreySnow;

// Band (1..6) of v; 0 for a value in no band (NaN).
int JointFactorBand(Real v);

// Joint factor of one row. A row whose [Joint] is exactly "1", "2" or "3" gets
// the table's entry for that kind, its foundation class [Foundation] and the band of
// float([CorrectedStrength]) in [JointFactor] (nothing when the table needs a class and [Foundation] holds
// none), and [Joint] becomes "釘", "VP" or "告". Any other [Joint] leaves the row
// as it is, so a second application changes nothing.
void ApplyJointFactor(TWallTableRow& row, const TJointFactorTable& table);

// ApplyJointFactor on rows 1..count of t. Without `upper` every row takes
// `base`; with it, rows whose [StoreyAboveBand] is "2.0" take `upper`, rows whose [StoreyAboveBand] is
// "0" or "1.0" take `base`, and rows with any other [StoreyAboveBand] are left.
void ApplyJointFactors(WallTable& t, const TJointFactorTable& base,
                       const TJointFactorTable* upper = nullptr);

// ---- deterioration factor

// Factor texts by state and strength band of v = [CorrectedStrength]: bands v < 2.5,
// 2.5 <= v < 4, 4 <= v < 6, v >= 6.
struct TDeteriorationTable {
    std::array<std::array<std::string_view, 4>, 3> factor;  // ["健全", "分劣", "劣化"][band - 1]
};

// Rows of a one-storey building, rows of band "0" or "1.0" of a two-storey
// building's first storey, and every row of the second storey.
extern const TDeteriorationTable kDeteriorationTableOneStorey;
// Rows of band "2.0".
extern const TDeteriorationTable kDeteriorationTableUpperStorey;

// Deterioration factor of one row: a row whose [Deterioration] is "健全", "分劣" or
// "劣化" gets the table's text for its state and band in [DeteriorationFactor], and "健全"
// becomes "なし". Any other [Deterioration] leaves the row as it is.
void ApplyDeterioration(TWallTableRow& row, const TDeteriorationTable& table);

// ApplyDeterioration on rows 1..count of t, choosing the table per row like
// ApplyJointFactors.
void ApplyDeteriorationFactors(WallTable& t, const TDeteriorationTable& base,
                               const TDeteriorationTable* upper = nullptr);

// ---- storey-above band

// [StoreyAboveBand] of every row of both first-storey tables from the gravity rectangles
// of kinds 1 (floor of the upper storey) and 3 (void) of the first-storey
// plan: "2.0" for a row inside one, raised by one step ("0" -> "1.0" ->
// "2.0") for each rectangle side the row reaches across. Rows start at "0".
void SetStoreyAboveBand(Project& p);

}  // namespace rk
