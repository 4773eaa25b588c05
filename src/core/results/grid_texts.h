#pragma once
// A plan position as the result tables name it: the distance from grid line
// X0 (x = 72) or Y0 (y = 1260) in grid modules of 36 px, with two decimals
// ("X2.50", "Y3.00").
#include <string>

#include "core/text/numtext.h"

namespace rk {

inline std::string GridXText(Real x) { return "X" + FormatFloat("0.00", (x - 72) / 36); }
inline std::string GridYText(Real y) { return "Y" + FormatFloat("0.00", (1260 - y) / 36); }

}  // namespace rk
