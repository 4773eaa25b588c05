// N-value records: the row codes, the outer corners of a storey's outline
// and the brace correction of the column points.
#include "core/results/nvalue_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text/numtext.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

// NValueKindCode maps each listed text to its code, and any text outside the set (such as "0", an
// empty text or "マド" alone) to 0. NValueBraceCode looks a spec up in the braces table and gives 0
// for a spec outside 0..15 or one that is not a whole number.
TEST(NValueCodes, KindTextsAndBraceSpecifications) {
    // The texts come in pairs that differ only in their first character and share one code. The
    // last three entries are texts outside the set, so each must give 0.
    const std::pair<const char*, int> kinds[] = {{"外無", 0}, {"間無", 0}, {"外マド", 1}, {"間マド", 1}, {"外戸", 2},
                                                 {"間戸", 2}, {"外全", 3}, {"間全", 3}, {"0", 0}, {"", 0}, {"マド", 0}};
    for (const auto& [text, code] : kinds) EXPECT_EQ(NValueKindCode(text), code) << text;

    // Indexed by spec, so spec 5 expects 3030 and spec 15 expects 0. Most codes appear at two
    // neighbouring specs.
    const int braces[] = {0, 15, 1515, 30, 30, 3030, 3030, 45, 45, 4545, 4545, 90, 90, 9090, 9090, 0};
    for (int spec = 0; spec <= 15; ++spec) EXPECT_EQ(NValueBraceCode(spec), braces[spec]) << spec;
    // A negative spec and a fractional spec (3.5) both give 0.
    EXPECT_EQ(NValueBraceCode(-1), 0);
    EXPECT_EQ(NValueBraceCode(3.5L), 0);
}

// ---- outline corners

struct Rect {
    // Members are in the order the cases list them. SetRects reorders them into TPlanRect's x1,
    // y1, x2, y2 order.
    int x1, x2, y2, y1, kind;  // X1..X2 x Y2..Y1
};

// The register is reset first, so slots left out of `slots` read as empty. The count is the number
// of entries given, not the highest slot: slots 2 and 5 give a count of 2.
void SetRects(Project& p, Storey s, const std::vector<std::pair<int, Rect>>& slots) {
    RectRegister& reg = p.plan(s).GravityRects;
    reg = {};
    // The two zeros fill the fields between the corners and the kind, which this test leaves
    // unset.
    for (const auto& [slot, r] : slots) reg[slot] = TPlanRect{r.x1, r.y1, r.x2, r.y2, 0, 0, r.kind};
    reg.count = static_cast<int32_t>(slots.size());
}

// Collects the flagged corners in index order 1..kOutlineCorners. Any unflagged entry must equal a
// default TOutlineCorner, so corners left over from an earlier build fail the test.
std::vector<std::pair<int, int>> Corners(const Project& p, Storey s) {
    std::vector<std::pair<int, int>> out;
    for (int i = 1; i <= kOutlineCorners; ++i) {
        const TOutlineCorner& c = p.OutlineCorners[s][i];
        if (c.Flag == 1) {
            out.emplace_back(c.X, c.Y);
        } else {
            EXPECT_EQ(c, TOutlineCorner{}) << "entry " << i;
        }
    }
    return out;
}

