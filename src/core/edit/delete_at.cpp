/*
 * Deletes the plan elements under a press point and checks column duplicates. Each deletion tests
 * its gate, then hands EmptyAndCompact its register, a hit test, the kind's clear function and the
 * kind's compaction. EmptyAndCompact records the slots it empties in a VacantSlots seeded from the
 * count before any deletion, so the compaction can close the gaps while the count already equals
 * the number of filled slots.
 */
#include "core/edit/delete_at.h"

#include <cstdint>
#include <type_traits>

#include "core/edit/codes.h"
#include "core/edit/compaction.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Empties the records of one register for which hit(record) holds, lowering
// the count once for each, then compacts it.
template <class Reg, class Hit, class Clear, class Compact>
void EmptyAndCompact(Reg& reg, Hit hit, Clear clear, Compact compact) {
    // Seeded from the count as the edit began, so each counted slot starts as filled and every
    // slot above it as vacant.
    VacantSlots<Reg::capacity> vacant(reg.count);
    for (int i : UsedSlots(reg)) {
        if (!hit(reg[i])) continue;
        clear(reg[i]);
        vacant.vacate(i);
        --reg.count;
    }
    // Compaction waits until every hit is cleared, so no record moves while the hit loop still
    // visits the slots.
    compact(reg, vacant);
}

}  // namespace

void DeleteSegmentsAt(Project& p, const PlanTools& t, PlanUi& ui, SegmentKind k, Storey s, int x, int y) {
    if (!SegmentGate(k, s).open(p.CurrentSheet, t)) return;
    WithSegmentPair(p, k, s, [&](auto& pair) {
        using Reg = std::remove_reference_t<decltype(pair[DirX])>;
        // One lambda serves both registers of the pair, since they share the type Reg.
        const auto compact = [](Reg& r, VacantSlots<Reg::capacity>& v) { CompactAfterDeletion(r, v); };
        EmptyAndCompact(
            pair[DirX], [&](const TPlanSegment& r) { return r.Y1 == y && r.X1 <= x && x <= r.X2; }, VacateSegment,
            compact);
        // Example: a Y segment with X1 100, Y1 300 and Y2 100 is hit at x 100 and any y from 100
        // to 300.
        EmptyAndCompact(
            pair[DirY], [&](const TPlanSegment& r) { return r.X1 == x && r.Y2 <= y && y <= r.Y1; }, VacateSegment,
            compact);
    });
    ui.InvalidatePlan();
}

void DeleteColumnsAt(Project& p, const PlanTools& t, PlanUi& ui, Storey s, int x, int y) {
    if (!ColumnGate(s).open(p.CurrentSheet, t)) return;
    EmptyAndCompact(
        p.plan(s).Columns, [&](const TPlanColumn& c) { return c.X == x && c.Y == y; }, ClearColumn, CompactColumns);
    ui.InvalidatePlan();
}

void DeleteFootingStonesAt(Project& p, const PlanTools& t, PlanUi& ui, int x, int y) {
    if (!FootingStoneGate().open(p.CurrentSheet, t)) return;
    EmptyAndCompact(
        p.FootingStones, [&](const TPlanSegment& r) { return r.X1 == x && r.Y1 == y; }, ClearFootingStone,
        CompactFootingStones);
    ui.InvalidatePlan();
}

void DeleteRoomNamesAt(Project& p, const PlanTools& t, PlanUi& ui, Storey s, int x, int y) {
    if (!RoomNameGate(s).open(p.CurrentSheet, t)) return;
    const auto near = [&](const TRoomName& n) {
        int32_t px = 0, py = 0;
        if (!TryCoordText(n.XText, px) || !TryCoordText(n.YText, py)) return false;
        // In 64 bits, so that a text near the 32-bit limits cannot overflow.
        const int64_t dx = int64_t{x} - px, dy = int64_t{y} - py;
        // Example: a name at (200, 150) is hit by a press at (208, 142) but not by one at (209,
        // 150).
        return dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8;
    };
    EmptyAndCompact(p.plan(s).RoomNames, near, ClearRoomName, CompactRoomNames);
    ui.InvalidatePlan();
}

void DeleteRectsAt(Project& p, const PlanTools& t, PlanUi& ui, RectKind k, Storey s, int x, int y) {
    if (p.DragState == 0 && RectGate(k, s).open(p.CurrentSheet, t)) {
        // codes is true only for floor-specification and live-load rectangles; for the other kinds
        // Code1 and Code2 are neither cleared nor moved and stay with their slot.
        const bool codes = k == RectKind::FloorSpec || k == RectKind::LiveLoad;
        EmptyAndCompact(
            RectRegisterOf(p, k, s),
            [&](const TPlanRect& r) { return r.X1 <= x && x <= r.X2 && r.Y2 <= y && y <= r.Y1; },
            [codes](TPlanRect& r) { ClearRect(r, codes); },
            [codes](RectRegister& r, VacantSlots<RectRegister::capacity>& v) { CompactRects(r, v, codes); });
    }
    ui.InvalidatePlan();
}

void CheckColumnDuplicate(Project& p, const PlanTools& t, PlanUi& ui, Storey s) {
    // Only the tool button is checked here, not the current sheet.
    if (!t.down(1)) return;
    ColumnRegister& reg = p.plan(s).Columns;
    for (int i : UsedSlots(reg)) {
        TPlanColumn& c = reg[i];
        // Each matching column is handled, not only the first, so a register already holding
        // duplicates has all of them updated and the message shown once per match.
        if (c.X != p.NewX1 || c.Y != p.NewY1) continue;
        ui.ShowMessage(kColumnDuplicateMessage);
        p.InputAccepted = 0;
        // The existing column takes the new joint kind; with no ListBox1 selection it gets 0.
        c.JointKind = JointKindCode(t.item(1));
    }
}

}  // namespace rk
