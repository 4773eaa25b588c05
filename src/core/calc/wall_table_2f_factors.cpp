// Second-storey run marks, lengths, opening coefficients and factors.
#include "core/calc/wall_table.h"

namespace rk {

void MarkOpeningRuns2F(Project&) {}
void SetLengthsAndOpeningCoefficients2F(Project&, int) {}
void ApplyFactors2F(Project&) {}

}  // namespace rk
