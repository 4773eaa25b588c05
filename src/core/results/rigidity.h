#pragma once
// Plan extents, centre of rigidity and torsional stiffness of each storey:
// computed by the calculation run and kept in the model, where the views
// and the printed plans find them.
#include <cstdint>

#include "core/model/model.h"

namespace rk {

// The plan references and the column extents (one or two storeys; any other
// storey count leaves the extents 0).
void CalcPlanExtents(Project& p);

// The column extents that bound a storey's dimension lines: over the
// building for the first storey, over its own columns for the second.
void ColumnExtents(const Project& p, Storey s, int32_t& maxX, int32_t& minY);

// The storey's rigidity worksheet from its line stiffness sums and wall
// tables; rounds the loaded line sums in place to whole numbers.
void CalcRigidityLines(Project& p, Storey s);
// The centre of rigidity (Xs, Ys in metres) and its mark in plan pixels; all
// 0 when a stiffness total of the storey is 0.
void CalcRigidityCentre(Project& p, Storey s);
// The storey's torsion worksheet: distances from the centre of rigidity and
// K·d² of every line with their totals.
void CalcTorsion(Project& p, Storey s);

// The torsional stiffness KR of a storey from its worksheet.
long double TorsionalStiffness(const Project& p, Storey s);

}  // namespace rk
