#pragma once
// Floor-specification rectangles and the average floor magnification of each
// storey, with the table "平均床倍率" of the score window (StringGrid4).
#include <string>

#include "core/model/model.h"

namespace rk {

// Value text of a floor or roof specification (Code1 1..11) and of a
// horizontal bracing (Code2 12..21); null for a code outside them. One table
// serves both storeys.
const char* FloorSpecValueText(int32_t code1);
const char* BracingValueText(int32_t code2);

// The message that stops the run for a rectangle whose codes are outside the
// tables: "１階床仕様矩形(3)の仕様コードが正しくありません！".
std::string FloorSpecCodeMessage(Storey s, int rectNumber);

// The columns of a row of a floor-magnification table (Project::FloorMagTable
// [storey][row][column]: rows 1..20, one per rectangle in register order).
enum class FloorMagColumn : int {
    Number = 1,           // "(n)": the rectangle's number in register order
    ShortSide = 2,        // the shorter side, m, "0.00"
    LongSide = 3,         // the longer side, m, "0.00"
    Magnification = 4,    // the specification's value plus the bracing's, "0.00"
    Area = 5,             // long side x short side, m², "0.00"
    AreaTimesMag = 6,     // magnification x long side x short side, "0.00"
    AreaSum = 7,          // on the last row: the storey's sum of the areas, general format
    AreaTimesMagSum = 8,  // on the last row: the sum of area x magnification, general format
};

// One row per rectangle into FloorMagTable2F, then FloorMagTable1F: number,
// short and long side, magnification, area and area x magnification, with
// the sums on the last row. Every rectangle of the first storey, and of the
// second storey in a two-storey building, must carry codes of the tables;
// otherwise CalcStop is thrown before anything is written. A leftover
// second-storey rectangle of a one-storey building with such codes counts a
// magnification of 0.
void CalcFloorSpecRects(Project& p);

// StringGrid4: a head row, then the rows of the second storey's table and
// those of the first storey's: the storey ("2F" / "1F") in column
// kStoreyCol, the columns of the table (FloorMagColumn) in the grid columns
// of the same numbers, and on a storey's last row its average floor
// magnification in column kAverageCol, the last column.
struct FloorMagGrid {
    static constexpr int kStoreyCol = 0;
    static constexpr int kAverageCol = 9;
    static constexpr int kCols = kAverageCol + 1;
};

// StringGrid4 from both tables, and AvgFloorMag1F / AvgFloorMag2F =
// Σ(area x magnification) / Σ area of the storeys in use (0 otherwise).
void FillFloorMagnification(Project& p);

}  // namespace rk
