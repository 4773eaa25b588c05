// Mouse release on the rectangle sheets through the controller on a fake
// window: the commit of required-area, gravity, floor and roof
// specification and live-load rectangles on both storeys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/editor/editor.h"
#include "core/edit/limits.h"
#include "core/edit/rect_overlap.h"
#include "core/model/model.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

using B = PlanMouseButton;

// Notes how many plan canvas calls were made when each message was shown.
class OrderedUi : public test::FakePlanUi {
public:
    // Records the plan canvas call count at each message, so a test can tell whether drawing
    // happened before or after the message was shown.
    void ShowMessage(const std::string& text) override {
        FakePlanUi::ShowMessage(text);
        canvasCallsAtMessage.push_back(plan.calls().size());
    }
    std::vector<size_t> canvasCallsAtMessage;
};

// Adds helpers to the editor fixture that clear the counters between press and release, so each
// check sees only what the release did.
struct Fixture : test::PlanEditorFixture<OrderedUi> {
    using PlanEditorFixture::PlanEditorFixture;
    void use(int sheet, int tool, int zoom = 100) {
        choose(sheet, tool, zoom);
        reset();
    }
    // Zeroes the repaint count and empties the message, message-order and canvas-call records.
    void reset() {
        ui.planInvalidations = 0;
        ui.messages.clear();
        ui.canvasCallsAtMessage.clear();
        ui.plan.clear();
    }
    // The reset comes after the press, so repaints, messages or drawing caused by the press are
    // not counted.
    void drag(int x1, int y1, int x2, int y2) {
        editor.PaintBox11MouseDown(B::Left, x1, y1);
        reset();
        editor.PaintBox11MouseUp(B::Left, x2, y2);
    }
    RectRegister& reg(RectKind k, Storey s) { return RectRegisterOf(*p, k, s); }
    // n stored 18 x 18 rectangles side by side along the top of the area.
    void fill(RectKind k, Storey s, int n) {
        RectRegister& r = reg(k, s);
        r.count = n;
        // Slot i spans x 36 + 18(i - 1) to 54 + 18(i - 1), with lower edge 54, upper edge 36 and
        // kind 1. Nineteen slots therefore end at x 378, clear of the drags that start at 396.
        for (int i = 1; i <= n; ++i) r[i] = {36 + 18 * (i - 1), 54, 54 + 18 * (i - 1), 36, 0, 0, 1};
    }
};

// X1, Y1 (lower edge), X2, Y2, Code1, Code2, Kind.
TPlanRect Rect(int x1, int y1, int x2, int y2, int c1, int c2, int kind) { return {x1, y1, x2, y2, c1, c2, kind}; }

// Sheet 5 with tool 51 stores into the first-storey required-area register. The forward drag's end
// (120, 1190) snaps on the rectangle raster to (126, 1188). Either direction is stored with X1 on
// the left, Y1 as the lower edge, X2 on the right and Y2 as the upper edge.
TEST(PlanRectCommitTest, CornersInOrderWhicheverWayTheDragGoes) {
    for (const bool reverse : {false, true}) {
        Fixture f;
        f.use(5, 51);
        if (reverse) {
            f.drag(126, 1188, 36, 1296);
        } else {
            f.drag(36, 1296, 120, 1190);  // the end snaps to (126, 1188)
        }
        ASSERT_EQ(f.reg(RectKind::ReqArea, Storey1F).count, 1) << reverse;
        EXPECT_EQ(f.reg(RectKind::ReqArea, Storey1F)[1], Rect(36, 1296, 126, 1188, 0, 0, 1)) << reverse;
        EXPECT_EQ(f.p->DragState, 0);
        EXPECT_EQ(f.ui.planInvalidations, 1);
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.p->InputAccepted, 1);
    }
}

