#pragma once
// The detail window's lists of every wall-table row of one storey.
#include "core/model/text_grid.h"
#include "core/model/model.h"

namespace rk {

// The columns of a detail list, one per header "方向" .. "剛計".
inline constexpr int kWallDetailColumns = 25;

// Fills grid (StringGrid11 for the first storey, StringGrid21 for the
// second) from the storey's X and Y wall tables: kWallDetailColumns columns, one fixed header
// row, the X rows, an empty separator row, the Y rows. The totals of each
// direction stand in columns 23 and 24 of its last grid row; a direction
// without rows gets none. A table row whose field 1 is "0" leaves its grid
// row empty.
void FillWallDetail(const Project& p, Storey storey, TextGrid& grid);

// The run's steps: the first storey into Form_Hyouji.StringGrid11, the
// second into StringGrid21. The lists then carry the snow case of the wall
// tables (ResultSnow.details).
void FillWallDetail1F(Project& p);
void FillWallDetail2F(Project& p);

}  // namespace rk
