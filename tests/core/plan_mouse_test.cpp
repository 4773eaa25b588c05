// Mouse press and movement on the plan through the controller on a fake
// window: the press table with its gates, placements, deletions, drag starts
// with the column pull, and the rubber bands.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <tuple>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/editor/column_pull.h"
#include "core/edit/delete_at.h"
#include "core/editor/editor.h"
#include "core/editor/rubber_band.h"
#include "core/model/model.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

using B = PlanMouseButton;

// A fake window that also logs messages and room-name questions in order.
struct OrderedUi : test::FakePlanUi {
    // Forwards to the base so messages are still collected, then logs the event so its order
    // against room-name questions can be checked.
    void ShowMessage(const std::string& text) override {
        FakePlanUi::ShowMessage(text);
        log.push_back("message");
    }
    std::optional<std::string> AskRoomName() override {
        // Logged before asking, so a question that is cancelled still shows in the log.
        log.push_back("dialog");
        return FakePlanUi::AskRoomName();
    }
    std::vector<std::string> log;
};

struct Fixture : test::PlanEditorFixture<OrderedUi> {
    using PlanEditorFixture::PlanEditorFixture;
    // Resets the repaint counter and the canvas record after choosing, so a test sees only what
    // the following presses and moves cause.
    void use(int sheet, int tool, int zoom = 100) {
        choose(sheet, tool, zoom);
        ui.planInvalidations = 0;
        ui.plan.clear();
    }
};

// ---- middle press and gates

TEST(PlanMouseTest, MiddlePressCountsAlwaysAndRepaints) {
    Fixture f(0);
    // With no tool chosen, a middle press still toggles WheelAxisToggle to 1 and repaints once.
    f.editor.PaintBox11MouseDown(B::Middle, 10, 10);
    EXPECT_EQ(f.p->WheelAxisToggle, 1);
    EXPECT_EQ(f.ui.planInvalidations, 1);

    Fixture g;
    g.use(1, 2);
    g.editor.PaintBox11MouseDown(B::Left, 100, 300);
    ASSERT_EQ(g.p->DragState, 1);
    // A middle press during a wall drag toggles as well but leaves the drag state and its start
    // alone.
    g.editor.PaintBox11MouseDown(B::Middle, 200, 300);
    EXPECT_EQ(g.p->WheelAxisToggle, 1);
    EXPECT_EQ(g.p->DragState, 1);
    EXPECT_EQ(g.editor.ex1, 108);  // the drag's start is kept
}

TEST(PlanMouseTest, PressWithoutActionOnlyRepaints) {
    struct Case {
        const char* what;
        int storeys, sheet, tool;
    };
    // Each case lacks one precondition: a tool, a second storey for sheet 10, or any storey.
    for (const Case& c : {Case{"no tool", 2, 1, 0}, Case{"sheet 10 with one storey", 1, 10, 1},
                          Case{"no storey", 0, 1, 1}}) {
        Fixture f(2);
        f.use(c.sheet, c.tool);
        f.p->StoreyCount = c.storeys;
        // A full copy of the project, so the columns of both storeys can be compared after the
        // presses.
        const Project before = *f.p;
        f.editor.PaintBox11MouseDown(B::Left, 100, 300);
        f.editor.PaintBox11MouseDown(B::Right, 100, 300);
        EXPECT_EQ(f.p->plan(Storey1F).Columns, before.plan(Storey1F).Columns) << c.what;
        EXPECT_EQ(f.p->plan(Storey2F).Columns, before.plan(Storey2F).Columns) << c.what;
        EXPECT_EQ(f.p->DragState, 0) << c.what;
        // Two presses, left and right, give two repaints and nothing else.
        EXPECT_EQ(f.ui.planInvalidations, 2) << c.what;
    }
}

TEST(PlanMouseTest, FootingStoneToolActsOnlyOnSheet4) {
    Fixture f;
    f.p->CurrentSheet = 0;
    f.editor.tools.SpeedButton(10) = {true, true};
    f.editor.PaintBox11MouseDown(B::Left, 100, 300);
    // The footing-stone tool on sheet 0 stores nothing but the press still repaints once.
    EXPECT_EQ(f.p->FootingStones.count, 0);
    EXPECT_EQ(f.ui.planInvalidations, 1);
}

// ---- drag start and the column pull

