/*
 * Runs the first-storey build as a fixed chain of steps. Every call clears all four tables and
 * records the snow case. The later steps run only when CalcOpenFlag is 1.
 */
#include "core/tables/wall_table.h"

namespace rk {

void CalcWallTable1F(Project& p) {
    ClearWallTables(p);
    // Both storeys' tables are built now, the joint factors by this snow case.
    p.ResultSnow.wallTables = p.SnowCase;
    if (p.CalcOpenFlag != 1) return;
    SortWallRegisters1F(p);
    for (int d : {DirX, DirY}) FillWallTable(p, Storey1F, d);
    for (int d : {DirX, DirY}) SortWallTableRows(p.wallTable(Storey1F, d), d);
    for (int d : {DirX, DirY}) MatchColumns(p, Storey1F, d);
    ApplyFinishFaces(p, Storey1F, 1);
    ApplyBracesAndMudWalls(p, Storey1F);
    ApplyFinishFaces(p, Storey1F, 2);
    ApplyShortWallsAndFoundations(p);
    // Marks must come before the lengths, because the 3 m cap and the zeroed effective lengths
    // read them. Run evaluation then overwrites the marked heads.
    MarkOpeningRuns(p, Storey1F);
    for (int d : {DirX, DirY}) {
        SetLengthsAndOpeningCoefficients(p, Storey1F, d);
        EvaluateOpeningRuns(p.wallTable(Storey1F, d), d, p.GridModule);
    }
    SetCorrectedValues(p, Storey1F);
    ApplyFactors1F(p);
    SetProductsAndSums(p, Storey1F);
}

}  // namespace rk
