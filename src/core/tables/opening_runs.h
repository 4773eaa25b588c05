#pragma once
// Runs of touching openings on one wall line, counted as one opening.
//
// EvaluateOpeningRuns itself is declared with the other steps of the table
// build in wall_table.h; the entry points below apply it to one table of the
// project with the project's grid module.
#include "core/tables/wall_table.h"

namespace rk {

// EvaluateOpeningRuns(p.wallTable(storey, dir), dir, p.GridModule).
void EvaluateOpeningRuns(Project& p, int storey, int dir);

inline void EvaluateOpeningRuns1FX(Project& p) { EvaluateOpeningRuns(p, Storey1F, DirX); }
inline void EvaluateOpeningRuns1FY(Project& p) { EvaluateOpeningRuns(p, Storey1F, DirY); }
inline void EvaluateOpeningRuns2FX(Project& p) { EvaluateOpeningRuns(p, Storey2F, DirX); }
inline void EvaluateOpeningRuns2FY(Project& p) { EvaluateOpeningRuns(p, Storey2F, DirY); }

}  // namespace rk
