#pragma once
// The reduction Fe for eccentricity and floor specification of each storey
// and direction, with its band table in the score window (StringGrid3).
#include "core/model/model.h"

namespace rk {

// Class of an average floor magnification a: 1 for a >= 1.0, 2 for
// 0.5 <= a < 1.0, 3 below.
int FloorMagClass(Real a);

// Band of an eccentricity ratio Re, each band holding its lower bound:
// 1 below 0.15, 2 up to 0.3, 3 up to 0.45, 4 up to 0.6, 5 from 0.6.
int EccRatioBand(Real re);

// Fe of a ratio Re and a magnification a, unrounded (D = 3.33 Re + 0.5).
Real FeFactor(Real re, Real a);

// The Fe table (StringGrid3) holds, under its head row, a block of three
// rows per storey and direction, X 2F, X 1F, Y 2F, Y 1F: the first row of
// the block of s and d. Floor class c lies c - 1 rows below it, band b in
// column b. The printed Fe sheet has the same rows.
constexpr int FeBlockRow(Storey s, Dir d) { return 1 + 6 * d + (s == Storey1F ? 3 : 0); }

// All four Fe from the eccentricity ratios and the average floor
// magnifications as they stand (the second storey too, whatever the storey
// count), and StringGrid3 with one filled cell per storey and direction.
void CalcFe(Project& p);

}  // namespace rk
