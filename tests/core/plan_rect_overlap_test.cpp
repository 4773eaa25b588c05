// The rectangle overlap test: the nine cases against a brute force over a
// small grid, the match sets of typical overlaps, and the test over a
// register with its gate, kind rules, zoom and message order.
#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <vector>

#include "core/edit/rect_overlap.h"
#include "core/model/model.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

// Rectangle with left, top, right, bottom (model px; Y1 is the lower edge).
TPlanRect R(int left, int top, int right, int bottom) { return {left, bottom, right, top}; }

// Turns the bit mask into case numbers in ascending order: bit c - 1 set means case c matched. For
// example, the mask 0b11000011 gives {1, 2, 7, 8}.
std::vector<int> CasesOf(const TPlanRect& s, const TPlanRect& n) {
    std::vector<int> v;
    const uint32_t bits = RectOverlapCases(s, n);
    for (int c = 1; c <= 9; ++c) {
        if (bits & (1u << (c - 1))) v.push_back(c);
    }
    return v;
}

// Builds every rectangle whose edges lie on the grid 0..5 with positive width and height. That is
// 15 left/right pairs times 15 top/bottom pairs, or 225 rectangles, each tested against every
// other and against itself.
TEST(RectOverlapCases, SomeCaseHoldsExactlyWhenTheRectanglesShareAnArea) {
    std::vector<TPlanRect> all;
    for (int l = 0; l < 5; ++l)
        for (int r = l + 1; r <= 5; ++r)
            for (int t = 0; t < 5; ++t)
                for (int b = t + 1; b <= 5; ++b) all.push_back(R(l, t, r, b));
    int pairs = 0;
    for (const TPlanRect& s : all) {
        for (const TPlanRect& n : all) {
            const int w = std::min(s.X2, n.X2) - std::max(s.X1, n.X1);
            // Y1 is the lower edge, the larger y, so the shared height is the smaller Y1 minus the
            // larger Y2. A width or height of zero means the rectangles only touch.
            const int h = std::min(s.Y1, n.Y1) - std::max(s.Y2, n.Y2);
            const bool shared = w > 0 && h > 0;
            const int matches = std::popcount(RectOverlapCases(s, n));
            // Where an area is shared, at least one and at most four cases must match; rectangles
            // that only touch or lie apart must match none.
            if (shared) {
                EXPECT_GE(matches, 1) << s.X1 << "," << s.Y1 << "," << s.X2 << "," << s.Y2 << " / " << n.X1 << ","
                                      << n.Y1 << "," << n.X2 << "," << n.Y2;
                EXPECT_LE(matches, 4);
            } else {
                EXPECT_EQ(matches, 0) << s.X1 << "," << s.Y1 << "," << s.X2 << "," << s.Y2 << " / " << n.X1 << ","
                                      << n.Y1 << "," << n.X2 << "," << n.Y2;
            }
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 225 * 225);
}

// Every case is checked against S = (100, 100)-(200, 200), and the expected lists record which of
// the nine cases each arrangement hits. For example, an equal rectangle hits 1, 2, 7 and 8, while
// S inside N hits only 2.
TEST(RectOverlapCases, MatchSetsOfTypicalOverlaps) {
    const TPlanRect s = R(100, 100, 200, 200);
    struct Case {
        const char* what;
        TPlanRect s, n;
        std::vector<int> cases;
    };
    const Case cases[] = {
        {"equal", s, s, {1, 2, 7, 8}},
        {"N inside S", s, R(120, 120, 180, 180), {1, 3, 4, 5}},
        {"S inside N", R(120, 120, 180, 180), s, {2}},
        {"wide S across tall N", R(50, 120, 250, 180), s, {6, 7}},
        {"tall S across wide N", R(120, 50, 180, 250), s, {8, 9}},
        {"N over S's upper-left corner", s, R(50, 50, 150, 150), {5}},
        {"shared edge", s, R(200, 100, 300, 200), {}},
        {"shared corner", s, R(200, 200, 300, 300), {}},
        {"apart", s, R(300, 300, 400, 400), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CasesOf(c.s, c.n), c.cases) << c.what;
}

// The third argument is the new rectangle's kind. First-storey required areas test kinds 1 and 2,
// second-storey ones kind 3, and second-storey gravity kinds 1 to 6. The spec and live-load kind 0
// is tested.
TEST(RectKindTested, KindRulesLookAtTheNewKindOnly) {
    EXPECT_TRUE(RectKindTested(RectKind::ReqArea, Storey1F, 1));
    EXPECT_TRUE(RectKindTested(RectKind::ReqArea, Storey1F, 2));
    EXPECT_FALSE(RectKindTested(RectKind::ReqArea, Storey1F, 3));
    EXPECT_TRUE(RectKindTested(RectKind::ReqArea, Storey2F, 3));
    EXPECT_FALSE(RectKindTested(RectKind::ReqArea, Storey2F, 1));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(RectKindTested(RectKind::Gravity, Storey2F, k));
    EXPECT_FALSE(RectKindTested(RectKind::Gravity, Storey1F, 7));
    EXPECT_TRUE(RectKindTested(RectKind::FloorSpec, Storey1F, 0));
    EXPECT_TRUE(RectKindTested(RectKind::LiveLoad, Storey2F, 0));
}

// Starts from a cleared project at 100 % on sheet 6 with speed button 52 down, which the later
// tests show opens the first-storey gravity test. InputAccepted starts at 1, so a refusal shows up
// as 0.
struct TestFixture {
    TestFixture() : p(std::make_unique<Project>()) {
        ClearProjectData(*p);
        p->InputAccepted = 1;
        p->ZoomPercent = 100;
        p->CurrentSheet = 6;
        t.SpeedButton(52).Down = true;
    }
    // Replaces the register's contents: count becomes the vector's size and slots fill from 1.
    void store(RectKind k, Storey s, std::vector<TPlanRect> rects) {
        RectRegister& reg = RectRegisterOf(*p, k, s);
        reg.count = static_cast<int32_t>(rects.size());
        for (size_t i = 0; i < rects.size(); ++i) reg[static_cast<int>(i) + 1] = rects[i];
    }
    // The new rectangle in screen px.
    int test(RectKind k, Storey s, int kind, const TPlanRect& n) {
        p->NewX1 = n.X1;
        p->NewY1 = n.Y1;
        p->NewX2 = n.X2;
        p->NewY2 = n.Y2;
        return TestRectOverlap(*p, t, ui, k, s, kind);
    }
    std::unique_ptr<Project> p;
    PlanTools t;
    test::FakePlanUi ui;
};

// An equal rectangle matches four cases, so four messages and four repaints follow and
// InputAccepted drops to 0. The stored slot is left as it was.
TEST(TestRectOverlap, EachMatchShowsAMessageRefusesAndRepaints) {
    TestFixture f;
    const TPlanRect a = R(108, 108, 180, 180);
    f.store(RectKind::Gravity, Storey1F, {a});
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, a), 4);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>(4, "入力が重複しています！"));
    EXPECT_EQ(f.ui.planInvalidations, 4);
    EXPECT_EQ(f.p->InputAccepted, 0);
    EXPECT_EQ(RectRegisterOf(*f.p, RectKind::Gravity, Storey1F)[1], a);
}

