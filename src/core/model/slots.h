#pragma once
// The slots of a register that a loop visits.
//
// Records 1..count are the stored ones. A loop visits slots
// 1..min(count, capacity), and none for a count of 0 or below, so a count
// that came from elsewhere than the plan editor never leads a loop past the
// end of the register. Every loop over a register goes through UsedSlots.
#include <algorithm>

namespace rk {

// The slots first..last - 1 as a range of ints. Written out rather than
// std::views::iota, which clang 14 (the fuzz targets' compiler) does not
// build with GCC 12's library.
struct SlotRange {
    struct iterator {
        int slot;
        constexpr int operator*() const { return slot; }
        constexpr iterator& operator++() {
            ++slot;
            return *this;
        }
        constexpr bool operator==(const iterator&) const = default;
    };
    int first, last;
    constexpr iterator begin() const { return {first}; }
    constexpr iterator end() const { return {last}; }
};

template <class Reg>
constexpr int UsedCount(const Reg& reg) {
    return std::clamp<int>(reg.count, 0, Reg::capacity);
}

// for (int i : UsedSlots(reg)) ... reg[i] ...
template <class Reg>
constexpr auto UsedSlots(const Reg& reg) {
    return SlotRange{1, UsedCount(reg) + 1};
}

}  // namespace rk
