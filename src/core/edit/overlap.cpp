#include "core/edit/overlap.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <vector>

#include "core/edit/compaction.h"
#include "core/edit/raster.h"
#include "core/model/slots.h"

namespace rk {

namespace {

// The new segment in model px: start (x1, y1), end (x2, y2). An X segment
// runs left to right, a Y segment from its lower end (larger y) upward.
struct NewSegment {
    int x1, y1, x2, y2;
};

// What a hit does to the stored segment r. Start and end are (X1, Y1) and
// (X2, Y2) of r, the new start and end those of the new segment.
enum class PassAction {
    CutStart,  // r's start moves to the new end: the part beyond the new segment stays
    CutEnd,    // r's end moves to the new start: the part before it stays
    Split,     // as CutEnd, and the part from the new end to r's end is appended
    Remove,    // r lies within the new segment
};

struct OverlapPass {
    Dir dir;
    bool (*test)(const TPlanSegment& r, const NewSegment& n);
    PassAction action;
};

// The twelve passes in their order: six over the X register (a stored X
// segment on the new one's line, r.Y1 = y1), six over the Y register (r.X1 =
// x1). The X test (x1 != x2) and the Y test (y1 != y2) keep the cuts to the
// register of the new segment's direction; a stored segment has positive
// length, so the removal passes need no such test.
constexpr std::array<OverlapPass, 12> kOverlapPasses{{
    // 1: starts inside the new one and runs past its end.
    {DirX,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.Y1 == n.y1 && n.x1 < r.X1 && r.X1 < n.x2 && r.X2 > n.x2 && n.x1 != n.x2;
     },
     PassAction::CutStart},
    // 2: starts before it and ends inside it.
    {DirX,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.Y1 == n.y1 && r.X1 < n.x1 && n.x1 < r.X2 && r.X2 < n.x2 && n.x1 != n.x2;
     },
     PassAction::CutEnd},
    // 3: starts at its start and runs past its end.
    {DirX,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.Y1 == n.y1 && r.X1 == n.x1 && r.X2 > n.x1 && r.X2 > n.x2 && n.x1 != n.x2;
     },
     PassAction::CutStart},
    // 4: starts before it and ends at its end.
    {DirX,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.Y1 == n.y1 && r.X1 < n.x1 && r.X2 > n.x1 && r.X2 == n.x2 && n.x1 != n.x2;
     },
     PassAction::CutEnd},
    // 5: starts before it and runs past its end.
    {DirX,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.Y1 == n.y1 && r.X1 < n.x1 && r.X2 > n.x1 && r.X2 > n.x2 && n.x1 != n.x2;
     },
     PassAction::Split},
    // 6: lies within it, ends included.
    {DirX, [](const TPlanSegment& r, const NewSegment& n) { return r.Y1 == n.y1 && r.X1 >= n.x1 && r.X2 <= n.x2; },
     PassAction::Remove},
    // 7: lower end below the new lower end, upper end inside.
    {DirY,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.X1 == n.x1 && r.Y1 > n.y1 && n.y2 < r.Y2 && r.Y2 < n.y1 && n.y1 != n.y2;
     },
     PassAction::CutEnd},
    // 8: lower end inside, upper end above the new upper end.
    {DirY,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.X1 == n.x1 && n.y2 < r.Y1 && r.Y1 < n.y1 && r.Y2 < n.y2 && n.y1 != n.y2;
     },
     PassAction::CutStart},
    // 9: lower end at the new lower end, upper end above the new upper end.
    {DirY,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.X1 == n.x1 && r.Y1 == n.y1 && r.Y1 > n.y2 && r.Y2 < n.y2 && n.y1 != n.y2;
     },
     PassAction::CutStart},
    // 10: lower end below the new lower end, upper end at the new upper end.
    {DirY,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.X1 == n.x1 && r.Y1 > n.y1 && r.Y2 < n.y1 && r.Y2 == n.y2 && n.y1 != n.y2;
     },
     PassAction::CutEnd},
    // 11: runs past both ends.
    {DirY,
     [](const TPlanSegment& r, const NewSegment& n) {
         return r.X1 == n.x1 && r.Y1 > n.y1 && r.Y2 < n.y1 && r.Y2 < n.y2 && n.y1 != n.y2;
     },
     PassAction::Split},
    // 12: lies within it, ends included.
    {DirY, [](const TPlanSegment& r, const NewSegment& n) { return r.X1 == n.x1 && r.Y1 <= n.y1 && r.Y2 >= n.y2; },
     PassAction::Remove},
}};

// Where the resolution's effects go: messages and InputAccepted in a real
// run, nowhere in a forecast.
struct Effects {
    PlanUi* ui = nullptr;
    int32_t* inputAccepted = nullptr;
    void message(const char* text) const {
        if (ui) ui->ShowMessage(text);
    }
};