// Kinds 2 and 7 are neither counted nor given corners. Where counted rectangles meet, a corner
// lying on another rectangle's edge is dropped. In the L shape, (324,540) and (324,396) both lie
// on rectangle a's edge x = 324, leaving 5 corners. A corner strictly inside another rectangle is
// kept.
TEST(BuildOutlineCorners, RectangleSetsGiveTheirOuterCornersInOrder) {
    using C = std::vector<std::pair<int, int>>;
    // Rectangle a spans x 108..324 and y 252..540, with kind 1.
    const Rect a{108, 324, 252, 540, 1};
    const struct {
        const char* what;
        std::vector<std::pair<int, Rect>> slots;
        int count;
        C corners;
    } cases[] = {
        {"none", {}, 0, {}},
        {"only a balcony", {{1, {108, 324, 252, 540, 2}}}, 0, {}},
        {"one rectangle", {{1, a}}, 1, {{108, 540}, {324, 540}, {324, 252}, {108, 252}}},
        {"side by side", {{1, a}, {2, {324, 540, 252, 540, 1}}}, 2, {{108, 540}, {108, 252}, {540, 540}, {540, 252}}},
        {"L shape", {{1, a}, {2, {324, 432, 396, 540, 4}}}, 2,
         {{108, 540}, {324, 252}, {108, 252}, {432, 540}, {432, 396}}},
        {"touching at one point", {{1, a}, {2, {324, 432, 540, 648, 1}}}, 2,
         {{108, 540}, {324, 252}, {108, 252}, {324, 648}, {432, 648}, {432, 540}}},
        {"second a balcony", {{1, a}, {2, {324, 432, 396, 540, 2}}}, 1, {{108, 540}, {324, 540}, {324, 252}, {108, 252}}},
        {"second attic storage", {{1, a}, {2, {324, 432, 396, 540, 7}}}, 1,
         {{108, 540}, {324, 540}, {324, 252}, {108, 252}}},
        {"slots 2 and 5 only", {{5, {360, 432, 396, 468, 6}}, {2, {108, 180, 396, 468, 3}}}, 2,
         {{108, 468}, {180, 468}, {180, 396}, {108, 396}, {360, 468}, {432, 468}, {432, 396}, {360, 396}}},
        {"a corner strictly inside another keeps its mark", {{1, a}, {2, {144, 216, 288, 360, 5}}}, 2,
         {{108, 540}, {324, 540}, {324, 252}, {108, 252}, {144, 360}, {216, 360}, {216, 288}, {144, 288}}},
    };
    // Each case starts from a fresh project and builds only the second storey. The first storey's
    // corners must stay empty, which shows the build writes only the storey it is given.
    for (const auto& c : cases) {
        P p = std::make_unique<Project>();
        SetRects(*p, Storey2F, c.slots);
        BuildOutlineCorners(*p, Storey2F);
        EXPECT_EQ(Corners(*p, Storey2F), c.corners) << c.what;
        EXPECT_EQ(p->OutlineRectCount[Storey2F], c.count) << c.what;
        EXPECT_TRUE(Corners(*p, Storey1F).empty()) << c.what;
    }
}

// The second build must clear the corners of the rectangle no longer in the register, not just add
// the new ones.
TEST(BuildOutlineCorners, ARebuildForgetsDeletedRectangles) {
    P p = std::make_unique<Project>();
    SetRects(*p, Storey1F, {{1, {108, 324, 252, 540, 1}}, {2, {324, 432, 396, 540, 4}}});
    BuildOutlineCorners(*p, Storey1F);
    EXPECT_EQ(p->OutlineRectCount[Storey1F], 2);
    ASSERT_EQ(Corners(*p, Storey1F).size(), 5u);

    // SetRects resets slot 1, and the count drops to 1.
    SetRects(*p, Storey1F, {{2, {324, 432, 396, 540, 4}}});  // the first one deleted
    BuildOutlineCorners(*p, Storey1F);
    EXPECT_EQ(p->OutlineRectCount[Storey1F], 1);
    EXPECT_EQ(Corners(*p, Storey1F), (std::vector<std::pair<int, int>>{{324, 540}, {432, 540}, {432, 396}, {324, 396}}));
}

