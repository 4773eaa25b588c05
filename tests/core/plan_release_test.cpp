// Mouse release on the plan through the controller on a fake window: the
// frame of every release and the commit of the line elements.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/editor/editor.h"
#include "core/edit/limits.h"
#include "core/edit/overlap.h"
#include "core/model/model.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

using B = PlanMouseButton;
using K = SegmentKind;

// Adds press, release and drag helpers to the editor fixture. release clears repaints and messages
// first, so checks see only the release's effects.
struct Fixture : test::PlanEditorFixture<> {
    using PlanEditorFixture::PlanEditorFixture;
    void use(int sheet, int tool, int zoom = 100) {
        choose(sheet, tool, zoom);
        reset();
    }
    void reset() {
        ui.planInvalidations = 0;
        ui.messages.clear();
    }
    void press(int x, int y) { editor.PaintBox11MouseDown(B::Left, x, y); }
    void release(int x, int y, B b = B::Left) {
        reset();
        editor.PaintBox11MouseUp(b, x, y);
    }
    void drag(int x1, int y1, int x2, int y2) {
        press(x1, y1);
        release(x2, y2);
    }
    template <class F>
    decltype(auto) pair(K k, Storey s, F&& f) {
        return WithSegmentPair(*p, k, s, f);
    }
    int count(K k, Storey s, Dir d) {
        return pair(k, s, [&](auto& r) { return static_cast<int>(r[d].count); });
    }
    TPlanSegment seg(K k, Storey s, Dir d, int i) {
        return pair(k, s, [&](auto& r) { return r[d][i]; });
    }
    // n stored X segments of 6 px side by side on y = 36.
    void fill(K k, Storey s, int n) {
        pair(k, s, [&](auto& r) {
            r[DirX].count = n;
            // Slot i spans x 72 + 6(i - 1) to 78 + 6(i - 1) on y 36 with codes 1 and 1.
            // Ninety-nine slots therefore end at x 666, apart from the drags on y 540 and 612.
            for (int i = 1; i <= n; ++i) r[DirX][i] = {72 + 6 * (i - 1), 36, 78 + 6 * (i - 1), 36, 1, 1, 0};
        });
    }
};

TPlanSegment Seg(int x1, int y1, int x2, int y2, int c1, int c2) { return {x1, y1, x2, y2, c1, c2, 0}; }

// The refusal is the group's refusal text followed directly by its instruction.
std::string Refusal(LimitGroup g) {
    return std::string(LimitTextsOf(g).refusal) + LimitTextsOf(g).refusalInstruction;
}
// The warning puts a fixed line, ending in a carriage return, between the group's warning text and
// its instruction.
std::string Warning(LimitGroup g) {
    return std::string(LimitTextsOf(g).warning) + "これ以上入力するのであれば、\r" + LimitTextsOf(g).warningInstruction;
}

// ---- geometry

TEST(PlanReleaseTest, WallEndSnappedAndCrossCoordinateDropped) {
    // The drag is wider than it is tall, so it becomes an X wall at the start's y of 540. The end
    // x of 150 snaps to 144, since the midpoint of 144 and 162 is 153. ex2 and ey2 keep the
    // snapped end (144, 522), and the pen mode goes back from Xor to Copy.
    Fixture f;
    f.use(1, 2);
    f.editor.ui().PlanCanvas().pen.mode = PenMode::Xor;
    f.drag(108, 540, 150, 520);
    EXPECT_EQ(f.ui.plan.pen.mode, PenMode::Copy);
    ASSERT_EQ(f.count(K::Walls, Storey1F, DirX), 1);
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirX, 1), Seg(108, 540, 144, 540, 1, 1));
    EXPECT_EQ(f.editor.ex2, 144);
    EXPECT_EQ(f.editor.ey2, 522);
    EXPECT_EQ(f.p->DragState, 0);
    EXPECT_EQ(f.ui.planInvalidations, 1);
    EXPECT_TRUE(f.ui.messages.empty());
}