struct RegisterOutcome {
    int cuts = 0, removals = 0, farParts = 0;
    std::vector<TPlanSegment> kept;  // far parts to append, at most farKeep of them
};

// The six passes of one register and its compaction. The first `farKeep`
// far parts are kept (with their messages); further ones are dropped.
template <class Reg>
RegisterOutcome RunPasses(Reg& reg, Dir d, const NewSegment& n, const Effects& fx, int farKeep) {
    RegisterOutcome out;
    VacantSlots<Reg::capacity> vacant(reg.count);
    for (const OverlapPass& pass : kOverlapPasses) {
        if (pass.dir != d) continue;
        for (int i : UsedSlots(reg)) {  // the count as the pass begins
            TPlanSegment& r = reg[i];
            if (!pass.test(r, n)) continue;
            fx.message(pass.action == PassAction::Remove ? kOverlapRemovalMessage : kOverlapCutMessage);
            switch (pass.action) {
                case PassAction::CutStart:
                    (d == DirX ? r.X1 : r.Y1) = d == DirX ? n.x2 : n.y2;
                    ++out.cuts;
                    break;
                case PassAction::CutEnd:
                    (d == DirX ? r.X2 : r.Y2) = d == DirX ? n.x1 : n.y1;
                    ++out.cuts;
                    break;
                case PassAction::Split: {
                    TPlanSegment far = r;
                    (d == DirX ? far.X1 : far.Y1) = d == DirX ? n.x2 : n.y2;
                    (d == DirX ? r.X2 : r.Y2) = d == DirX ? n.x1 : n.y1;
                    ++out.cuts;
                    ++out.farParts;
                    if (static_cast<int>(out.kept.size()) < farKeep) {
                        fx.message(kOverlapCutMessage);
                        out.kept.push_back(far);
                    }
                    break;
                }
                case PassAction::Remove:
                    RemoveSegment(r);
                    vacant.vacate(i);
                    --reg.count;
                    ++out.removals;
                    break;
            }
            if (fx.inputAccepted) *fx.inputAccepted = 1;
        }
    }
    CompactAfterOverlap(reg, vacant);
    return out;
}

// Free slots of a register after its removals.
template <class Reg>
int FreeSlots(const Reg& reg) {
    return Reg::capacity - UsedCount(reg);
}

// The far parts go into the slots after the count; VacatedMark stays with
// the slot.
template <class Reg>
void AppendFarParts(Reg& reg, const std::vector<TPlanSegment>& far) {
    for (const TPlanSegment& f : far) {
        if (FreeSlots(reg) == 0) return;
        reg.count = std::max(reg.count, 0) + 1;
        MoveSixFields(reg[reg.count], f);
    }
}

NewSegment ModelSegment(const Project& p) {
    const Point a = ModelPoint(p.ZoomPercent, {p.NewX1, p.NewY1});
    const Point b = ModelPoint(p.ZoomPercent, {p.NewX2, p.NewY2});
    return {a.x, a.y, b.x, b.y};
}

bool GateOpen(const Project& p, const PlanTools& t, SegmentKind k, Storey s) {
    return p.DragState == 1 && SegmentGate(k, s).toolDown(t);
}

}  // namespace

OverlapForecast ForecastOverlap(const Project& p, const PlanTools& t, SegmentKind k, Storey s) {
    OverlapForecast f;
    if (!GateOpen(p, t, k, s)) return f;
    f.gateOpen = true;
    const NewSegment n = ModelSegment(p);
    WithSegmentPair(p, k, s, [&](const auto& pair) {
        for (Dir d : {DirX, DirY}) {
            auto copy = pair[d];
            RegisterOutcome o = RunPasses(copy, d, n, Effects{}, INT_MAX);
            const int kept = std::min(o.farParts, FreeSlots(copy));
            o.kept.resize(static_cast<size_t>(kept));
            AppendFarParts(copy, o.kept);
            f.cuts[d] = o.cuts;
            f.removals[d] = o.removals;
            f.splits[d] = kept;
            f.lostFarParts[d] = o.farParts - kept;
            f.countAfter[d] = copy.count;
        }
    });
    return f;
}

void ResolveOverlap(Project& p, const PlanTools& t, PlanUi& ui, SegmentKind k, Storey s) {
    const OverlapForecast f = ForecastOverlap(p, t, k, s);
    if (!f.gateOpen) return;
    const NewSegment n = ModelSegment(p);
    const Effects fx{&ui, &p.InputAccepted};
    WithSegmentPair(p, k, s, [&](auto& pair) {
        for (Dir d : {DirX, DirY}) {
            const RegisterOutcome o = RunPasses(pair[d], d, n, fx, f.splits[d]);
            AppendFarParts(pair[d], o.kept);
        }
    });
}

}  // namespace rk
