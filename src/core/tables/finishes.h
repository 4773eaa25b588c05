#pragma once
// Finishes, braces, mud walls, short walls and foundations of the wall
// tables. The build order calls ApplyFinishFaces, ApplyBracesAndMudWalls and
// ApplyShortWallsAndFoundations (declared in wall_table.h); the second-storey
// build uses the two routines below in place of the last one, as it has no
// foundation input.
#include "core/model/model.h"

namespace rk {

// Short solid walls of the storey, X then Y: a "外無" or "間無" row shorter
// than 24 px gets [BaseStrength] "0" and [BaseStiffness] "0".
void ApplyShortWalls(Project& p, int storey);

// Foundations of the first storey, X then Y: the class of the covering
// foundation in [Foundation] and the foundation status [FoundationStatus].
void ApplyFoundations1F(Project& p);

// The second storey has no foundation input: every used row of both of its
// tables gets [Foundation] "基Ⅰ".
void SetFoundationClass2F(Project& p);

}  // namespace rk