// Ends are stored in order. An X segment runs left to right; a Y segment runs from the larger y,
// the lower point, to the smaller.
TEST(PlanReleaseTest, DirectionAndOrderOfTheEnds) {
    Fixture f(1);  // one storey keeps NewX1 .. NewY2
    f.use(1, 2);
    f.drag(108, 540, 144, 504);  // dx = dy gives X
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirX, 1), Seg(108, 540, 144, 540, 1, 1));
    f.drag(144, 576, 108, 576);  // right to left
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirX, 2), Seg(108, 576, 144, 576, 1, 1));
    EXPECT_EQ(f.p->NewX1, 108);
    EXPECT_EQ(f.p->NewX2, 144);
    EXPECT_EQ(f.p->NewY1, 576);
    f.drag(108, 504, 108, 612);  // down
    f.drag(180, 612, 170, 504);  // up, the end's x dropped
    ASSERT_EQ(f.count(K::Walls, Storey1F, DirY), 2);
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirY, 1), Seg(108, 612, 108, 504, 1, 1));
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirY, 2), Seg(180, 612, 180, 504, 1, 1));
    EXPECT_EQ(f.p->NewX1, 180);
    EXPECT_EQ(f.p->NewY1, 612);
    EXPECT_EQ(f.p->NewY2, 504);
}

// At 200 % stored ends are the screen ends halved, so 216..240 becomes 108..120 and a 12-screen-px
// drag is 6 model px. The expectations set which kinds and directions keep such a 6-px segment: X
// braces and Y partition specs do, while walls, Y braces and X partition specs do not.
TEST(PlanReleaseTest, MinimumLengthsAt200) {
    struct Case {
        int sheet, tool;
        int x2, y2;  // release from (216, 1008)
        K kind;
        Storey s;
        Dir d;
        bool stored;
        TPlanSegment rec;
    };
    const Case cases[] = {
        {1, 2, 240, 1008, K::Walls, Storey1F, DirX, true, Seg(108, 504, 120, 504, 1, 1)},
        {1, 2, 228, 1008, K::Walls, Storey1F, DirX, false, {}},
        {12, 7, 228, 1008, K::Braces, Storey2F, DirX, true, Seg(108, 504, 114, 504, 1, 3)},
        {12, 7, 216, 996, K::Braces, Storey2F, DirY, false, {}},
        {11, 6, 216, 996, K::PartitionSpecs, Storey2F, DirY, true, Seg(108, 504, 108, 498, 1, 1)},
        {11, 6, 228, 1008, K::PartitionSpecs, Storey2F, DirX, false, {}},
        {10, 2, 228, 1008, K::Walls, Storey2F, DirX, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " to " << c.x2 << "," << c.y2);
        Fixture f;
        f.use(c.sheet, c.tool, 200);
        f.drag(216, 1008, c.x2, c.y2);
        ASSERT_EQ(f.count(c.kind, c.s, c.d), c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_EQ(f.seg(c.kind, c.s, c.d, 1), c.rec);
        }
    }
}