TEST(PlanMouseTest, ColumnPullPureFunction) {
    struct Case {
        const char* what;
        std::vector<Point> columns;
        Point in, out;
    };
    // These cases show the rules: a column on the same y within 14 px pulls x, 15 px does not; a
    // later matching column overrides an earlier one; the y pass runs after the x pass, so (72,
    // 252) goes to (78, 252) and then to (78, 264).
    const std::vector<Case> cases{
        {"pull in x", {{78, 252}}, {72, 252}, {78, 252}},
        {"last match wins", {{78, 252}, {90, 252}}, {72, 252}, {90, 252}},
        {"reverse order", {{90, 252}, {78, 252}}, {72, 252}, {78, 252}},
        {"15 px pulls nothing", {{87, 252}}, {72, 252}, {72, 252}},
        {"14 px pulls", {{86, 252}}, {72, 252}, {86, 252}},
        {"other y pulls nothing in x", {{78, 253}}, {72, 252}, {72, 252}},
        {"pull in y", {{72, 260}}, {72, 252}, {72, 260}},
        {"second pass after the first", {{78, 252}, {78, 264}}, {72, 252}, {78, 264}},
        {"outside the plan area", {{60, 252}}, {72, 252}, {72, 252}},
    };
    for (const Case& c : cases) {
        ColumnRegister reg;
        for (Point pt : c.columns) {
            // Registers are 1-based: the count is raised first and then names the slot to fill.
            ++reg.count;
            reg[reg.count] = {pt.x, pt.y, 1, 0, 0, 0};
        }
        EXPECT_EQ(PullToColumns(c.in, reg), c.out) << c.what;
    }
    ColumnRegister past;  // a count above the capacity visits the capacity only
    past.count = 500;
    EXPECT_EQ(PullToColumns({72, 252}, past), (Point{72, 252}));
}

TEST(PlanMouseTest, DragStartSnapsPullsAndSetsTheAnchor) {
    struct Case {
        const char* what;
        int sheet, tool, zoom;
        Point press;
        Point ex, anchor;
    };
    // A column of each storey at (78, 252), off the 100 % raster.
    const std::vector<Case> cases{
        {"wall pulled", 1, 2, 100, {75, 250}, {78, 252}, {72, 252}},
        {"opening pulled", 1, 3, 100, {75, 250}, {78, 252}, {72, 252}},
        {"200 % does not pull", 1, 2, 200, {150, 504}, {144, 504}, {144, 504}},
        {"sheet 10 does not pull", 10, 2, 100, {75, 250}, {72, 252}, {72, 252}},
        {"brace does not pull", 3, 7, 100, {75, 250}, {72, 252}, {72, 252}},
        {"gable on the rectangle raster", 9, 58, 100, {40, 250}, {36, 252}, {36, 252}},
        {"wall on the plan raster (then pulled)", 1, 2, 100, {40, 250}, {78, 252}, {72, 252}},
        {"rectangle at 200 %", 5, 51, 200, {60, 3000}, {72, 2592}, {72, 2592}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.addColumn(Storey1F, 78, 252);
        f.addColumn(Storey2F, 78, 252);
        f.use(c.sheet, c.tool, c.zoom);
        f.editor.PaintBox11MouseDown(B::Left, c.press.x, c.press.y);
        EXPECT_EQ((Point{f.editor.ex1, f.editor.ey1}), c.ex) << c.what;
        EXPECT_EQ((Point{f.p->AnchorX, f.p->AnchorY}), c.anchor) << c.what;
        EXPECT_EQ((Point{f.p->RubberX, f.p->RubberY}), c.press) << c.what;
        EXPECT_EQ(f.p->DragState, 1) << c.what;
        EXPECT_EQ(f.ui.planInvalidations, 1) << c.what;

        // No second start while the drag is in progress.
        f.editor.PaintBox11MouseDown(B::Left, 400, 600);
        EXPECT_EQ((Point{f.editor.ex1, f.editor.ey1}), c.ex) << c.what;
        EXPECT_EQ(f.p->DragState, 1) << c.what;
    }
}

// ---- right press

TEST(PlanMouseTest, RightPressDeletesAtTheModelPoint) {
    Fixture f;
    f.use(1, 2, 200);
    auto& walls = f.p->plan(Storey1F).Walls[DirX];
    walls.count = 1;
    walls[1] = {144, 300, 180, 300, 1, 1, 0};
    // At 200 % screen coordinates are halved, so the press lands on the stored wall 144..180 at y
    // 300 and deletes it.
    f.editor.PaintBox11MouseDown(B::Right, 300, 600);  // model (150, 300)
    EXPECT_EQ(walls.count, 0);

    // Not while a drag is in progress.
    walls.count = 1;
    walls[1] = {144, 300, 180, 300, 1, 1, 0};
    f.p->DragState = 1;
    // For walls, a drag in progress blocks the right-press deletion.
    f.editor.PaintBox11MouseDown(B::Right, 300, 600);
    EXPECT_EQ(walls.count, 1);
}

TEST(PlanMouseTest, RightPressWithFootingStonesDeletesDuringADrag) {
    Fixture f;
    f.use(4, 10);
    f.p->FootingStones.count = 1;
    f.p->FootingStones[1].X1 = 108;
    f.p->FootingStones[1].Y1 = 306;
    f.p->DragState = 1;
    // Footing stones ignore the drag state: (100, 300) snaps to the stored (108, 306) and deletes
    // it.
    f.editor.PaintBox11MouseDown(B::Right, 100, 300);
    EXPECT_EQ(f.p->FootingStones.count, 0);
}

// ---- placements

TEST(PlanMouseTest, ColumnPlacedWithTheSelectedJoint) {
    Fixture f;
    f.use(1, 1, 200);
    f.editor.tools.ListBox(1).ItemIndex = 2;  // 告示
    // At 200 % the press maps to model (150, 300). Here JointKind comes out as ItemIndex + 1 (2
    // gives 3, 1 gives 2), and 1 when nothing is selected.
    f.editor.PaintBox11MouseDown(B::Left, 300, 600);
    const ColumnRegister& r = f.p->plan(Storey1F).Columns;
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r[1], (TPlanColumn{150, 300, 3, 0, 0, 0}));
    EXPECT_EQ((Point{f.p->NewX1, f.p->NewY1}), (Point{150, 300}));
    EXPECT_EQ(f.ui.planInvalidations, 1);
    EXPECT_TRUE(f.ui.messages.empty());

    // Without a selected joint type the column is a plain nailed one.
    f.editor.tools.ListBox(1).ItemIndex = -1;
    f.editor.PaintBox11MouseDown(B::Left, 600, 600);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r[2].JointKind, 1);
}

