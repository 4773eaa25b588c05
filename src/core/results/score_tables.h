#pragma once
// The score tables of both methods of required strength (StringGrid1: floor-
// area load method, StringGrid5: Article 88), with the scores of each storey
// and direction and the score of the upper structure.
#include <array>

#include "core/model/model.h"

namespace rk {

// Fills one score table with the required strength qr of the first and the
// second storey: strength total, Fs (written back as its "0.00" value with
// two storeys; 1.0 with one), Fe (written back as its "0.00" value), P
// rounded "0.00", r = P / Qr rounded "0.000" (0 without required strength),
// the score r truncated to two decimals, the minima and the upper-structure
// score in row 8 of the last column. Any storey count but 1 and 2 leaves the
// table with its labels only.
void FillScoreTable(Project& p, TextGrid& grid, const std::array<Real, 2>& qr);

// The run's steps: the floor-area load method, then Article 88 (Qi of
// Art88Table, row RequiredShear, of the first and the second storey), so the
// shared score values end with the Article 88 results.
void FillScoreFloorLoad(Project& p);
void FillScoreArt88(Project& p);

}  // namespace rk
