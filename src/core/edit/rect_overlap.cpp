// The rectangle overlap test: the nine cases, the kind rules and the test
// over a register.
#include "core/edit/rect_overlap.h"

#include <algorithm>

#include "core/edit/raster.h"

namespace rk {

uint32_t RectOverlapCases(const TPlanRect& S, const TPlanRect& N) {
    // Y1 is the lower edge, so a test such as S.Y2 < N.Y1 && N.Y1 <= S.Y1 means N's lower edge
    // lies within S's height, with S's lower edge included.
    const bool c[9] = {
        S.X1 <= N.X1 && N.X1 < S.X2 && S.Y2 < N.Y1 && N.Y1 <= S.Y1,
        N.X1 <= S.X1 && S.X2 <= N.X2 && S.Y1 <= N.Y1 && N.Y2 <= S.Y2,
        S.X1 < N.X2 && N.X2 < S.X2 && S.Y2 < N.Y2 && N.Y2 < S.Y1,
        S.X1 < N.X1 && N.X1 < S.X2 && S.Y2 < N.Y2 && N.Y2 < S.Y1,
        S.X1 < N.X2 && N.X2 < S.X2 && S.Y2 < N.Y1 && N.Y1 < S.Y1,
        S.X1 < N.X1 && N.X1 < S.X2 && N.Y2 <= S.Y2 && S.Y1 <= N.Y1,
        S.X1 < N.X2 && N.X2 <= S.X2 && N.Y2 <= S.Y2 && S.Y1 <= N.Y1,
        N.X1 <= S.X1 && S.X2 <= N.X2 && S.Y2 <= N.Y2 && N.Y2 < S.Y1,
        N.X1 <= S.X1 && S.X2 <= N.X2 && S.Y2 < N.Y1 && N.Y1 < S.Y1,
    };
    // Several cases can hold at once. For example, when N lies strictly inside S, cases 1, 3, 4
    // and 5 all hold and four bits are set.
    uint32_t bits = 0;
    for (int i = 0; i < 9; ++i) {
        if (c[i]) bits |= 1u << i;
    }
    return bits;
}

bool RectKindTested(RectKind k, Storey s, int kind) {
    switch (k) {
        // Any storey other than Storey1F tests only kind 3.
        case RectKind::ReqArea: return s == Storey1F ? (kind == 1 || kind == 2) : kind == 3;
        case RectKind::Gravity: return kind != 7;
        case RectKind::FloorSpec:
        case RectKind::LiveLoad: return true;
    }
    return false;
}

int TestRectOverlap(Project& p, const PlanTools& t, PlanUi& ui, RectKind k, Storey s, int kind) {
    // With the gate closed, the function returns before the conversion and leaves InputAccepted as
    // it was.
    if (!RectGate(k, s).open(p.CurrentSheet, t)) return 0;
    const Point a = ModelPoint(p.ZoomPercent, {p.NewX1, p.NewY1});
    const Point b = ModelPoint(p.ZoomPercent, {p.NewX2, p.NewY2});
    const TPlanRect n{a.x, a.y, b.x, b.y};
    if (!RectKindTested(k, s, kind)) return 0;
    const RectRegister& reg = RectRegisterOf(p, k, s);
    // Slots are 1-based. A count above capacity is clamped, and a count of zero or below runs no
    // iteration.
    const int count = std::min<int32_t>(reg.count, RectRegister::capacity);
    int shown = 0;
    for (int i = 1; i <= count; ++i) {
        const uint32_t cases = RectOverlapCases(reg[i], n);
        for (int c = 0; c < 9; ++c) {
            if ((cases & (1u << c)) == 0) continue;
            ui.ShowMessage(kRectOverlapMessage);
            // The test only ever sets InputAccepted to 0; it never sets it back to 1.
            p.InputAccepted = 0;
            ui.InvalidatePlan();
            ++shown;
        }
    }
    return shown;
}

}  // namespace rk