// Twenty 36-unit squares set 72 units apart never touch, so each keeps its 4 corners: 20 x 4 = 80.
TEST(BuildOutlineCorners, TwentySeparateRectanglesGiveEightyCorners) {
    P p = std::make_unique<Project>();
    RectRegister& reg = p->plan(Storey1F).GravityRects;
    for (int i = 1; i <= 20; ++i) {
        // Worked for i = 20: (19 % 5) x 72 = 288 gives x = 360, and (19 / 5) x 72 = 216 gives y =
        // 1260 - 216 = 1044.
        const int x = 72 + ((i - 1) % 5) * 72, y = 1260 - ((i - 1) / 5) * 72;
        reg[i] = TPlanRect{x, y, x + 36, y - 36, 0, 0, 1};
    }
    reg.count = 20;
    BuildOutlineCorners(*p, Storey1F);
    const auto corners = Corners(*p, Storey1F);
    ASSERT_EQ(corners.size(), 80u);
    // Slot 20's corners are entries 76..79 of the list (4 x 19 = 76). They start at (x1, y1) and
    // end at (x1, y1 - 36).
    EXPECT_EQ(corners[76], std::make_pair(360, 1044));  // slot 20 at x 360, y 1044: its first corner
    EXPECT_EQ(corners[79], std::make_pair(360, 1008));
}

// ---- brace correction

// A segment on one line, from position `from` to `to` (along the line), with
// its brace code, brace direction and kind code.
struct Seg {
    int from, to;
    // Leaving these out means no brace, direction 0 and kind 0 (a wall).
    Real code = 0, dir = 0, kind = 0;
};

// Writes the column points of the segments as the run orders them: each
// segment's start point, and an end point where no segment continues it.
// Returns the next free record.
int PutLine(Project& p, int first, Real line, const std::vector<Seg>& segs) {
    // Always writes the first storey's X-direction records; tests of other tables copy them across
    // afterwards.
    auto& recs = p.FrameRecords[Storey1F][DirX];
    int i = first;
    for (size_t k = 0; k < segs.size(); ++k) {
        const Seg& s = segs[k];
        TFrameRecord r;
        r[FrameField::Line] = line;
        r[FrameField::Storey] = 1;
        r[FrameField::Position] = s.from;
        r[FrameField::WallEnd] = s.to;
        r[FrameField::Kind] = s.kind;
        r[FrameField::Brace] = s.code;
        r[FrameField::BraceDirection] = s.dir;
        recs[static_cast<size_t>(i++)] = r;
        // Segments {108,180} and {180,252} give three points (108, 180, 252). A gap before
        // {252,324} adds an end point at 180, giving four.
        if (k + 1 == segs.size() || segs[k + 1].from != s.to) {
            r[FrameField::Position] = s.to;
            // WallEnd 0 marks a point with no panel after it. The point keeps its segment's brace
            // code, direction and kind.
            r[FrameField::WallEnd] = 0;
            recs[static_cast<size_t>(i++)] = r;
        }
    }
    return i;
}

// Besides returning the texts, checks that each record's numeric correction matches its text, with
// "0" read as 0.
std::vector<std::string> Texts(const Project& p, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) {
        const std::string& t = p.NValueTable[Storey1F][DirX][i][NValueField::BraceCorrection];
        out.push_back(t);
        const Real v = p.FrameRecords[Storey1F][DirX][i][FrameField::BraceCorrection];
        EXPECT_EQ(v, t == "0" ? 0 : StrToFloat(t)) << "record " << i << " text " << t;
    }
    return out;
}

using T = std::vector<std::string>;

