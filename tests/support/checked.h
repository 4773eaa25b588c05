#pragma once
// Checked looks into what the code under test gives back, for the tests: a
// list shorter than a test expects fails the test instead of reading past
// its end, which would end the whole test program with the cases after it
// unrun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace rk::test {

// Element i (0 first) of a list; a failure, and a value-initialised
// element, where the list is shorter.
template <class List>
auto Nth(const List& list, size_t i) {
    using T = std::decay_t<decltype(*std::begin(list))>;
    const auto n = static_cast<size_t>(std::size(list));
    if (i < n) return T(*std::next(std::begin(list), static_cast<std::ptrdiff_t>(i)));
    ADD_FAILURE() << "no element " << i << " in a list of " << n;
    return T{};
}

// The last element of a list; a failure, and a value-initialised element,
// where it is empty.
template <class List>
auto Last(const List& list) {
    const auto n = static_cast<size_t>(std::size(list));
    return Nth(list, n == 0 ? 0 : n - 1);
}

// The elements from..from + n - 1 of a list, fewer where it is shorter (a
// comparison with n expected elements then fails).
template <class List>
List Slice(const List& list, size_t from, size_t n) {
    const auto size = static_cast<size_t>(std::size(list));
    auto first = std::begin(list), last = std::begin(list);
    std::advance(first, static_cast<std::ptrdiff_t>(std::min(from, size)));
    std::advance(last, static_cast<std::ptrdiff_t>(std::min(from + n, size)));
    return List(first, last);
}

// The first n elements of a list, fewer where it is shorter.
template <class List>
List FirstN(const List& list, size_t n) {
    return Slice(list, 0, n);
}

}  // namespace rk::test