TEST(PlanMouseTest, DuplicateColumnRetypesAndRepaintsOnlyOnSheet10) {
    for (auto [sheet, storey, repaints] : {std::tuple{1, Storey1F, 0}, std::tuple{10, Storey2F, 1}}) {
        Fixture f;
        f.addColumn(storey, 108, 306, 1);
        f.use(sheet, 1);
        f.editor.tools.ListBox(1).ItemIndex = 1;  // VP
        // The press snaps onto the stored column, so no slot is added: the column is retyped to
        // JointKind 2, the duplicate message is shown and InputAccepted is set; only sheet 10
        // repaints.
        f.editor.PaintBox11MouseDown(B::Left, 100, 300);
        const ColumnRegister& r = f.p->plan(storey).Columns;
        EXPECT_EQ(r.count, 1) << sheet;
        EXPECT_EQ(r[1].JointKind, 2) << sheet;
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{kColumnDuplicateMessage}) << sheet;
        EXPECT_EQ(f.p->InputAccepted, 1) << sheet;
        EXPECT_EQ(f.ui.planInvalidations, repaints) << sheet;
    }
}

TEST(PlanMouseTest, ColumnLimitWarnsAtTheLastSlotAndRefusesBeyond) {
    for (auto [sheet, storey, repaints] : {std::tuple{1, Storey1F, 0}, std::tuple{10, Storey2F, 1}}) {
        Fixture f;
        // 199 columns at x 756 fill slots 1..199, away from both presses, so the next column takes
        // the last slot.
        for (int i = 0; i < 199; ++i) f.addColumn(storey, 756, 36 + 6 * i);  // none at the presses
        f.use(sheet, 1);
        // The 200th column is stored with the warning and a repaint on both sheets.
        f.editor.PaintBox11MouseDown(B::Left, 72, 1260);
        const ColumnRegister& r = f.p->plan(storey).Columns;
        ASSERT_EQ(r.count, 200) << sheet;
        EXPECT_EQ(r[200].X, 72) << sheet;
        EXPECT_EQ(f.ui.messages.size(), 1u) << sheet;
        EXPECT_EQ(f.ui.planInvalidations, 1) << sheet;

        f.ui.planInvalidations = 0;
        // The 201st is refused with a message different from the warning, count unchanged; the
        // refusal repaints only on sheet 10.
        f.editor.PaintBox11MouseDown(B::Left, 90, 1260);
        EXPECT_EQ(r.count, 200) << sheet;
        ASSERT_EQ(f.ui.messages.size(), 2u) << sheet;
        EXPECT_NE(f.ui.messages[0], f.ui.messages[1]) << sheet;
        EXPECT_EQ(f.ui.planInvalidations, repaints) << sheet;
    }
}