// A column within 14 px of the end pulls the end onto the column's x. From 74, which snaps to 72,
// the end moves to the column at 78 for first-storey walls and openings and for second-storey
// walls. It does not move for second-storey openings, outer specs or a column on the other storey.
// With the column at 87 the gap is 15, so nothing moves.
TEST(PlanReleaseTest, ColumnPullOfTheEnd) {
    struct Case {
        int sheet, tool, zoom;
        Storey colStorey;
        int colX;
        int x1, x2;  // drag along y 540 (screen px; at 200 % y 1008)
        K kind;
        Storey s;
        int storedX1, storedX2;  // 0: nothing stored
    };
    const Case cases[] = {
        {1, 2, 100, Storey1F, 78, 180, 74, K::Walls, Storey1F, 78, 180},
        {1, 3, 100, Storey1F, 78, 180, 74, K::Openings, Storey1F, 78, 180},
        {1, 2, 100, Storey2F, 78, 180, 74, K::Walls, Storey1F, 72, 180},  // the other storey's column
        {1, 2, 100, Storey1F, 87, 180, 72, K::Walls, Storey1F, 72, 180},  // 15 px: no pull
        {1, 2, 100, Storey1F, 86, 180, 72, K::Walls, Storey1F, 86, 180},  // 14 px: pulled
        {10, 2, 100, Storey2F, 78, 180, 74, K::Walls, Storey2F, 78, 180},
        {10, 3, 100, Storey2F, 78, 180, 74, K::Openings, Storey2F, 72, 180},
        {10, 2, 100, Storey2F, 78, 72, 90, K::Walls, Storey2F, 0, 0},  // pulled to 6 px: too short
        {2, 5, 100, Storey1F, 78, 180, 74, K::OuterSpecs, Storey1F, 72, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " tool " << c.tool << " column " << c.colX);
        Fixture f;
        f.addColumn(c.colStorey, c.colX, 540);
        f.use(c.sheet, c.tool, c.zoom);
        f.drag(c.x1, 540, c.x2, 540);
        ASSERT_EQ(f.count(c.kind, c.s, DirX), c.storedX1 ? 1 : 0);
        if (c.storedX1) {
            EXPECT_EQ(f.seg(c.kind, c.s, DirX, 1).X1, c.storedX1);
            EXPECT_EQ(f.seg(c.kind, c.s, DirX, 1).X2, c.storedX2);
        }
    }
    // At 200 % no end is pulled: a column at model 78 and an end at screen
    // 144 (model 72).
    Fixture f;
    f.addColumn(Storey1F, 78, 540);
    f.use(1, 2, 200);
    f.drag(360, 1080, 144, 1080);
    EXPECT_EQ(f.seg(K::Walls, Storey1F, DirX, 1), Seg(72, 540, 180, 540, 1, 1));
}

// ---- codes

TEST(PlanReleaseTest, BraceDirectionCode) {
    // Code1 is the item plus one. With the surveyed radio checked and item 0 or 2, Code2 is 1 for
    // a drag left to right or upward and 2 for right to left or downward. Item 1, or an unchecked
    // radio, gives 3 either way.
    struct Case {
        int item;
        bool surveyed;
        int x1, y1, x2, y2;
        int code2;
    };
    const Case cases[] = {
        {0, true, 108, 540, 180, 540, 1},  {0, true, 180, 540, 108, 540, 2},
        {0, true, 108, 612, 108, 540, 1},  {0, true, 108, 540, 108, 612, 2},
        {2, true, 180, 540, 108, 540, 2},  // B5 is single
        {1, true, 108, 540, 180, 540, 3},  {1, true, 180, 540, 108, 540, 3},
        {1, true, 108, 612, 108, 540, 3},  {0, false, 108, 540, 180, 540, 3},
        {0, false, 108, 612, 108, 540, 3},
    };
    for (const Case& c : cases) {
        for (int sheet : {3, 12}) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << " sheet " << sheet << " from " << c.x1 << ","
                                            << c.y1 << " to " << c.x2 << "," << c.y2);
            Fixture f;
            f.use(sheet, 7);
            // use leaves RadioButton2 checked on both brace sheets.
            EXPECT_TRUE(f.editor.tools.RadioButton2);  // the sheet choice
            if (c.surveyed) f.editor.tools.checkRadio(1);
            f.editor.tools.ListBox(10).ItemIndex = c.item;
            f.drag(c.x1, c.y1, c.x2, c.y2);
            const Storey s = sheet == 3 ? Storey1F : Storey2F;
            const Dir d = c.y1 == c.y2 ? DirX : DirY;
            ASSERT_EQ(f.count(K::Braces, s, d), 1);
            EXPECT_EQ(f.seg(K::Braces, s, d, 1).Code1, c.item + 1);
            EXPECT_EQ(f.seg(K::Braces, s, d, 1).Code2, c.code2);
        }
    }
}

