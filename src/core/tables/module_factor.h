#pragma once
// The length of one grid module in metres: a distance of d plan pixels is
// d / 36 x ModuleFactor metres.
#include <cstdint>

namespace rk {

// 0.91, 0.94, 0.985 or 1.0 for the grid modules 910, 940, 985 and 1000. Any
// other module throws std::runtime_error with the message the wall-table
// build shows, so the factor is never 0.
long double ModuleFactor(int32_t gridModule);

// The area of one square module in m²: 0.8281, 0.8836, 0.970225 or 1.0,
// written out rather than squared so that areas round as their decimals do.
// Throws as ModuleFactor for any other module.
long double ModuleFactorSquared(int32_t gridModule);

// Whether gridModule is one of the four.
bool IsGridModule(int32_t gridModule);

}  // namespace rk