TEST(PlanMouseTest, RoomNameStoredAfterOk) {
    Fixture f;
    f.use(1, 4);
    f.ui.roomNameAnswers = {std::string("居間")};
    f.editor.PaintBox11MouseDown(B::Left, 100, 300);
    const RoomNameRegister& r = f.p->plan(Storey1F).RoomNames;
    ASSERT_EQ(r.count, 1);
    // Coordinates are stored as strings of the snapped point; RoomNameBuffer keeps the last name
    // entered.
    EXPECT_EQ(r[1], (TRoomName{"108", "306", "居間"}));
    EXPECT_EQ(f.p->RoomNameBuffer, "居間");
    EXPECT_EQ((Point{f.p->NewX1, f.p->NewY1}), (Point{108, 306}));
    EXPECT_EQ(f.ui.planInvalidations, 1);

    // The second storey at 200 %; an empty name is stored too; NewX1 stays.
    f.use(10, 4, 200);
    f.ui.roomNameAnswers = {std::string()};
    // At 200 % the press maps to (150, 300) on the second storey.
    f.editor.PaintBox11MouseDown(B::Left, 300, 600);
    const RoomNameRegister& r2 = f.p->plan(Storey2F).RoomNames;
    ASSERT_EQ(r2.count, 1);
    EXPECT_EQ(r2[1], (TRoomName{"150", "300", ""}));
    EXPECT_EQ((Point{f.p->NewX1, f.p->NewY1}), (Point{108, 306}));
}

TEST(PlanMouseTest, FiftiethRoomNameWarnsBeforeTheDialogAndCancelTakesItBack) {
    Fixture f;
    RoomNameRegister& r = f.p->plan(Storey1F).RoomNames;
    r.count = 49;
    f.use(1, 4);
    // The 50th name warns first and asks second; with no scripted answer the question is
    // cancelled, so the count stays at 49 and slot 50 keeps what it held before.
    f.editor.PaintBox11MouseDown(B::Left, 100, 300);  // Cancel: no answer scripted
    EXPECT_EQ(f.ui.log, (std::vector<std::string>{"message", "dialog"}));
    EXPECT_EQ(r.count, 49);
    EXPECT_EQ(r[50], (TRoomName{"0", "0", "0"}));
    EXPECT_EQ(f.ui.planInvalidations, 1);

    // A full register: refused before the dialog; sheet 1 does not repaint.
    r.count = 50;
    f.ui.log.clear();
    f.ui.planInvalidations = 0;
    f.editor.PaintBox11MouseDown(B::Left, 100, 300);
    EXPECT_EQ(f.ui.log, std::vector<std::string>{"message"});
    EXPECT_EQ(r.count, 50);
    EXPECT_EQ(f.ui.planInvalidations, 0);
}

TEST(PlanMouseTest, FootingStoneStoredOnceAndDrawnAtOnce) {
    Fixture f;
    f.use(4, 10);
    // The stone is stored at the snapped (108, 306) and drawn on the canvas during the press,
    // besides the repaint.
    f.editor.PaintBox11MouseDown(B::Left, 100, 300);
    ASSERT_EQ(f.p->FootingStones.count, 1);
    EXPECT_EQ(f.p->FootingStones[1].X1, 108);
    EXPECT_EQ(f.p->FootingStones[1].Y1, 306);
    EXPECT_FALSE(f.ui.plan.calls().empty());
    EXPECT_EQ(f.ui.planInvalidations, 1);

    f.ui.plan.clear();
    // A stone at a point already taken is skipped without a message, drawing or repaint: the
    // counter stays at 1.
    f.editor.PaintBox11MouseDown(B::Left, 104, 302);  // the same point after snapping
    EXPECT_EQ(f.p->FootingStones.count, 1);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_TRUE(f.ui.plan.calls().empty());
    EXPECT_EQ(f.ui.planInvalidations, 1);
}

// ---- rubber bands

// The line segments that an XOR drawing leaves: those drawn an odd number of
// times, as (x1, y1, x2, y2).
using Lines = std::set<std::array<int, 4>>;
// Under XOR a segment drawn twice erases itself, so the endpoints drawn an odd number of times are
// what stays on screen. Keys keep the drawing direction, so a segment drawn in reverse counts
// apart. Each line must also be drawn in XOR mode.
Lines XorLines(const RecordingCanvas& c) {
    std::map<std::array<int, 4>, int> n;
    for (const auto& call : c.calls()) {
        if (call.op != RecordingCanvas::Op::LineTo) continue;
        EXPECT_EQ(call.pen.mode, PenMode::Xor);
        ++n[{call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y}];
    }
    Lines odd;
    for (const auto& [k, v] : n)
        if (v % 2) odd.insert(k);
    return odd;
}