// Code1 and Code2 come from the two lists' items, usually as the item plus one. Mud walls map
// items 2 and 3 to 9 and 11, and foundations map items 3 and 5 to 2 and 3.
TEST(PlanReleaseTest, CodesFromTheLists) {
    struct Case {
        int sheet, tool;
        int list1, item1, list2, item2;  // list 0: left as the tool set it
        K kind;
        Storey s;
        int code1, code2;
    };
    const Case cases[] = {
        {1, 2, 2, 1, 3, 2, K::Walls, Storey1F, 2, 3},
        {10, 2, 2, 1, 3, 1, K::Walls, Storey2F, 2, 2},
        {1, 3, 4, 5, 5, 2, K::Openings, Storey1F, 6, 3},
        {1, 3, 4, 0, 5, 3, K::Openings, Storey1F, 1, 1},  // the blank item shows sound
        {2, 5, 6, 19, 7, 27, K::OuterSpecs, Storey1F, 20, 28},
        {2, 6, 8, 27, 9, 19, K::PartitionSpecs, Storey1F, 28, 20},
        {11, 6, 8, 0, 9, 19, K::PartitionSpecs, Storey2F, 1, 20},
        {3, 8, 11, 2, 0, 0, K::MudWalls, Storey1F, 9, 0},  // Code2 not written: the empty slot's 0
        {12, 8, 11, 3, 0, 0, K::MudWalls, Storey2F, 11, 0},
        {4, 9, 12, 3, 0, 0, K::Foundations, Storey1F, 2, 0},
        {4, 9, 12, 5, 0, 0, K::Foundations, Storey1F, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " tool " << c.tool << " items " << c.item1 << ","
                                        << c.item2);
        Fixture f;
        f.use(c.sheet, c.tool);
        f.editor.tools.ListBox(c.list1).ItemIndex = c.item1;
        if (c.list2 != 0) f.editor.tools.ListBox(c.list2).ItemIndex = c.item2;
        f.drag(108, 540, 180, 540);
        ASSERT_EQ(f.count(c.kind, c.s, DirX), 1);
        EXPECT_EQ(f.seg(c.kind, c.s, DirX, 1).Code1, c.code1);
        EXPECT_EQ(f.seg(c.kind, c.s, DirX, 1).Code2, c.code2);
    }
}

// Item -1 in list 3 means no selection: nothing is stored, yet the drag still ends.
TEST(PlanReleaseTest, ListWithoutSelectionStoresNothing) {
    Fixture f;
    f.use(1, 2);
    f.editor.tools.ListBox(3).ItemIndex = -1;
    f.drag(108, 540, 180, 540);
    EXPECT_EQ(f.count(K::Walls, Storey1F, DirX), 0);
    EXPECT_EQ(f.p->DragState, 0);
}

// ---- limits and the capacity decision

TEST(PlanReleaseTest, LimitWarnsAtCapacityAndRefusesBeyond) {
    struct Case {
        int sheet, tool;
        K kind;
        Storey s;
        int capacity;
    };
    const Case cases[] = {
        {1, 2, K::Walls, Storey1F, 100},    {10, 3, K::Openings, Storey2F, 100},
        {2, 5, K::OuterSpecs, Storey1F, 50}, {11, 6, K::PartitionSpecs, Storey2F, 50},
        {3, 7, K::Braces, Storey1F, 50},     {12, 8, K::MudWalls, Storey2F, 50},
        {4, 9, K::Foundations, Storey1F, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " tool " << c.tool);
        const LimitGroup g = LimitGroupOf(c.kind);
        Fixture f;
        f.fill(c.kind, c.s, c.capacity - 1);
        f.use(c.sheet, c.tool);
        f.drag(108, 540, 180, 540);
        EXPECT_EQ(f.count(c.kind, c.s, DirX), c.capacity);
        EXPECT_EQ(f.seg(c.kind, c.s, DirX, c.capacity).X1, 108);
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{Warning(g)});
        EXPECT_EQ(f.p->DragState, 0);

        f.drag(108, 612, 180, 612);
        EXPECT_EQ(f.count(c.kind, c.s, DirX), c.capacity);
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{Refusal(g)});
        EXPECT_EQ(f.p->MsgText, Refusal(g));
        EXPECT_EQ(f.p->DragState, 0);
    }
}

