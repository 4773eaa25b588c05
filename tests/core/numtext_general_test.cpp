// Numbers written without a pattern: at most 15 significant digits, no
// trailing zeros.
#include <gtest/gtest.h>

#include "core/text/numtext.h"

namespace rk {
namespace {

TEST(FormatGeneral, ShortestTextWithFifteenDigits) {
    const struct {
        Real v;
        const char* text;
    } cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {53.0L, "53"},
        {9.94L + 3.31L, "13.25"},
        {66.25L, "66.25"},
        {0.1L + 0.2L, "0.3"},
        {0.1 + 0.2, "0.3"},  // a double's error lies beyond the 15th digit
        {-0.5L, "-0.5"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.9L, "1E15"},
        {1e20L, "1E20"},
        {0.00001L, "0.00001"},
        {0.0000015L, "1.5E-6"},
        {-250000.0L, "-250000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << c.text;
}

}  // namespace
}  // namespace rk
