#include "core/calc/build_tables.h"

#include "core/calc/wall_table.h"

namespace rk {

void BuildWallTables(Project& p) {
    try {
        CalcWallTable1F(p);
        // The second-storey build follows here once it exists.
    } catch (...) {
        ClearWallTables(p);
        p.CalcOpenFlag = 0;
        throw;
    }
}

}  // namespace rk
