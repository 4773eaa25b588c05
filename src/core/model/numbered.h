#pragma once
// Tables numbered as the rules number them: entries 1..Last, read and
// written through an index of type Index (int, or an enum that names the
// entries, so that a bare number no longer compiles where a name is meant).
// Entry 0 exists and is kept (copies and files carry it) but no rule uses
// it. Access is checked: an index outside 0..Last throws std::out_of_range.
#include <array>
#include <cstddef>

namespace rk {

template <class T, int Last, class Index = int>
struct Numbered {
    static constexpr int last = Last;
    std::array<T, static_cast<std::size_t>(Last) + 1> v{};

    T& operator[](Index i) { return v.at(static_cast<std::size_t>(i)); }
    const T& operator[](Index i) const { return v.at(static_cast<std::size_t>(i)); }
    bool operator==(const Numbered&) const = default;
};

// The entry that follows i, for the loops over named entries.
template <class Index>
constexpr Index Next(Index i) {
    return static_cast<Index>(static_cast<int>(i) + 1);
}

}  // namespace rk