// At 200 % the stored corners are the screen corners halved, so (216, 216)-(240, 240) is kept as
// 108..120. A side of 12 screen px, which is 6 model px, is refused without a repaint.
TEST(PlanRectCommitTest, MinimumSizeAtBothZooms) {
    struct Case {
        int zoom, x1, y1, x2, y2;
        bool stored;
        TPlanRect rect;
    };
    const Case cases[] = {
        {100, 108, 108, 126, 126, true, Rect(108, 126, 126, 108, 0, 0, 1)},  // 18 x 18
        {200, 216, 216, 228, 240, false, {}},                                // 12 x 24
        {200, 216, 216, 240, 240, true, Rect(108, 120, 120, 108, 0, 0, 1)},  // 24 x 24 is 12 x 12
    };
    for (const Case& c : cases) {
        Fixture f;
        f.use(6, 52, c.zoom);
        f.drag(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(f.p->DragState, 0);
        if (c.stored) {
            ASSERT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 1);
            EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F)[1], c.rect);
            EXPECT_EQ(f.ui.planInvalidations, 1);
        } else {
            EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 0);
            EXPECT_EQ(f.ui.planInvalidations, 0);
        }
    }
}

// Codes come from the selected list items, mostly as the item plus one. The floor-spec lists are
// offset differently: item 0 of list 55 gives 8 and item 3 of list 56 gives 15. Second-storey
// required areas take kind 3 with no list picked.
TEST(PlanRectCommitTest, KindsAndCodesFromTheListsOfThePressedTool) {
    struct Case {
        int sheet, tool;
        std::vector<std::pair<int, int>> picks;  // list, item
        RectKind kind;
        Storey storey;
        int code1, code2, rectKind;
    };
    const Case cases[] = {
        {5, 51, {{51, 1}}, RectKind::ReqArea, Storey1F, 0, 0, 2},
        {13, 55, {}, RectKind::ReqArea, Storey2F, 0, 0, 3},
        {14, 52, {{52, 6}}, RectKind::Gravity, Storey2F, 0, 0, 7},
        {15, 54, {{55, 0}, {56, 3}}, RectKind::FloorSpec, Storey2F, 8, 15, 0},
        {7, 53, {{53, 0}, {54, 3}}, RectKind::FloorSpec, Storey1F, 1, 15, 0},
        {7, 54, {{55, 3}, {56, 9}}, RectKind::FloorSpec, Storey1F, 11, 21, 0},
        {8, 56, {{58, 9}}, RectKind::LiveLoad, Storey1F, 10, 0, 0},
        {16, 57, {{58, 4}}, RectKind::LiveLoad, Storey2F, 5, 0, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.use(c.sheet, c.tool);
        for (auto [list, item] : c.picks) f.editor.tools.ListBox(list).ItemIndex = item;
        // The drag (108, 144)-(180, 216) is stored with lower edge 216 and upper edge 144.
        f.drag(108, 144, 180, 216);
        ASSERT_EQ(f.reg(c.kind, c.storey).count, 1) << c.sheet << " " << c.tool;
        EXPECT_EQ(f.reg(c.kind, c.storey)[1], Rect(108, 216, 180, 144, c.code1, c.code2, c.rectKind))
            << c.sheet << " " << c.tool;
    }
}

// Storing the same rectangle twice makes the second release match four overlap cases. The register
// keeps its single entry, and every message is the overlap text.
TEST(PlanRectCommitTest, RefusalByTheOverlapTest) {
    Fixture f;
    f.use(6, 52);
    f.drag(108, 144, 180, 216);
    f.drag(108, 144, 180, 216);
    EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 1);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>(4, kRectOverlapMessage));
    EXPECT_EQ(f.ui.planInvalidations, 4);  // the test's own, none by the handler
    EXPECT_EQ(f.p->InputAccepted, 1);
    EXPECT_EQ(f.p->DragState, 0);
    // The next rectangle is tested afresh; a touching one is stored.
    f.drag(180, 144, 252, 216);
    EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 2);
    EXPECT_TRUE(f.ui.messages.empty());
    // Kind 7 over a stored one is stored; kind 1 over the kind 7 is refused.
    f.editor.tools.ListBox(52).ItemIndex = 6;
    f.drag(108, 144, 180, 216);
    EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 3);
    f.editor.tools.ListBox(52).ItemIndex = 0;
    // Slot 1 is rewritten as kind 7 and the register is cut back to it. This shows that a stored
    // kind 7 is still tested against a new kind 1.
    f.reg(RectKind::Gravity, Storey1F)[1] = Rect(108, 216, 180, 144, 0, 0, 7);
    f.reg(RectKind::Gravity, Storey1F).count = 1;
    f.drag(108, 144, 180, 216);
    EXPECT_EQ(f.reg(RectKind::Gravity, Storey1F).count, 1);
    EXPECT_EQ(f.ui.messages.size(), 4u);
}