// Shared edges and corners pass. In the last check, screen (348, 216)-(492, 360) halves to model
// (174, 108)-(246, 180). That overlaps the stored rectangle by 6 px and gives 2.
TEST(TestRectOverlap, TouchingRectanglesPassAtBothZoomsComparedInModelPx) {
    TestFixture f;
    f.store(RectKind::Gravity, Storey1F, {R(108, 108, 180, 180)});
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, R(180, 108, 252, 180)), 0);  // shared edge
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, R(180, 180, 252, 252)), 0);  // shared corner
    f.store(RectKind::Gravity, Storey1F, {R(180, 108, 400, 400)});
    f.p->ZoomPercent = 200;
    // Screen (216, 72)-(360, 216) is model (108, 36)-(180, 108): it touches
    // the stored corner, though its screen values would lie inside it.
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, R(216, 72, 360, 216)), 0);
    EXPECT_EQ(f.p->InputAccepted, 1);
    EXPECT_TRUE(f.ui.messages.empty());
    // Model (174, 108)-(246, 180) crosses the left edge of (108, 108)-(180,
    // 180) within its height: cases 1 and 6.
    f.store(RectKind::Gravity, Storey1F, {R(108, 108, 180, 180)});
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, R(348, 216, 492, 360)), 2);
    EXPECT_EQ(f.p->InputAccepted, 0);
}

