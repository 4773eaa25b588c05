// The build of the second-storey tables. The rows, their order and the column
// match come from the steps both storeys share; the register sorts of both
// storeys are the model's (register_order.h).
#include "core/tables/finishes.h"
#include "core/tables/wall_table.h"

namespace rk {

void CalcWallTable2F(Project& p) {
    if (p.StoreyCount == 1 || p.CalcOpenFlag != 1) return;
    for (int d : {DirX, DirY}) p.wallTable(Storey2F, d).clear();
    SortWallRegisters2F(p);
    for (int d : {DirX, DirY}) FillWallTable(p, Storey2F, d);
    for (int d : {DirX, DirY}) SortWallTableRows(p.wallTable(Storey2F, d), d);
    for (int d : {DirX, DirY}) MatchColumns(p, Storey2F, d);
    ApplyFinishFaces(p, Storey2F, 1);
    ApplyBracesAndMudWalls(p, Storey2F);
    ApplyFinishFaces(p, Storey2F, 2);
    ApplyShortWalls(p, Storey2F);
    SetFoundationClass2F(p);
    MarkOpeningRuns2F(p);
    for (int d : {DirX, DirY}) {
        SetLengthsAndOpeningCoefficients2F(p, d);
        EvaluateOpeningRuns(p.wallTable(Storey2F, d), d, p.GridModule);
    }
    SetCorrectedValues(p, Storey2F);
    ApplyFactors2F(p);
    SetProductsAndSums(p, Storey2F);
}

}  // namespace rk
