#pragma once
// Pieces of the score sheets that are worth naming on their own: the split
// of a required-strength formula over three lines, the pages of a wall
// sheet, and the labels of the Fe table.
#include <array>
#include <string>

namespace rk {

// A formula cell of the required-strength table on three lines: characters
// 1 to 14; characters 15 up to the one before the first "="; the rest from
// that "=". Characters, not bytes. Without "=" the second line is empty and
// the third the whole text.
std::array<std::string, 3> FormulaPieces(const std::string& cell);

// List rows on one page of a wall sheet.
inline constexpr int kWallSheetRowsPerPage = 52;
// Pages of a wall sheet for N list rows: every row is printed, 52 a page;
// a list without rows still prints its one page with the caption row.
int WallSheetPageCount(int rows);

// The label of the Fe cell of floor class cls (1..3) and eccentricity band
// (2..4) for the direction's letters ("Rex" or "Rey"); empty for the bands
// that print no label.
std::string FeCellLabel(int band, int cls, const std::string& re);

}  // namespace rk
