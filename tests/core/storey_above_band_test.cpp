// Storey-above band [37] of the first-storey rows, from the gravity
// rectangles of the first-storey plan.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tables/factors.h"

namespace rk {
namespace {

// Coordinates are written into a table row; expected is the text band [37] should read, and what
// labels a failure.
struct RowCase {
    int x1, y1, x2, y2;
    const char* expected;
    const char* what;
};

// Each test gets a new project; loops that need a clean one reassign p.
class StoreyAboveBand : public ::testing::Test {
protected:
    std::unique_ptr<Project> p = std::make_unique<Project>();

    // Rectangle as the plan stores it: X1 < X2, Y1 the lower side (larger y).
    void AddRect(int kind, int x1, int y1, int x2, int y2) {
        // The register is 1-based: count goes up before the write, so the first rectangle lands at
        // [1], with its kind as the last field.
        RectRegister& r = p->plan(Storey1F).GravityRects;
        ++r.count;
        r[r.count] = TPlanRect{x1, y1, x2, y2, 0, 0, kind};
    }
    void SetRows(int dir, const std::vector<RowCase>& rows) {
        WallTable& t = p->wallTable(Storey1F, dir);
        // Only the four position cells are set; rows start at index 1 and count matches the list.
        t.count = static_cast<int32_t>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            TWallTableRow& row = t.row[i + 1];
            row[WallCell::X1] = std::to_string(rows[i].x1);
            row[WallCell::Y1] = std::to_string(rows[i].y1);
            row[WallCell::X2] = std::to_string(rows[i].x2);
            row[WallCell::Y2] = std::to_string(rows[i].y2);
        }
    }
    // Coordinates in the list are ignored here, so expectation lists can pass zeros.
    void ExpectBands(int dir, const std::vector<RowCase>& rows) {
        const WallTable& t = p->wallTable(Storey1F, dir);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(t.row[i + 1][WallCell::StoreyAboveBand], rows[i].expected) << (dir == DirX ? "X: " : "Y: ") << rows[i].what;
    }
};

// One rectangle from x 216 to 504 and from y 612 (upper side) to 900 (lower side).
// X rows: (x1, y, x2, y); Y rows: (x, y1 lower end, x, y2 upper end).
const std::vector<RowCase> kXRows = {
    {288, 756, 432, 756, "2.0", "inside"},
    {216, 612, 504, 612, "2.0", "on the upper side, corner to corner"},
    {144, 756, 360, 756, "1.0", "across the left side"},
    {360, 756, 648, 756, "1.0", "across the right side"},
    {144, 756, 216, 756, "1.0", "ending on the left side"},
    {72, 756, 180, 756, "0", "wholly left"},
    {144, 756, 648, 756, "0", "across the whole width"},
    {144, 756, 504, 756, "0", "ending exactly on the right side"},
    {216, 756, 648, 756, "0", "starting exactly on the left side (strict bound)"},
    {288, 1008, 432, 1008, "0", "below the rectangle"},
    {144, 900, 360, 900, "1.0", "on the lower side, across the left side"},
};
// These cases show a row between or on the sides gets 2.0, one side reached across gets 1.0, both
// sides or none gets 0; unlike the X row ending exactly on the right side, a Y row from below
// ending exactly on the upper side still gets 1.0.
const std::vector<RowCase> kYRows = {
    {360, 864, 360, 720, "2.0", "inside"},
    {216, 864, 216, 720, "2.0", "on the left side"},
    {360, 1008, 360, 612, "1.0", "from below, ending exactly on the upper side"},
    {360, 1008, 360, 900, "1.0", "from below, ending on the lower side"},
    {360, 756, 360, 504, "1.0", "across the upper side"},
    {360, 900, 360, 504, "1.0", "from the lower side across the upper side"},
    {360, 1008, 360, 504, "0", "across the whole height"},
    {144, 864, 144, 720, "0", "left of the rectangle"},
    {360, 1100, 360, 1008, "0", "wholly below"},
};

// Kinds 1 and 3 must give the same bands; the rectangle is given lower side first (y 900, then
// 612).
TEST_F(StoreyAboveBand, OneRectangleOfKindOneOrThree) {
    for (int kind : {1, 3}) {
        p = std::make_unique<Project>();
        AddRect(kind, 216, 900, 504, 612);
        SetRows(DirX, kXRows);
        SetRows(DirY, kYRows);
        SetStoreyAboveBand(*p);
        SCOPED_TRACE("kind " + std::to_string(kind));
        ExpectBands(DirX, kXRows);
        ExpectBands(DirY, kYRows);
    }
}

// Kind 0 adds no rectangle at all; every other kind listed adds one that the band ignores.
TEST_F(StoreyAboveBand, OtherKindsAndNoRectangleLeaveEveryRowAtZero) {
    for (int kind : {0, 2, 4, 5, 6, 7, 8}) {
        p = std::make_unique<Project>();
        if (kind != 0) AddRect(kind, 216, 900, 504, 612);
        SetRows(DirX, kXRows);
        SetRows(DirY, kYRows);
        SetStoreyAboveBand(*p);
        for (int dir : {DirX, DirY})
            for (int r = 1; r <= p->wallTable(Storey1F, dir).count; ++r)
                EXPECT_EQ(p->wallTable(Storey1F, dir).row[static_cast<size_t>(r)][WallCell::StoreyAboveBand], "0")
                    << "kind " << kind << ", dir " << dir << ", row " << r;
    }
}

// The first row crosses the shared side at x 504 and ends at 648, strictly inside B, so each
// rectangle adds one step: 1.0 + 1.0 = 2.0.
TEST_F(StoreyAboveBand, SidesOfTwoNeighbouringRectanglesAddUp) {
    // A and B side by side along x, C and D one above the other along y.
    AddRect(1, 216, 900, 504, 612);  // A
    AddRect(3, 504, 900, 720, 612);  // B
    SetRows(DirX, {{360, 756, 648, 756, "2.0", "left side of B, then right side of A"},
                   {144, 756, 360, 756, "1.0", "left side of A only"}});
    SetStoreyAboveBand(*p);
    ExpectBands(DirX, {{0, 0, 0, 0, "2.0", "A to B"}, {0, 0, 0, 0, "1.0", "into A"}});

    p = std::make_unique<Project>();
    AddRect(1, 216, 900, 504, 612);  // C, lower
    AddRect(1, 216, 612, 504, 324);  // D, upper
    // The row from y 756 up to 468 crosses y 612, which is C's upper side and D's lower side, so
    // both count.
    SetRows(DirY, {{360, 756, 360, 468, "2.0", "upper side of C and lower side of D"}});
    SetStoreyAboveBand(*p);
    ExpectBands(DirY, {{0, 0, 0, 0, "2.0", "C to D"}});
}

// The kind-2 rectangle's left side at 504 is crossed too, yet only A's right side counts.
TEST_F(StoreyAboveBand, RectangleOfAnotherKindDoesNotAddAStep) {
    AddRect(1, 216, 900, 504, 612);
    AddRect(2, 504, 900, 720, 612);
    SetRows(DirX, {{360, 756, 648, 756, "1.0", ""}});
    SetStoreyAboveBand(*p);
    ExpectBands(DirX, {{0, 0, 0, 0, "1.0", "right side of A only"}});
}

// The row lies inside the large rectangle, and the small one's left side it crosses does not
// change the 2.0.
TEST_F(StoreyAboveBand, InsideOneRectangleStaysTwoWhateverElseItCrosses) {
    AddRect(1, 72, 900, 756, 612);   // large, holds the row
    AddRect(1, 216, 900, 504, 612);  // the row reaches across its sides
    SetRows(DirX, {{144, 756, 360, 756, "2.0", ""}});
    SetStoreyAboveBand(*p);
    ExpectBands(DirX, {{0, 0, 0, 0, "2.0", "inside the large rectangle"}});
}

// The rectangle at [2] would make the first row cross its left side and read 2.0; the second row,
// past the table count, keeps its default "0".
TEST_F(StoreyAboveBand, ReadsOnlyCountedRectanglesAndRows) {
    AddRect(1, 216, 900, 504, 612);
    RectRegister& rects = p->plan(Storey1F).GravityRects;
    rects[2] = TPlanRect{504, 900, 720, 612, 0, 0, 1};  // beyond the count
    SetRows(DirX, {{360, 756, 648, 756, "1.0", ""}, {288, 756, 432, 756, "0", ""}});
    p->wallTable(Storey1F, DirX).count = 1;
    SetStoreyAboveBand(*p);
    ExpectBands(DirX, {{0, 0, 0, 0, "1.0", "right side of the counted one"},
                       {0, 0, 0, 0, "0", "row beyond the count"}});
}

}  // namespace
}  // namespace rk