// Sheet 15 with button 54 opens the second-storey floor-spec test. Matches are summed over the
// slots: 1 from slot 1 plus 2 from slot 2.
TEST(TestRectOverlap, EachOverlappedSlotGivesItsOwnMessages) {
    TestFixture f;
    // Slot 1 lies within the new rectangles (case 2); slot 2 holds the
    // taller one's lower-left and lower-right corners (cases 1 and 5).
    f.store(RectKind::FloorSpec, Storey2F, {R(120, 120, 150, 150), R(90, 300, 400, 400)});
    f.p->CurrentSheet = 15;
    f.t.SpeedButton(52).Down = false;
    f.t.SpeedButton(54).Down = true;
    EXPECT_EQ(f.test(RectKind::FloorSpec, Storey2F, 0, R(100, 100, 200, 200)), 1);
    EXPECT_EQ(f.test(RectKind::FloorSpec, Storey2F, 0, R(100, 100, 200, 350)), 1 + 2);
}

// A new kind 7 passes over a stored kind 2, but a new kind 2 over a stored kind 7 matches all four
// cases.
TEST(TestRectOverlap, GravityKindSevenIsNeverTestedButIsTestedAgainst) {
    TestFixture f;
    const TPlanRect a = R(108, 108, 180, 180);
    f.store(RectKind::Gravity, Storey1F, {{a.X1, a.Y1, a.X2, a.Y2, 0, 0, 2}});
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 7, a), 0);
    EXPECT_EQ(f.p->InputAccepted, 1);
    f.store(RectKind::Gravity, Storey1F, {{a.X1, a.Y1, a.X2, a.Y2, 0, 0, 7}});
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 2, a), 4);
    EXPECT_EQ(f.p->InputAccepted, 0);
}

// Each closed gate returns 0 with no message and leaves InputAccepted at 1. The gates here are an
// empty register, another storey's sheet, another tool and a kind outside the rule. The final call
// with kind 2 shows the gate open.
TEST(TestRectOverlap, EmptyRegisterOrClosedGateShowsNothing) {
    TestFixture f;
    const TPlanRect a = R(108, 108, 180, 180);
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, a), 0);
    f.store(RectKind::Gravity, Storey1F, {a});
    f.p->CurrentSheet = 14;  // the other storey's sheet
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, a), 0);
    f.p->CurrentSheet = 6;
    f.t.SpeedButton(52).Down = false;
    f.t.SpeedButton(53).Down = true;  // another tool
    EXPECT_EQ(f.test(RectKind::Gravity, Storey1F, 1, a), 0);
    f.store(RectKind::ReqArea, Storey1F, {a});
    f.p->CurrentSheet = 5;
    f.t.SpeedButton(53).Down = false;
    f.t.SpeedButton(51).Down = true;
    EXPECT_EQ(f.test(RectKind::ReqArea, Storey1F, 3, a), 0);  // kind outside the rule
    EXPECT_EQ(f.p->InputAccepted, 1);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.test(RectKind::ReqArea, Storey1F, 2, a), 4);
}

}  // namespace
}  // namespace rk
