/*
 * Scans the first storey's X-direction hardware marks from index 1 and builds the warning from the
 * first one with code kHardwareHD35 or above; if none qualifies, the result is an empty string.
 */
#include "core/results/pull_out_check.h"

#include "core/model/plan_geometry.h"
#include "core/results/nvalue.h"
#include "core/text/numtext.h"

namespace rk {

std::string PullOut30kNMessage(const Project& p) {
    const auto& marks = p.HardwareMarks[Storey1F][DirX];
    for (size_t i = 1; i < marks.size(); ++i) {
        const THardwareMark& m = marks[i];
        if (m.Code < kHardwareHD35) continue;
        // The first such column, as "X3-Y3.5".
        return GridText(GridAxis::X, m.X, kGeneralFormat) + "-" + GridText(GridAxis::Y, m.Y, kGeneralFormat) +
               "等で引抜力30kNを超えました。" + "\r" + "しかし計算を続行します。";
    }
    return {};
}

}  // namespace rk