// With 19 live-load rectangles stored, the twentieth is stored with one warning and one repaint.
// The twenty-first is refused with the refusal text and its instruction, and no repaint follows.
TEST(PlanRectCommitTest, TheTwentiethWarnsAndIsStoredTheTwentyFirstIsRefused) {
    Fixture f;
    f.use(8, 56);
    f.fill(RectKind::LiveLoad, Storey1F, 19);
    f.drag(396, 396, 432, 432);
    EXPECT_EQ(f.reg(RectKind::LiveLoad, Storey1F).count, 20);
    EXPECT_EQ(f.reg(RectKind::LiveLoad, Storey1F)[20], Rect(396, 432, 432, 396, 1, 0, 0));
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.planInvalidations, 1);
    EXPECT_TRUE(f.ui.plan.calls().empty());  // only the second-storey gravity sheet draws at once
    f.drag(504, 504, 540, 540);
    EXPECT_EQ(f.reg(RectKind::LiveLoad, Storey1F).count, 20);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0], std::string(LimitTextsOf(LimitGroup::LiveLoadRects1F).refusal) +
                                    LimitTextsOf(LimitGroup::LiveLoadRects1F).refusalInstruction);
    EXPECT_EQ(f.ui.planInvalidations, 0);
    EXPECT_EQ(f.p->DragState, 0);
}

// The second-storey gravity sheet draws the twentieth rectangle at once. It makes one Rectangle
// call over the rectangle's corners, with a 4-px blue inside-frame pen and a solid button-face
// brush. A canvasCallsAtMessage of {1} shows that this draw came before the warning.
TEST(PlanRectCommitTest, SecondStoreyGravityDrawsTheLastRectangleInBlueBeforeTheWarning) {
    Fixture f;
    f.use(14, 52);
    f.fill(RectKind::Gravity, Storey2F, 19);
    f.drag(396, 396, 432, 432);
    EXPECT_EQ(f.reg(RectKind::Gravity, Storey2F).count, 20);
    ASSERT_EQ(f.ui.plan.calls().size(), 1u);
    const auto& c = f.ui.plan.calls()[0];
    EXPECT_EQ(c.op, RecordingCanvas::Op::Rectangle);
    EXPECT_EQ(c.points, (std::vector<Point>{{396, 432}, {432, 396}}));
    EXPECT_EQ(c.pen.color, clBlue);
    EXPECT_EQ(c.pen.width, 4);
    EXPECT_EQ(c.pen.style, PenStyle::InsideFrame);
    EXPECT_EQ(c.brush.color, clBtnFace);
    EXPECT_EQ(c.brush.style, BrushStyle::Solid);
    EXPECT_EQ(f.ui.canvasCallsAtMessage, std::vector<size_t>{1});
}

// Sheet 8 belongs to the first-storey live loads. With the second-storey tool 57 down, no section
// takes the release and DragState stays 1.
TEST(PlanRectCommitTest, LiveLoadSheetsOpenOnlyForTheirStoreysTool) {
    Fixture f;
    f.use(8, 57);
    f.drag(108, 144, 180, 216);
    EXPECT_EQ(f.reg(RectKind::LiveLoad, Storey1F).count, 0);
    EXPECT_EQ(f.reg(RectKind::LiveLoad, Storey2F).count, 0);
    EXPECT_EQ(f.p->DragState, 1);  // no section took the release
    // A one-storey fixture stores nothing on the second-storey sheet 16 either.
    Fixture g(1);
    g.use(16, 57);
    g.drag(108, 144, 180, 216);
    EXPECT_EQ(g.reg(RectKind::LiveLoad, Storey2F).count, 0);
}

}  // namespace
}  // namespace rk
