#pragma once
// Required strength by the floor-area load method (床均し荷重法): the
// required-area tables of both storeys with the areas A1 and A2, the shape
// factor Cd, the area ratio Rfl, the storey factors QKfl1 and QKfl2, the
// snow load Ws and the required strength of each storey.
#include <cstdint>
#include <string>

#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk {

// Kind text and area factor of a required-area rectangle. The first storey
// knows "2階床・下屋" (Kind 1, 1.0) and "バルコ" (Kind 2, 0.4), the second
// storey "2階屋根" (Kind 3, 1.0). A Kind that does not belong to its storey
// counts as the storey's full-area kind.
struct ReqAreaKind {
    const char* text;
    Real factor;
};
ReqAreaKind RequiredAreaKind(Storey storey, int32_t kind);

// The columns of a row of a required-area table (Project::ReqAreaTable
// [storey][row][column]: rows 1..20, one per rectangle in register order).
enum class ReqAreaColumn : int {
    Number = 1,            // "(n)": the rectangle's number in register order
    ShortSide = 2,         // the shorter side, m, "0.00"
    LongSide = 3,          // the longer side, m, "0.00"
    Kind = 4,              // the kind text (RequiredAreaKind)
    Area = 5,              // long side x short side x the kind's factor, m², "0.00"
    AreaSum = 6,           // on the last row: the storey's sum of the areas, general format
    LongestShortSide = 7,  // on the second storey's last row: the largest short side, m, for Cd
};

// Cell [row][col] of a storey's required-area table (rows 1..20); "0"
// outside the rows, as the table holds after a reset. By number for code
// that walks all columns (1..7; "0" outside them too).
const std::string& ReqAreaCell(const Project& p, Storey storey, int row, ReqAreaColumn col);
const std::string& ReqAreaCell(const Project& p, Storey storey, int row, int col);

// The storey's area sum as the table's last row holds it (AreaSum); 0 for
// a storey without rows.
Real ReqAreaSum(const Project& p, Storey storey);

// Builds the required-area tables: one row per rectangle in register order
// ("(n)", short side, long side, kind text, area; the sum in AreaSum and,
// for the second storey, the largest short side in LongestShortSide of the
// last row), their row counts and AreaA2 and AreaA1. A one-storey run builds the
// first storey only and sets the second storey's row count to 0; the
// second-storey cells and AreaA2 stay as they were.
void CalcRequiredAreas(Project& p);

// Cd by the largest second-storey short side L in metres: 1.3 below 4 m,
// 1.15 from 4 m to below 6 m, 1.0 from 6 m.
Real ShapeFactorOf(Real shortSide);

// With two storeys, ShapeFactorCd from LongestShortSide of the
// second-storey table's last row; a one-storey run leaves it.
void SetShapeFactorCd(Project& p);

// The snow load of a snow-depth text ("一般地", "1.0m" .. "1.9m"); false for
// any other text.
bool SnowLoadOfText(const std::string& text, Real& ws);

// Rfl, QKfl1, QKfl2, SnowLoadWs, ReqStrengthFL2F and ReqStrengthFL1F, each
// rounded to two decimals where it is kept as text. Without snow Ws is 0;
// with snow it is taken from the snow-depth box when one of the marks of its
// row (現況 or 補強後: CheckBox69, CheckBox70) is ticked, otherwise it stays
// as applying the general items left it. A weight class outside 1..3 leaves
// the factors and the required strengths as they were (rounded).
void CalcFloorLoadRequired(Project& p, const GeneralItemsForm& f);

}  // namespace rk
