#pragma once
// Centre of gravity, elastic radii and eccentricity ratios of each storey,
// and the gravity table of the score window.
#include "core/model/text_grid.h"
#include "core/model/model.h"

namespace rk {

// Weight coefficient of a gravity-rectangle kind (1..7); a kind outside
// them weighs 0.
long double GravityCoefficient(int32_t kind);

// The storey's sums, centroid texts and the eight results (Xg, Yg, ex, ey,
// rex, rey, Rex, Rey). The first storey adds the second storey's sums of
// the same run in a two-storey building; the second storey is computed only
// in a two-storey building.
void CalcGravityEccentricity(Project& p, Storey s);

// The gravity mark in view coordinates, placed only when both strength
// totals of the storey are above 0; (0, 0) otherwise.
void PlaceGravityMark(Project& p, Storey s);

// Fills the storey's gravity table (StringGrid13 or StringGrid23 of the
// score window) from the stored sums and results alone.
void FillGravityTable(const Project& p, Storey s, TextGrid& grid);

// The run's steps: the mark, then the table in the model's grid.
void FillGravityTable1F(Project& p);
void FillGravityTable2F(Project& p);

}  // namespace rk
