#pragma once
// The warning about a first-storey column that needs hardware for more than
// 30 kN.
#include <string>

#include "core/model/model.h"

namespace rk {

// The warning for the first first-storey X-direction hardware mark whose
// class is HD-35 or above (Code kHardwareHD35 or more): "X" gx "-Y" gy
// "等で引抜力30kNを超えました。" CR "しかし計算を続行します。", with the
// mark's grid coordinates in general number text. Empty when no mark
// qualifies. Only the first storey's X-direction marks are looked at.
std::string PullOut30kNMessage(const Project& p);

}  // namespace rk
