#include "core/results/pull_out_check.h"

#include "core/results/nvalue.h"
#include "core/text/numtext.h"

namespace rk {

std::string PullOut30kNMessage(const Project& p) {
    const auto& marks = p.HardwareMarks[Storey1F][DirX];
    for (size_t i = 1; i < marks.size(); ++i) {
        const THardwareMark& m = marks[i];
        if (m.Code < kHardwareHD35) continue;
        const Real gx = (static_cast<Real>(m.X) - 72) / 36;
        const Real gy = (1260 - static_cast<Real>(m.Y)) / 36;
        return "X" + FormatGeneral(gx) + "-Y" + FormatGeneral(gy) + "等で引抜力30kNを超えました。" + "\r" +
               "しかし計算を続行します。";
    }
    return {};
}

}  // namespace rk
