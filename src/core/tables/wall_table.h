#pragma once
// The wall strength and stiffness tables: one row of 42 text cells per wall
// and opening of a storey and direction (see TWallTableRow in model.h).
//
// The build is a fixed sequence of steps; each step is written once for both
// directions and, where the second storey shares it, for both storeys.
#include "core/model/model.h"
#include "core/model/register_order.h"  // the register sorts the build starts with

namespace rk {

// Empties the four tables and their row counts.
void ClearWallTables(Project& p);

// Builds both first-storey tables (and leaves the second-storey ones
// cleared). Does nothing beyond the clearing unless CalcOpenFlag is 1.
// Reorders the first-storey wall and opening registers in place.
void CalcWallTable1F(Project& p);

// Builds both second-storey tables; nothing unless StoreyCount is not 1 and
// CalcOpenFlag is 1. Runs right after CalcWallTable1F, whose clearing it
// relies on. Reorders the second-storey wall and opening registers in place.
void CalcWallTable2F(Project& p);

// ---- the steps, in build order

// Rows from the wall and opening registers of the storey and direction.
void FillWallTable(Project& p, int storey, int dir);
// Rows ordered by line, then by start along the line.
void SortWallTableRows(WallTable& t, int dir);
// Row count and the column match: joint kind [Joint] and match mark [ColumnMatch]; on
// the second storey also the joint kinds of the end columns [StartJoint] [EndJoint].
void MatchColumns(Project& p, int storey, int dir);
// Finish values of one face (1: Code1, 2: Code2) of the outer-wall and then
// the partition finishes, X then Y.
void ApplyFinishFaces(Project& p, int storey, int face);
// Braces X, Y, then mud walls X, Y.
void ApplyBracesAndMudWalls(Project& p, int storey);
// Short solid walls, then foundations (first storey).
void ApplyShortWallsAndFoundations(Project& p);
// Run marks [RunMark] of both tables of the storey.
void MarkOpeningRuns(Project& p, int storey);
// Lengths [Length] [EffectiveLength], the 3 m cap and the opening coefficient [OpeningFactor].
void SetLengthsAndOpeningCoefficients(Project& p, int storey, int dir);
// Runs of consecutive openings counted as one opening.
void EvaluateOpeningRuns(WallTable& t, int dir, int gridModule);
// Corrected strength and stiffness [CorrectedStrength] [CorrectedStiffness] of both tables of the storey.
void SetCorrectedValues(Project& p, int storey);
// Storey-above band, deterioration and joint factors of the first storey.
void ApplyFactors1F(Project& p);
// Minimum factor, reduced values, strength, stiffness, line subtotals and
// totals of both tables of the storey.
void SetProductsAndSums(Project& p, int storey);

// ---- steps of the second storey that differ from the first

// Run marks [RunMark] of both second-storey tables (with the backward passes).
void MarkOpeningRuns2F(Project& p);
// Lengths, effective lengths, cap and opening coefficient of a second-storey table.
void SetLengthsAndOpeningCoefficients2F(Project& p, int dir);
// Joint factor by the snow case and deterioration factor of the second storey.
void ApplyFactors2F(Project& p);

}  // namespace rk
