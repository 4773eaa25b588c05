#pragma once
// The order the wall-table build puts the wall and opening registers in
// before it reads them: by line, each storey on its own.
#include "core/model/model.h"

namespace rk {

// Register sort of the first-storey walls and openings: X walls by line
// (start in 72..756), Y walls by line (lower end in 36..1260), X openings by
// line (start in 36..756) and then along the line, Y openings by line.
void SortWallRegisters1F(Project& p);

// Register sort of the second-storey walls and openings, by line only.
void SortWallRegisters2F(Project& p);

}  // namespace rk
