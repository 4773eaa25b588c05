// Finishes, braces, mud walls, short walls and foundations of the wall tables.
#include "core/calc/wall_table.h"

namespace rk {

void ApplyFinishFaces(Project&, int, int) {}
void ApplyBracesAndMudWalls(Project&, int) {}
void ApplyShortWallsAndFoundations(Project&) {}

}  // namespace rk