// Texts are compared exactly, so "0" (no brace counted) and "0.0" (a brace counted at zero) are
// different results. In "rising 90x90, falling 30x90" the middle column sums the first brace's
// end, 3.92, and the falling 30x90's start, 0.98, giving 4.9.
TEST(CalcBraceCorrection, LineConfigurationsGiveTheirColumnTexts) {
    // These are the values of the brace direction field.
    const Real up = 1, down = 2, x3 = 3;  // rising, falling, crossed or not surveyed
    const struct {
        const char* what;
        std::vector<Seg> segs;
        T texts;
    } cases[] = {
        {"30x90 rising", {{108, 180, 30, up}}, {"-0.98", "0.98"}},
        {"30x90 falling", {{108, 180, 30, down}}, {"0.98", "-0.98"}},
        {"15x90", {{108, 180, 15, up}}, {"0.0", "0.0"}},
        {"crossed 45x90", {{108, 180, 4545, x3}}, {"0.0", "0.0"}},
        {"90x90 not surveyed", {{108, 180, 90, x3}}, {"0", "0"}},
        {"no brace", {{108, 180}}, {"0", "0"}},
        {"two rising 45x90", {{108, 180, 45, up}, {180, 252, 45, up}}, {"-0.98", "1.96", "0.98"}},
        {"rising 90x90, falling 30x90", {{108, 180, 90, up}, {180, 252, 30, down}}, {"-3.92", "4.9", "-0.98"}},
        {"two rising 90x90", {{108, 180, 90, up}, {180, 252, 90, up}}, {"-3.92", "7.84", "3.92"}},
        // The far brace's lower end at the column adds its value too.
        {"rising 90x90, rising 30x90", {{108, 180, 90, up}, {180, 252, 30, up}}, {"-3.92", "4.9", "0.98"}},
        {"falling then rising 30x90", {{108, 180, 30, down}, {180, 252, 30, up}}, {"0.98", "0.0", "0.98"}},
        {"both falling 30x90", {{108, 180, 30, down}, {180, 252, 30, down}}, {"0.98", "0", "-0.98"}},
        {"crossed 30x90, none", {{108, 180, 3030, x3}, {180, 252}}, {"0.0", "0.0", "0"}},
        {"crossed 30x90, falling 15x90", {{108, 180, 3030, x3}, {180, 252, 15, down}}, {"0.0", "0.0", "0.0"}},
        {"crossed 30x90, falling 90x90", {{108, 180, 3030, x3}, {180, 252, 90, down}}, {"0.0", "3.92", "-3.92"}},
        {"rising 90x90, crossed 15x90", {{108, 180, 90, up}, {180, 252, 1515, x3}}, {"-3.92", "0.0", "0.0"}},
        {"rising 90x90, crossed 90x90", {{108, 180, 90, up}, {180, 252, 9090, x3}}, {"-3.92", "3.92", "0.0"}},
        {"rising 30x90, not surveyed 90x90", {{108, 180, 30, up}, {180, 252, 90, x3}}, {"-0.98", "0", "0"}},
        {"none, falling 30x90", {{108, 180}, {180, 252, 30, down}}, {"0", "0.98", "-0.98"}},
        {"none, rising 30x90", {{108, 180}, {180, 252, 30, up}}, {"0", "-0.98", "0.98"}},
        {"two walls with a gap", {{108, 180, 30, up}, {252, 324, 30, up}}, {"-0.98", "0.98", "-0.98", "0.98"}},
        {"the very first record an opening", {{108, 180, 30, up, 2}}, {"-0.98", "0.98"}},
        {"codes outside the sets", {{108, 180, 0, up}, {180, 252, 1515, up}, {252, 324, 30, 5}}, {"0", "0", "0", "0"}},
    };
    // Each line sits at 540 from record 1. The record after the last point written must keep the
    // text "0".
    for (const auto& c : cases) {
        P p = std::make_unique<Project>();
        const int next = PutLine(*p, 1, 540, c.segs);
        CalcBraceCorrection(*p, Storey1F, DirX);
        EXPECT_EQ(Texts(*p, 1, next - 1), c.texts) << c.what;
        EXPECT_EQ(p->NValueTable[Storey1F][DirX][next][NValueField::BraceCorrection], "0") << c.what;
    }
}

// A plain first line takes records 1 and 2, so the tested segment starts record 3. It is the first
// of its line but not the first record.
TEST(CalcBraceCorrection, FirstSegmentOfALineByItsKind) {
    const struct {
        Real kind;
        T texts;
    } cases[] = {
        {0, {"-0.98", "0.98"}},  // a wall: the start rule
        {1, {"0.0", "0.98"}},    // a window-type opening: 0 whatever its brace
        {2, {"0", "0.98"}},      // a door: nothing at its start
        {3, {"0", "0.98"}},
    };
    for (const auto& c : cases) {
        P p = std::make_unique<Project>();
        int next = PutLine(*p, 1, 252, {{108, 180}});
        next = PutLine(*p, next, 540, {{108, 180, 30, 1, c.kind}});
        CalcBraceCorrection(*p, Storey1F, DirX);
        EXPECT_EQ(Texts(*p, 3, 4), c.texts) << "kind " << static_cast<int>(c.kind);
    }
}

