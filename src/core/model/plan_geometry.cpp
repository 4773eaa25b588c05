/*
 * Names a plan position by its axis letter and grid number, formatted by FormatGeneral when the
 * pattern is empty.
 */
#include "core/model/plan_geometry.h"

namespace rk {

std::string GridText(GridAxis axis, Real pos, std::string_view pattern) {
    const Real n = GridNumber(axis, pos);
    return (axis == GridAxis::X ? "X" : "Y") + (pattern.empty() ? FormatGeneral(n) : FormatFloat(pattern, n));
}

}  // namespace rk
