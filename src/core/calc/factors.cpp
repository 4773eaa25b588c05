// Storey-above band, deterioration and joint factors.
#include "core/calc/wall_table.h"

namespace rk {

void ApplyFactors1F(Project&) {}

}  // namespace rk
