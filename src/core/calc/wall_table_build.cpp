// The steps of the table build that sort, fill, match and sum the rows.
#include "core/calc/wall_table.h"

namespace rk {

void ClearWallTables(Project& p) {
    for (auto& storey : p.WallTables)
        for (auto& t : storey) t.clear();
}
void SortWallRegisters1F(Project&) {}
void FillWallTable(Project&, int, int) {}
void SortWallTableRows(WallTable&, int) {}
void MatchColumns(Project&, int, int) {}
void MarkOpeningRuns(Project&, int) {}
void SetLengthsAndOpeningCoefficients(Project&, int, int) {}
void SetCorrectedValues(Project&, int) {}
void SetProductsAndSums(Project&, int) {}

}  // namespace rk
