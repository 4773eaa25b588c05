#pragma once
// Compaction of a register after records have been emptied: the filled slots
// move down below the empty ones, keeping their order.
//
// The compaction runs fixed sweeps: in each sweep j runs upward over
// 1..last, and an empty slot j takes the contents of slot j + 1, which is
// then cleared. An empty slot so travels up through the rest of the register
// in one sweep, and `capacity - 1` sweeps close every gap (rectangles: 20
// sweeps over 1..19).
//
// Which slots are empty is kept in a flag per slot (VacantSlots), not read
// from the coordinates: the slots above the count that the edit began with
// and the slots that the edit emptied. The flag travels with the slot's
// contents. So a counted record that lies outside the plan area (possible
// only from a damaged file) is kept like any other.
#include <algorithm>
#include <array>
#include <string>

#include "core/model/model.h"

namespace rk {

template <int Capacity>
class VacantSlots {
public:
    // Slots above `count` (taken as 0..Capacity) are vacant.
    explicit VacantSlots(int count) {
        const int used = std::clamp(count, 0, Capacity);
        for (int i = 1; i <= Capacity; ++i) vacant_[static_cast<size_t>(i)] = i > used;
    }
    // Slot i was emptied by the edit.
    void vacate(int i) { vacant_.at(static_cast<size_t>(i)) = true; }
    bool operator[](int i) const { return vacant_.at(static_cast<size_t>(i)); }
    // Slot j took the contents of slot j + 1, which is now vacant.
    void moveDown(int j) {
        vacant_.at(static_cast<size_t>(j)) = vacant_.at(static_cast<size_t>(j + 1));
        vacant_.at(static_cast<size_t>(j + 1)) = true;
    }

private:
    std::array<bool, Capacity + 1> vacant_{};
};

// `sweeps` sweeps over j = 1..last. move(to, from) copies the fields that
// the kind moves; clear(rec) gives a slot the kind's vacated values.
template <class Reg, class Move, class Clear>
void CompactSweeps(Reg& reg, VacantSlots<Reg::capacity>& vacant, int sweeps, int last, Move move, Clear clear) {
    for (int s = 0; s < sweeps; ++s) {
        for (int j = 1; j <= last; ++j) {
            if (!vacant[j]) continue;
            move(reg[j], reg[j + 1]);
            clear(reg[j + 1]);
            vacant.moveDown(j);
        }
    }
}

// ---- the fields each kind moves and clears

// A segment emptied by a deletion at a point: six fields 0 and VacatedMark 1.
inline void VacateSegment(TPlanSegment& r) { r = TPlanSegment{0, 0, 0, 0, 0, 0, 1}; }
// A segment removed by an overlap resolution: six fields 0, VacatedMark kept.
inline void RemoveSegment(TPlanSegment& r) { r.X1 = r.Y1 = r.X2 = r.Y2 = r.Code1 = r.Code2 = 0; }
inline void MoveSixFields(TPlanSegment& to, const TPlanSegment& from) {
    to.X1 = from.X1, to.Y1 = from.Y1, to.X2 = from.X2, to.Y2 = from.Y2;
    to.Code1 = from.Code1, to.Code2 = from.Code2;
}
// Columns: X, Y and JointKind; the three further fields stay with the slot.
inline void ClearColumn(TPlanColumn& c) { c.X = c.Y = c.JointKind = 0; }
// Footing stones: X1 and Y1 only.
inline void ClearFootingStone(TPlanSegment& r) { r.X1 = r.Y1 = 0; }
// Room names: "0", "0" and an empty name.
inline void ClearRoomName(TRoomName& n) { n = TRoomName{"0", "0", ""}; }
// Rectangles: the corners and Kind, and with `codes` Code1 and Code2 too.
inline void ClearRect(TPlanRect& r, bool codes) {
    r.X1 = r.Y1 = r.X2 = r.Y2 = r.Kind = 0;
    if (codes) r.Code1 = r.Code2 = 0;
}

// ---- the compactions

// A segment register after a deletion at a point: all seven fields move, a
// vacated slot gets VacatedMark 1.
template <class Reg>
void CompactAfterDeletion(Reg& reg, VacantSlots<Reg::capacity>& vacant) {
    CompactSweeps(
        reg, vacant, Reg::capacity - 1, Reg::capacity - 1, [](TPlanSegment& to, const TPlanSegment& from) { to = from; },
        VacateSegment);
}

// A segment register after an overlap resolution: six fields move,
// VacatedMark stays with its slot.
template <class Reg>
void CompactAfterOverlap(Reg& reg, VacantSlots<Reg::capacity>& vacant) {
    CompactSweeps(reg, vacant, Reg::capacity - 1, Reg::capacity - 1, MoveSixFields, RemoveSegment);
}

inline void CompactColumns(ColumnRegister& reg, VacantSlots<ColumnRegister::capacity>& vacant) {
    constexpr int c = ColumnRegister::capacity;
    CompactSweeps(
        reg, vacant, c - 1, c - 1,
        [](TPlanColumn& to, const TPlanColumn& from) {
            to.X = from.X, to.Y = from.Y, to.JointKind = from.JointKind;
        },
        ClearColumn);
}

inline void CompactFootingStones(FootingStoneRegister& reg, VacantSlots<FootingStoneRegister::capacity>& vacant) {
    constexpr int c = FootingStoneRegister::capacity;
    CompactSweeps(
        reg, vacant, c - 1, c - 1, [](TPlanSegment& to, const TPlanSegment& from) { to.X1 = from.X1, to.Y1 = from.Y1; },
        ClearFootingStone);
}

inline void CompactRoomNames(RoomNameRegister& reg, VacantSlots<RoomNameRegister::capacity>& vacant) {
    constexpr int c = RoomNameRegister::capacity;
    CompactSweeps(
        reg, vacant, c - 1, c - 1, [](TRoomName& to, const TRoomName& from) { to = from; }, ClearRoomName);
}

// Rectangles: 20 sweeps over 1..19; `codes` as for ClearRect.
inline void CompactRects(RectRegister& reg, VacantSlots<RectRegister::capacity>& vacant, bool codes) {
    CompactSweeps(
        reg, vacant, RectRegister::capacity, RectRegister::capacity - 1,
        [codes](TPlanRect& to, const TPlanRect& from) {
            to.X1 = from.X1, to.Y1 = from.Y1, to.X2 = from.X2, to.Y2 = from.Y2, to.Kind = from.Kind;
            if (codes) to.Code1 = from.Code1, to.Code2 = from.Code2;
        },
        [codes](TPlanRect& r) { ClearRect(r, codes); });
}

}  // namespace rk
