#pragma once
// Value tables of the wall finishes, braces, mud walls and foundation classes.
//
// A code is the item index + 1 of the plan window's list the element was drawn
// from (mud walls: 5, 7, 9, 11; foundations: class 1..3). Code 0 stands for
// "nothing": no text, no strength, no stiffness. A code that has no entry in
// its table (only a damaged or foreign project file can hold one) is read as
// code 0, so no lookup ever leaves its table.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/model/model.h"

namespace rk {

// One entry: the plan list item, the text the wall table shows for it, the
// base strength (kN/m) and base stiffness (kN/rad/m) as texts. An entry with
// userElement 1..12 takes its values from that element of UserStrength and
// UserStiffness instead.
struct SpecEntry {
    std::string_view listItem;
    std::string_view label;
    std::string_view strength;
    std::string_view stiffness;
    int userElement = 0;
};

// Outside face of outer walls, codes 0..20 (9..20: U1..U12).
extern const std::array<SpecEntry, 21> OuterFinishTable;
// Inside face of outer walls and both faces of partitions, codes 0..28
// (17..28: U1..U12).
extern const std::array<SpecEntry, 29> InnerFinishTable;
// Braces, codes 0..14 (there is no B2 and no B4).
extern const std::array<SpecEntry, 15> BraceTable;
// Mud walls, codes 5, 7, 9, 11; the other codes 0..11 are empty entries.
extern const std::array<SpecEntry, 12> MudWallTable;

// The values of one code, as the steps write them: a user element's strength
// formatted with "0.0" and its stiffness with "0".
struct SpecValues {
    std::string label;
    std::string strength;
    std::string stiffness;
};

// True when code has an entry in the table.
bool HasSpecEntry(std::span<const SpecEntry> table, int32_t code);
// The values of code in the table; a code without an entry gives those of code 0.
SpecValues LookUpSpec(const Project& p, std::span<const SpecEntry> table, int32_t code);

// "基Ⅰ", "基Ⅱ", "基Ⅲ" for the foundation classes 1, 2, 3; "0" (no class,
// the value of a row without foundation) for any other code.
std::string_view FoundationClassText(int32_t code);

}  // namespace rk