// The records are moved to the second storey's Y direction, so any result written to the first
// storey's X tables would show up as a fault.
TEST(CalcBraceCorrection, EachStoreyAndDirectionOnItsOwnTablesAndASecondCallChangesNothing) {
    P p = std::make_unique<Project>();
    // Five points: 108, 180, the end at 252, 324 and the end at 396. Point 2 sums 3.92 and 0.98
    // into 4.9, and point 5 ends the crossed brace with "0.0".
    PutLine(*p, 1, 540, {{108, 180, 90, 1}, {180, 252, 30, 2}, {324, 396, 3030, 3}});
    p->FrameRecords[Storey2F][DirY] = p->FrameRecords[Storey1F][DirX];
    p->FrameRecords[Storey1F][DirX] = {};
    CalcBraceCorrection(*p, Storey2F, DirY);
    // These are copies taken before the second call, so the loops below compare against the first
    // call's results.
    const auto rows = p->NValueTable[Storey2F][DirY];
    const auto recs = p->FrameRecords[Storey2F][DirY];
    EXPECT_EQ(rows[2][NValueField::BraceCorrection], "4.9");
    EXPECT_EQ(recs[2][FrameField::BraceCorrection], 4.9L);
    EXPECT_EQ(rows[5][NValueField::BraceCorrection], "0.0");
    CalcBraceCorrection(*p, Storey2F, DirY);
    for (int i = 1; i <= kNValuePoints; ++i) {
        EXPECT_EQ(p->NValueTable[Storey2F][DirY][i], rows[i]) << i;
        EXPECT_EQ(p->FrameRecords[Storey2F][DirY][i][FrameField::BraceCorrection],
                  recs[i][FrameField::BraceCorrection])
            << i;
    }
    // Neither the cleared source table nor the untouched second-storey X table may receive any
    // text.
    for (int i = 1; i <= kNValuePoints; ++i) {
        EXPECT_EQ(p->NValueTable[Storey1F][DirX][i][NValueField::BraceCorrection], "0");
        EXPECT_EQ(p->NValueTable[Storey2F][DirX][i][NValueField::BraceCorrection], "0");
    }
}

// The record list has an entry past kNValuePoints. The calculation must reach the last point but
// leave that extra entry at 0.
TEST(CalcBraceCorrection, ReachesTheLastRecordOfTheEnlargedList) {
    P p = std::make_unique<Project>();
    auto& recs = p->FrameRecords[Storey1F][DirX];
    // Each record has its own line, so each is a first point with no end point. A falling 30x90 at
    // a start gives 0.98, as in the "30x90 falling" case.
    for (int i = 1; i <= kNValuePoints; ++i) {  // every point the start of its own line
        recs[i][FrameField::Line] = i;
        recs[i][FrameField::Storey] = 1;
        recs[i][FrameField::Position] = 108;
        recs[i][FrameField::WallEnd] = 180;
        recs[i][FrameField::Brace] = 30;
        recs[i][FrameField::BraceDirection] = 2;
    }
    CalcBraceCorrection(*p, Storey1F, DirX);
    EXPECT_EQ(p->NValueTable[Storey1F][DirX][kNValuePoints][NValueField::BraceCorrection], "0.98");
    EXPECT_EQ(recs[kNValuePoints][FrameField::BraceCorrection], 0.98L);
    EXPECT_EQ(recs[kNValuePoints + 1][FrameField::BraceCorrection], 0);
}

}  // namespace
}  // namespace rk
