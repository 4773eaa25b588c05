/*
 * Builds the first-storey and then the second-storey wall tables, undoing both if either build
 * throws.
 */
#include "core/tables/build_tables.h"

#include "core/tables/wall_table.h"

namespace rk {

void BuildWallTables(Project& p) {
    try {
        CalcWallTable1F(p);
        CalcWallTable2F(p);
    } catch (...) {
        // A second-storey failure also discards the first-storey tables that were already built.
        ClearWallTables(p);
        p.CalcOpenFlag = 0;
        throw;
    }
}

}  // namespace rk
