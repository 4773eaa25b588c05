/*
 * Checks that TextGrid bounds each cell access: reads outside give empty text, writes outside
 * change nothing, and resize keeps only cells inside the new size.
 */
#include <gtest/gtest.h>

#include "core/model/text_grid.h"

namespace rk {
namespace {

TEST(TextGrid, ReadsOutsideAreEmptyAndWritesOutsideAreIgnored) {
    // Three columns and two rows, so column 3 and row 2 are just past the end.
    TextGrid g(3, 2);
    g.setCell(2, 1, "1.37");
    g.setCell(3, 1, "lost");
    g.setCell(-1, 0, "lost");
    g.setCell(0, 2, "lost");
    EXPECT_EQ(g.cell(2, 1), "1.37");
    EXPECT_EQ(g.cell(3, 1), "");
    EXPECT_EQ(g.cell(0, -1), "");
    EXPECT_EQ(g.cell(0, 2), "");
}

TEST(TextGrid, ResizeKeepsTheCellsThatStillFit) {
    TextGrid g(3, 3);
    g.setCell(0, 0, "a");
    g.setCell(2, 2, "c");
    g.setCell(1, 0, "b");
    g.resize(2, 4);
    EXPECT_EQ(g.cell(0, 0), "a");
    EXPECT_EQ(g.cell(1, 0), "b");
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(1, 3), "");
    g.resize(3, 3);
    EXPECT_EQ(g.cell(2, 2), "") << "a cell cut off by a shrink does not come back";
}

}  // namespace
}  // namespace rk