TEST(PlanMouseTest, RubberLineFollowsTheMouseWithTheStartStray) {
    Fixture f;
    f.use(1, 2);
    f.editor.PaintBox11MouseDown(B::Left, 75, 250);  // anchor (72, 252)
    f.ui.plan.clear();
    // Each move erases the band to the old RubberX and draws the new one. The first erase goes to
    // the raw press (75, 250), which was never drawn, so that stray stays visible next to the
    // band.
    f.editor.PaintBox11MouseMove(100, 252);
    const auto& calls = f.ui.plan.calls();
    ASSERT_FALSE(calls.empty());
    const Pen pen = calls.back().pen;
    EXPECT_EQ(pen.color, clAqua);
    EXPECT_EQ(pen.width, 2);
    EXPECT_EQ(pen.style, PenStyle::Solid);
    EXPECT_EQ(XorLines(f.ui.plan), (Lines{{72, 252, 100, 252}, {72, 252, 75, 250}}));
    EXPECT_EQ((Point{f.p->RubberX, f.p->RubberY}), (Point{100, 252}));

    // Moving to the same point erases and redraws the same band, leaving the XOR set as it was.
    f.editor.PaintBox11MouseMove(100, 252);  // the same point: still one band
    EXPECT_EQ(XorLines(f.ui.plan), (Lines{{72, 252, 100, 252}, {72, 252, 75, 250}}));
    f.editor.PaintBox11MouseMove(130, 270);
    EXPECT_EQ(XorLines(f.ui.plan), (Lines{{72, 252, 130, 270}, {72, 252, 75, 250}}));

    // The gable sheet uses the line too.
    Fixture g;
    g.use(9, 58);
    g.editor.PaintBox11MouseDown(B::Left, 40, 250);
    g.ui.plan.clear();
    g.editor.PaintBox11MouseMove(100, 252);
    EXPECT_EQ(XorLines(g.ui.plan).size(), 2u);
}

TEST(PlanMouseTest, RubberRectanglePenBySheet) {
    for (auto [sheet, tool, style] :
         {std::tuple{7, 53, PenStyle::InsideFrame}, std::tuple{5, 51, PenStyle::Dot},
          std::tuple{16, 57, PenStyle::InsideFrame}, std::tuple{13, 55, PenStyle::Dot}}) {
        Fixture f;
        // Sheets 7 and 16 draw with InsideFrame, 5 and 13 with Dot; the pen is aqua, width 3, with
        // a clear brush.
        f.use(sheet, tool);
        f.editor.PaintBox11MouseDown(B::Left, 100, 300);  // anchor (108, 306)
        // The canvas starts in Dot, so the InsideFrame cases show that the band sets its own pen
        // style.
        f.ui.plan.pen.style = PenStyle::Dot;               // what the plan drawing left
        f.ui.plan.clear();
        f.editor.PaintBox11MouseMove(200, 400);
        const auto& calls = f.ui.plan.calls();
        // One rectangle from the anchor to the mouse, then the one to the previous RubberX, here
        // the press point (100, 300).
        ASSERT_EQ(calls.size(), 2u) << sheet;
        EXPECT_EQ(calls[0].op, RecordingCanvas::Op::Rectangle);
        EXPECT_EQ(calls[0].points, (std::vector<Point>{{108, 306}, {200, 400}})) << sheet;
        EXPECT_EQ(calls[1].points, (std::vector<Point>{{108, 306}, {100, 300}})) << sheet;
        for (const auto& c : calls) {
            EXPECT_EQ(c.pen, (Pen{clAqua, 3, style, PenMode::Xor})) << sheet;
            EXPECT_EQ(c.brush.style, BrushStyle::Clear) << sheet;
        }
    }
}

// A band is drawn only when all three hold: a drag, DragState exactly 1, and a tool that has a
// band.
TEST(PlanMouseTest, NoBandWithoutADragOrItsTool) {
    Fixture f;
    f.use(1, 2);
    f.editor.PaintBox11MouseMove(100, 252);  // no drag
    f.p->DragState = 1;
    f.editor.tools.SpeedButton(2).Down = false;
    f.editor.tools.SpeedButton(1).Down = true;
    f.editor.PaintBox11MouseMove(100, 252);  // the column tool has no band
    f.p->DragState = 2;
    f.editor.tools.SpeedButton(2).Down = true;
    f.editor.PaintBox11MouseMove(100, 252);  // only DragState 1 draws
    EXPECT_TRUE(f.ui.plan.calls().empty());
}

}  // namespace
}  // namespace rk