// Whether the register has room is decided from the outcome of the cut before anything is cut, so
// a refusal leaves every slot as it was.
TEST(PlanReleaseTest, CapacityDecidedBeforeAnythingIsCut) {
    const std::string refusal = Refusal(LimitGroup::Walls);
    const std::string warning = Warning(LimitGroup::Walls);
    struct Case {
        const char* what;
        int count;            // walls stored: count - 1 short ones side by side, then `last`
        TPlanSegment last;
        int x1, x2;           // the new wall, along y 540
        std::vector<std::string> messages;
        std::vector<std::pair<int, TPlanSegment>> after;  // records after it; none: the register unchanged
    };
    // In the first case the stored wall is only shortened, so the new wall would still need slot
    // 101. In the second the stored wall lies wholly under 108..216; it is removed and frees slot
    // 100. In the third, splitting 108..252 around 144..180 needs two more slots from 99; in the
    // fourth, starting from 98 leaves room for both.
    const Case cases[] = {
        {"a full register where the new wall only cuts a stored wall short: refused", 100,
         Seg(108, 540, 180, 540, 1, 1), 144, 216, {refusal}, {}},
        {"a full register where it removes a wall: accepted with its messages and the warning", 100,
         Seg(108, 540, 180, 540, 1, 1), 108, 216, {kOverlapRemovalMessage, warning},
         {{100, Seg(108, 540, 216, 540, 1, 1)}}},
        {"a split that would overfill: refused", 99, Seg(108, 540, 252, 540, 1, 1), 144, 180, {refusal}, {}},
        {"the same split with a slot to spare: cut, split, stored", 98, Seg(108, 540, 252, 540, 1, 1), 144, 180,
         {kOverlapCutMessage, kOverlapCutMessage, warning},
         {{98, Seg(108, 540, 144, 540, 1, 1)}, {99, Seg(180, 540, 252, 540, 1, 1)}, {100, Seg(144, 540, 180, 540, 1, 1)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.fill(K::Walls, Storey1F, c.count - 1);
        auto& walls = f.p->plan(Storey1F).Walls;
        walls[DirX].count = c.count;
        walls[DirX][c.count] = c.last;
        f.use(1, 2);
        // Copies the walls before the drag, to compare against after a refusal.
        const auto before = walls;
        f.drag(c.x1, 540, c.x2, 540);
        EXPECT_EQ(f.ui.messages, c.messages);
        EXPECT_EQ(f.p->DragState, 0);
        if (c.after.empty()) {
            EXPECT_EQ(walls, before);
            // A refusal still repaints once.
            EXPECT_EQ(f.ui.planInvalidations, 1);
            continue;
        }
        EXPECT_EQ(f.count(K::Walls, Storey1F, DirX), 100);
        for (const auto& [i, seg] : c.after) EXPECT_EQ(f.seg(K::Walls, Storey1F, DirX, i), seg) << i;
    }
}

// ---- outcomes and the frame

TEST(PlanReleaseTest, OutcomeTableOverAllFifteenRows) {
    // A release at the press point is too short. For first-storey walls, openings and outer specs
    // the drag goes on, with DragState staying 1. The rows set which short releases, and which
    // refusals at a full register, repaint.
    struct Row {
        int sheet, tool;
        K kind;
        Storey s;
        bool shortGoesOn, shortRepaints, refusedRepaints;
    };
    const Row rows[] = {
        {1, 2, K::Walls, Storey1F, true, true, true},
        {1, 3, K::Openings, Storey1F, true, false, false},
        {2, 5, K::OuterSpecs, Storey1F, true, false, false},
        {2, 6, K::PartitionSpecs, Storey1F, false, true, true},
        {3, 7, K::Braces, Storey1F, false, true, true},
        {3, 8, K::MudWalls, Storey1F, false, false, false},
        {4, 9, K::Foundations, Storey1F, false, false, false},
        {10, 2, K::Walls, Storey2F, false, false, false},
        {10, 3, K::Openings, Storey2F, false, false, false},
        {11, 5, K::OuterSpecs, Storey2F, false, false, false},
        {11, 6, K::PartitionSpecs, Storey2F, false, false, false},
        {12, 7, K::Braces, Storey2F, false, false, false},
        {12, 8, K::MudWalls, Storey2F, false, false, false},
        {9, 58, K::GableWalls, Storey1F, false, true, true},
        {17, 59, K::GableWalls, Storey2F, false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "sheet " << r.sheet << " tool " << r.tool);
        Fixture f;
        f.use(r.sheet, r.tool);
        f.drag(108, 540, 108, 540);  // the same point
        EXPECT_EQ(f.p->DragState, r.shortGoesOn ? 1 : 0);
        EXPECT_EQ(f.ui.planInvalidations, r.shortRepaints ? 1 : 0);
        EXPECT_TRUE(f.ui.messages.empty());
        // The next press does not move the start: releasing at (180, 612) stores 108..180 on the
        // start's y of 540.
        if (r.shortGoesOn) {  // the next click's release stores from the old start
            f.press(180, 612);
            f.release(180, 612);
            EXPECT_EQ(f.count(r.kind, r.s, DirX), 1);
            EXPECT_EQ(f.seg(r.kind, r.s, DirX, 1).X1, 108);
            EXPECT_EQ(f.seg(r.kind, r.s, DirX, 1).X2, 180);
            EXPECT_EQ(f.seg(r.kind, r.s, DirX, 1).Y1, 540);
        } else {
            EXPECT_EQ(f.count(r.kind, r.s, DirX), 0);
        }
        const int capacity = LimitTextsOf(LimitGroupOf(r.kind)).capacity;
        // With the register full, the drag is refused with one message and the drag ends.
        f.fill(r.kind, r.s, capacity);
        f.drag(108, 540, 180, 540);
        EXPECT_EQ(f.p->DragState, 0);
        EXPECT_EQ(f.ui.planInvalidations, r.refusedRepaints ? 1 : 0);
        EXPECT_EQ(f.ui.messages.size(), 1u);
    }
}

// Right and middle releases leave the drag open and store nothing. A release without a press
// stores nothing. Sheet 10 on a one-storey fixture ignores the release and leaves DragState at 1.
TEST(PlanReleaseTest, OtherButtonsAndIdleReleasesChangeNothing) {
    Fixture f;
    f.use(1, 2);
    f.press(108, 540);
    for (B b : {B::Right, B::Middle}) {
        f.release(180, 540, b);
        EXPECT_EQ(f.p->DragState, 1);
        EXPECT_EQ(f.count(K::Walls, Storey1F, DirX), 0);
        EXPECT_EQ(f.ui.planInvalidations, 0);
    }
    Fixture g;
    g.use(1, 2);
    g.release(180, 540);  // no drag
    EXPECT_EQ(g.count(K::Walls, Storey1F, DirX), 0);
    // Sheet 10 with one storey takes no release.
    Fixture h(1);
    h.use(1, 2);
    h.p->CurrentSheet = 10;
    h.p->DragState = 1;
    h.release(180, 540);
    EXPECT_EQ(h.p->DragState, 1);
    EXPECT_EQ(h.count(K::Walls, Storey2F, DirX), 0);
}

// With two storeys a release zeroes NewX1..NewY2, even a right-button release; the OR of the four
// values is 0 only if all are 0. With one storey they keep the last segment.
TEST(PlanReleaseTest, NewSegmentClearedAfterTwoStoreyRelease) {
    Fixture two;
    two.use(1, 2);
    two.drag(108, 540, 180, 540);
    EXPECT_EQ(two.count(K::Walls, Storey1F, DirX), 1);
    EXPECT_EQ(two.p->NewX1 | two.p->NewY1 | two.p->NewX2 | two.p->NewY2, 0);
    two.p->NewX1 = 5;
    two.release(1, 1, B::Right);
    EXPECT_EQ(two.p->NewX1, 0);

    Fixture one(1);
    one.use(1, 2);
    one.drag(108, 540, 180, 540);
    EXPECT_EQ(one.p->NewX1, 108);
    EXPECT_EQ(one.p->NewY1, 540);
    EXPECT_EQ(one.p->NewX2, 180);
    EXPECT_EQ(one.p->NewY2, 540);
}

// ---- gable walls

TEST(PlanReleaseTest, GableWallCode2TellsTheEndTheDragStartedFrom) {
    // Code2 is 1 when the drag starts at the left end or, for Y, at the lower end (the larger y),
    // and 2 otherwise. A drag ending left of the plan area is stopped at x 72.
    struct Case {
        int x1, y1, x2, y2;
        Dir d;
        TPlanSegment seg;
    };
    const Case cases[] = {
        {108, 540, 180, 540, DirX, Seg(108, 540, 180, 540, 1, 1)},
        {180, 540, 108, 540, DirX, Seg(108, 540, 180, 540, 1, 2)},
        {108, 540, 108, 432, DirY, Seg(108, 540, 108, 432, 1, 1)},
        {108, 432, 108, 540, DirY, Seg(108, 540, 108, 432, 1, 2)},
        {108, 540, 20, 540, DirX, Seg(72, 540, 108, 540, 1, 2)},  // the end stops at the plan area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        Fixture f;
        f.use(9, 58);
        f.drag(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(f.count(K::GableWalls, Storey1F, c.d), 1);
        EXPECT_EQ(f.seg(K::GableWalls, Storey1F, c.d, 1), c.seg);
        EXPECT_EQ(f.p->DragState, 0);
        EXPECT_EQ(f.ui.planInvalidations, 1);
    }
    Fixture f;
    f.use(17, 59);
    // On the second storey Code1 is list 59's item plus one, and the first-storey gable register
    // stays empty.
    f.editor.tools.ListBox(59).ItemIndex = 3;
    f.drag(180, 540, 108, 540);
    EXPECT_EQ(f.seg(K::GableWalls, Storey2F, DirX, 1), Seg(108, 540, 180, 540, 4, 2));
    EXPECT_EQ(f.count(K::GableWalls, Storey1F, DirX), 0);
}

TEST(PlanReleaseTest, GableStartOutsideThePlanAreaStoresAndCutsNothing) {
    // A start left of x 72 or past y 1260 lies outside the plan area. The stored gable walls are
    // left whole, nothing new is stored and no message shows. The release still repaints once and
    // ends the drag.
    for (const Point start : {Point{54, 540}, Point{108, 1278}}) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        Fixture f;
        f.use(9, 58);
        f.pair(K::GableWalls, Storey1F, [](auto& r) {
            r[DirX].count = 1;
            r[DirX][1] = Seg(72, 540, 252, 540, 1, 1);
            r[DirY].count = 1;
            r[DirY][1] = Seg(108, 1260, 108, 1188, 1, 1);
        });
        f.drag(start.x, start.y, start.x == 54 ? 180 : 108, start.x == 54 ? 540 : 1188);
        EXPECT_EQ(f.count(K::GableWalls, Storey1F, DirX), 1);
        EXPECT_EQ(f.seg(K::GableWalls, Storey1F, DirX, 1), Seg(72, 540, 252, 540, 1, 1));
        EXPECT_EQ(f.count(K::GableWalls, Storey1F, DirY), 1);
        EXPECT_EQ(f.seg(K::GableWalls, Storey1F, DirY, 1), Seg(108, 1260, 108, 1188, 1, 1));
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.planInvalidations, 1);
        EXPECT_EQ(f.p->DragState, 0);
    }
}

TEST(PlanReleaseTest, GableTooShortAt200AndCutsStoredGableWalls) {
    Fixture f;
    f.use(9, 58, 200);
    // 12 screen px at 200 % is 6 model px, so nothing is stored, but the release still repaints
    // and ends the drag.
    f.drag(216, 1080, 228, 1080);  // 12 screen px
    EXPECT_EQ(f.count(K::GableWalls, Storey1F, DirX), 0);
    EXPECT_EQ(f.ui.planInvalidations, 1);
    EXPECT_EQ(f.p->DragState, 0);
    Fixture g;
    g.use(9, 58);
    g.pair(K::GableWalls, Storey1F, [](auto& r) {
        r[DirX].count = 1;
        r[DirX][1] = Seg(72, 540, 180, 540, 1, 1);
    });
    // The new gable wall 144..216 cuts the stored 72..180 back to 72..144 and goes into slot 2,
    // with one message.
    g.drag(144, 540, 216, 540);
    ASSERT_EQ(g.count(K::GableWalls, Storey1F, DirX), 2);
    EXPECT_EQ(g.seg(K::GableWalls, Storey1F, DirX, 1), Seg(72, 540, 144, 540, 1, 1));
    EXPECT_EQ(g.seg(K::GableWalls, Storey1F, DirX, 2), Seg(144, 540, 216, 540, 1, 1));
    EXPECT_EQ(g.ui.messages.size(), 1u);
}

}  // namespace
}  // namespace rk
