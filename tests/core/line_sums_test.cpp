// Per-line wall sums: slot of each row's line, the subtotals on the last row
// of a run, and the table's own totals in the total slot.
#include "core/results/line_sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/text/numtext.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

// Appends a row on the line `pos` (y for X tables, x for Y tables).
void AddRow(Project& p, Storey s, Dir d, int pos, const char* strength = "0", const char* stiffness = "0",
            const char* totalStrength = "0", const char* totalStiffness = "0") {
    WallTable& t = p.wallTable(s, d);
    TWallTableRow& r = t.row[static_cast<size_t>(++t.count)];
    r[d == DirX ? WallCell::Y1 : WallCell::X1] = IntToStr(pos);
    r[WallCell::LineStrength] = strength;
    r[WallCell::LineStiffness] = stiffness;
    r[WallCell::TotalStrength] = totalStrength;
    r[WallCell::TotalStiffness] = totalStiffness;
}

// Count of non-zero elements outside the given slots.
int NonZeroExcept(const std::array<Real, 209>& a, std::initializer_list<int> slots) {
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != 0 && std::find(slots.begin(), slots.end(), static_cast<int>(i)) == slots.end()) ++n;
    return n;
}

TEST(LineSums, EmptyTableClearsBothArrays) {
    P p = std::make_unique<Project>();
    p->LineStrength[Storey1F][DirX].fill(3);
    p->LineStiffness[Storey1F][DirX].fill(3);
    SumLines1FX(*p);
    EXPECT_EQ(NonZeroExcept(p->LineStrength[Storey1F][DirX], {}), 0);
    EXPECT_EQ(NonZeroExcept(p->LineStiffness[Storey1F][DirX], {}), 0);
}

TEST(LineSums, AllWallsOnTheBottomLineFillSlot205AndTheTotal) {
    P p = std::make_unique<Project>();
    AddRow(*p, Storey1F, DirX, 1260);
    AddRow(*p, Storey1F, DirX, 1260, "12.34", "1500", "12.34", "1500");
    SumLines1FX(*p);
    const auto& st = p->LineStrength[Storey1F][DirX];
    const auto& k = p->LineStiffness[Storey1F][DirX];
    EXPECT_EQ(st[205], 12.34L);
    EXPECT_EQ(k[205], 1500);
    EXPECT_EQ(st[206], 12.34L);
    EXPECT_EQ(k[206], 1500);
    EXPECT_EQ(NonZeroExcept(st, {205, 206}), 0);
    EXPECT_EQ(NonZeroExcept(k, {205, 206}), 0);
}

TEST(LineSums, SubtotalsGoToTheirLinesAndTheTotalSlotKeepsTheTablesOwnTotals) {
    // Line y = 36 (slot 1) with 5.5 / 820; line y = 1188 (slot 193) in two rows,
    // the subtotal 7.25 / 1500 on the second; a row off the raster (y = 40)
    // counts only in the totals; the table's totals differ from the line sums.
    P p = std::make_unique<Project>();
    AddRow(*p, Storey2F, DirX, 36, "5.5", "820");
    AddRow(*p, Storey2F, DirX, 40, "2", "100");
    AddRow(*p, Storey2F, DirX, 1188);
    AddRow(*p, Storey2F, DirX, 1188, "7.25", "1500", "99.99", "9999");
    SumLines2FX(*p);
    const auto& st = p->LineStrength[Storey2F][DirX];
    const auto& k = p->LineStiffness[Storey2F][DirX];
    EXPECT_EQ(st[1], 5.5L);
    EXPECT_EQ(k[1], 820);
    EXPECT_EQ(st[193], 7.25L);
    EXPECT_EQ(k[193], 1500);
    EXPECT_EQ(st[206], 99.99L);
    EXPECT_EQ(k[206], 9999);
    EXPECT_EQ(NonZeroExcept(st, {1, 193, 206}), 0);
    EXPECT_EQ(NonZeroExcept(k, {1, 193, 206}), 0);
    // The other storey and direction are untouched.
    EXPECT_EQ(p->LineStrength[Storey1F][DirX][206], 0);
}

TEST(LineSums, YWallsOnTheOuterLinesGoToSlots1And115) {
    P p = std::make_unique<Project>();
    AddRow(*p, Storey1F, DirY, 72, "3.5", "400");
    AddRow(*p, Storey1F, DirY, 756, "4.5", "600", "8", "1000");
    SumLines1FY(*p);
    const auto& st = p->LineStrength[Storey1F][DirY];
    EXPECT_EQ(st[1], 3.5L);
    EXPECT_EQ(st[115], 4.5L);
    EXPECT_EQ(st[116], 8.0L);
    EXPECT_EQ(p->LineStiffness[Storey1F][DirY][115], 600);
    EXPECT_EQ(p->LineStiffness[Storey1F][DirY][116], 1000);
    EXPECT_EQ(NonZeroExcept(st, {1, 115, 116}), 0);

    AddRow(*p, Storey2F, DirY, 72, "1", "10", "1", "10");
    SumLines2FY(*p);
    EXPECT_EQ(p->LineStrength[Storey2F][DirY][1], 1.0L);
    EXPECT_EQ(p->LineStrength[Storey2F][DirY][116], 1.0L);
}

TEST(LineSums, ATextThatIsNotANumberRaisesTheConversionError) {
    P p = std::make_unique<Project>();
    AddRow(*p, Storey1F, DirX, 1260, "x", "1");
    EXPECT_THROW(SumLines1FX(*p), ConvertError);
    P q = std::make_unique<Project>();
    AddRow(*q, Storey1F, DirY, 72, "1", "1.5");  // stiffness is integer text
    EXPECT_THROW(SumLines1FY(*q), ConvertError);
}

}  // namespace
}  // namespace rk
