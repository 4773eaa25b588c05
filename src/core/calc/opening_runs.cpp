// Runs of consecutive openings on one line, counted as one opening.
#include "core/calc/wall_table.h"

namespace rk {

void EvaluateOpeningRuns(WallTable&, int, int) {}

}  // namespace rk
