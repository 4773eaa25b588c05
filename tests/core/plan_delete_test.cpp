// Deletion at a point and the column duplicate check.
#include <gtest/gtest.h>

#include <memory>

#include "core/edit/delete_at.h"
#include "core/edit/tools.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

struct PlanDeleteTest : ::testing::Test {
    void SetUp() override { ClearProjectData(*p); }
    // The tool button n down (alone) on `sheet`.
    void use(int sheet, int button) {
        for (auto& b : tools.buttons) b.Down = false;
        tools.SpeedButton(button).Down = true;
        p->CurrentSheet = sheet;
    }
    StoreyRegisters& f1() { return p->plan(Storey1F); }

    std::unique_ptr<Project> p = std::make_unique<Project>();
    PlanTools tools;
    test::FakePlanUi ui;
};

TEST_F(PlanDeleteTest, WallsAtCornersJointsAndOffTheLine) {
    use(1, 2);
    LineRegister100& x = f1().Walls[DirX];
    LineRegister100& y = f1().Walls[DirY];
    x.count = 3;
    x[1] = {72, 1224, 216, 1224, 1, 1, 0};
    x[2] = {216, 1224, 432, 1224, 2, 1, 0};
    x[3] = {72, 540, 432, 540, 1, 2, 0};
    y.count = 1;
    y[1] = {432, 1224, 432, 540, 1, 3, 0};

    // A corner: the X wall ending there and the Y wall beginning there.
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 432, 540);
    EXPECT_EQ(x.count, 2);
    EXPECT_EQ(y.count, 0);
    // Slot 1 was cleared with mark 1, but each sweep gives it the mark of
    // slot 2; the 1 written into slot 100 travels down one slot per sweep
    // and reaches slot 2 with the 99th.
    EXPECT_EQ(y[1], (TPlanSegment{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(y[2], (TPlanSegment{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(ui.planInvalidations, 1);

    // Where two X walls meet end to end.
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 216, 1224);
    EXPECT_EQ(x.count, 0);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(x[i], (TPlanSegment{0, 0, 0, 0, 0, 0, 1})) << i;

    // Another y on the same x hits nothing, and the plan is still repainted.
    x.count = 1;
    x[1] = {72, 1224, 216, 1224, 1, 1, 0};
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 144, 1206);
    EXPECT_EQ(x.count, 1);
    EXPECT_EQ(x[1], (TPlanSegment{72, 1224, 216, 1224, 1, 1, 0}));
    EXPECT_EQ(ui.planInvalidations, 3);
}

TEST_F(PlanDeleteTest, LaterSlotsMoveDownInOrder) {
    use(12, 7);
    LineRegister50& b = p->plan(Storey2F).Braces[DirY];
    b.count = 3;
    b[1] = {180, 1224, 180, 1116, 2, 1, 0};
    b[2] = {252, 1224, 252, 1116, 5, 3, 0};
    b[3] = {324, 1224, 324, 1116, 7, 2, 1};
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Braces, Storey2F, 180, 1152);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b[1], (TPlanSegment{252, 1224, 252, 1116, 5, 3, 0}));
    EXPECT_EQ(b[2], (TPlanSegment{324, 1224, 324, 1116, 7, 2, 1}));
    EXPECT_EQ(b[3], (TPlanSegment{0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(PlanDeleteTest, ColumnsKeepTheirFurtherFieldsInTheirSlots) {
    use(10, 1);
    ColumnRegister& c = p->plan(Storey2F).Columns;
    c.count = 2;
    c[1] = {180, 540, 1, 11, 12, 13};
    c[2] = {252, 540, 3, 21, 22, 23};
    DeleteColumnsAt(*p, tools, ui, Storey2F, 180, 540);
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(c[1], (TPlanColumn{252, 540, 3, 11, 12, 13}));
    EXPECT_EQ(c[2], (TPlanColumn{0, 0, 0, 21, 22, 23}));
    // A press beside a column (a raster step away) hits nothing.
    DeleteColumnsAt(*p, tools, ui, Storey2F, 270, 540);
    EXPECT_EQ(c.count, 1);
}

TEST_F(PlanDeleteTest, FootingStonesClearTheirPointOnly) {
    use(4, 10);
    FootingStoneRegister& s = p->FootingStones;
    s.count = 2;
    s[1] = {108, 540, 0, 0, 0, 0, 1};
    s[2] = {144, 540, 0, 0, 0, 0, 0};
    DeleteFootingStonesAt(*p, tools, ui, 108, 540);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s[1], (TPlanSegment{144, 540, 0, 0, 0, 0, 1}));  // the mark stays with the slot
    EXPECT_EQ(s[2], (TPlanSegment{0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PlanDeleteTest, RoomNamesWithinEightPixels) {
    use(1, 4);
    RoomNameRegister& n = f1().RoomNames;
    n.count = 3;
    n[1] = {"432", "540", "居間"};
    n[2] = {"438", "540", "台所"};   // 6 px to the right
    n[3] = {"441", "540", "玄関"};   // 9 px from the press below
    DeleteRoomNamesAt(*p, tools, ui, Storey1F, 432, 540);
    EXPECT_EQ(n.count, 1);
    EXPECT_EQ(n[1], (TRoomName{"441", "540", "玄関"}));
    EXPECT_EQ(n[2], (TRoomName{"0", "0", ""}));
    EXPECT_EQ(n[3], (TRoomName{"0", "0", ""}));
    // The same pair pressed on the other name; the y bound is inclusive too.
    n.count = 3;
    n[1] = {"432", "540", "居間"};
    n[2] = {"438", "540", "台所"};
    n[3] = {"438", "549", "浴室"};
    DeleteRoomNamesAt(*p, tools, ui, Storey1F, 438, 548);
    EXPECT_EQ(n.count, 0);
}

TEST_F(PlanDeleteTest, ClosedGatesChangeNothingAndRepaintNothing) {
    f1().Walls[DirX].count = 1;
    f1().Walls[DirX][1] = {72, 1224, 216, 1224, 1, 1, 0};
    p->plan(Storey2F).Walls[DirX] = f1().Walls[DirX];
    f1().GableWalls[DirX].count = 1;
    f1().GableWalls[DirX][1] = {72, 1224, 216, 1224, 1, 1, 0};
    const StoreyRegisters before1 = f1(), before2 = p->plan(Storey2F);

    use(1, 3);  // the opening tool on the wall's sheet
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 144, 1224);
    use(10, 2);  // the wall tool on the second storey's sheet
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 144, 1224);
    use(0, 2);  // no sheet chosen
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey2F, 144, 1224);
    use(4, 9);  // foundations have no second storey
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Foundations, Storey2F, 144, 1224);
    use(1, 1);
    DeleteColumnsAt(*p, tools, ui, Storey2F, 144, 1224);
    DeleteRoomNamesAt(*p, tools, ui, Storey1F, 144, 1224);
    DeleteFootingStonesAt(*p, tools, ui, 144, 1224);
    EXPECT_EQ(f1(), before1);
    EXPECT_EQ(p->plan(Storey2F), before2);
    EXPECT_EQ(ui.planInvalidations, 0);

    // Either gable tool on either gable sheet opens both gable routines.
    use(17, 58);
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::GableWalls, Storey1F, 144, 1224);
    EXPECT_EQ(f1().GableWalls[DirX].count, 0);
    EXPECT_EQ(ui.planInvalidations, 1);
}

TEST_F(PlanDeleteTest, AfterAResetARightPressDeletesNothing) {
    // A previous project with elements everywhere, then the reset.
    for (Storey s : {Storey1F, Storey2F}) {
        for (SegmentKind k : kSegmentKinds) {
            if (!SegmentGate(k, s).exists) continue;
            WithSegmentPair(*p, k, s, [](auto& pair) {
                for (auto& reg : pair) {
                    for (int i = 1; i <= reg.capacity; ++i) reg[i] = {432, 540, 432, 540, 1, 1, 0};
                    reg.count = reg.capacity;
                }
            });
        }
        p->plan(s).Columns.count = 200;
        for (int i = 1; i <= 200; ++i) p->plan(s).Columns[i] = {432, 540, 1, 0, 0, 0};
        p->plan(s).RoomNames.count = 50;
        for (int i = 1; i <= 50; ++i) p->plan(s).RoomNames[i] = {"432", "540", "居間"};
    }
    ClearProjectData(*p);

    for (Storey s : {Storey1F, Storey2F}) {
        for (SegmentKind k : kSegmentKinds) {
            const EditGate g = SegmentGate(k, s);
            if (!g.exists) continue;
            use(g.sheets[0], g.buttons[0]);
            DeleteSegmentsAt(*p, tools, ui, k, s, 432, 540);
            WithSegmentPair(*p, k, s, [](const auto& pair) {
                for (const auto& reg : pair) {
                    EXPECT_EQ(reg.count, 0);
                    for (int i = 1; i <= reg.capacity; ++i) EXPECT_EQ(reg[i].X1, 0) << i;
                }
            });
        }
        use(s == Storey1F ? 1 : 10, 1);
        DeleteColumnsAt(*p, tools, ui, s, 432, 540);
        use(s == Storey1F ? 1 : 10, 4);
        DeleteRoomNamesAt(*p, tools, ui, s, 432, 540);
        EXPECT_EQ(p->plan(s).Columns.count, 0);
        EXPECT_EQ(p->plan(s).RoomNames.count, 0);
    }
    EXPECT_EQ(ui.planInvalidations, 2 * 7 + 1 + 2 * 2);
}

// ---- rectangles

TEST_F(PlanDeleteTest, RectanglesOnASharedEdgeAndCorner) {
    use(7, 54);
    RectRegister& r = f1().FloorSpecRects;
    // Four rectangles around the point (288, 540), in slots 1..4, and one
    // elsewhere in slot 5.
    r.count = 5;
    r[1] = {144, 540, 288, 432, 1, 12, 0};
    r[2] = {288, 540, 432, 432, 2, 13, 0};
    r[3] = {144, 648, 288, 540, 3, 14, 0};
    r[4] = {288, 648, 432, 540, 8, 15, 0};
    r[5] = {468, 648, 576, 540, 9, 16, 0};
    const RectRegister full = r;

    // The edge x 288 between slots 1 and 2.
    DeleteRectsAt(*p, tools, ui, RectKind::FloorSpec, Storey1F, 288, 486);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r[1], full[3]);
    EXPECT_EQ(r[2], full[4]);
    EXPECT_EQ(r[3], full[5]);
    EXPECT_EQ(r[4], TPlanRect{});

    // The corner shared by all four.
    r = full;
    DeleteRectsAt(*p, tools, ui, RectKind::FloorSpec, Storey1F, 288, 540);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r[1], full[5]);
    for (int i = 2; i <= 20; ++i) EXPECT_EQ(r[i], TPlanRect{}) << i;

    // While a drag is in progress: nothing, but a repaint.
    r = full;
    p->DragState = 1;
    const int repaints = ui.planInvalidations;
    DeleteRectsAt(*p, tools, ui, RectKind::FloorSpec, Storey1F, 288, 540);
    EXPECT_EQ(r, full);
    EXPECT_EQ(ui.planInvalidations, repaints + 1);
}

TEST_F(PlanDeleteTest, RectangleKindsClearTheirOwnFields) {
    // Required-area and gravity rectangles clear their corners and Kind:
    // their codes stay with the slot. Live loads clear all seven fields.
    use(13, 55);
    RectRegister& a = p->plan(Storey2F).ReqAreaRects;
    a.count = 2;
    a[1] = {144, 540, 288, 432, 4, 5, 3};
    a[2] = {288, 540, 432, 432, 6, 7, 3};
    DeleteRectsAt(*p, tools, ui, RectKind::ReqArea, Storey2F, 180, 500);
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a[1], (TPlanRect{288, 540, 432, 432, 4, 5, 3}));
    EXPECT_EQ(a[2], (TPlanRect{0, 0, 0, 0, 6, 7, 0}));

    use(16, 57);
    RectRegister& l = p->plan(Storey2F).LiveLoadRects;
    l.count = 2;
    l[1] = {144, 540, 288, 432, 4, 0, 0};
    l[2] = {288, 540, 432, 432, 6, 0, 0};
    DeleteRectsAt(*p, tools, ui, RectKind::LiveLoad, Storey2F, 180, 500);
    EXPECT_EQ(l[1], (TPlanRect{288, 540, 432, 432, 6, 0, 0}));
    EXPECT_EQ(l[2], TPlanRect{});

    // The first storey's live-load tool does not open the second storey's routine.
    use(16, 56);
    DeleteRectsAt(*p, tools, ui, RectKind::LiveLoad, Storey2F, 360, 500);
    EXPECT_EQ(l.count, 1);
}

// ---- column duplicate check

TEST_F(PlanDeleteTest, ColumnDuplicateCheck) {
    ColumnRegister& c = f1().Columns;
    c.count = 2;
    c[1] = {180, 540, 1, 7, 8, 9};
    c[2] = {252, 540, 1, 0, 0, 0};
    p->NewX1 = 180, p->NewY1 = 540;
    tools.ListBox(1).ItemIndex = 1;  // VP

    // Tool up: nothing, even with a column at the point.
    CheckColumnDuplicate(*p, tools, ui, Storey1F);
    EXPECT_EQ(c[1].JointKind, 1);
    EXPECT_EQ(p->InputAccepted, 1);
    EXPECT_TRUE(ui.messages.empty());

    tools.SpeedButton(1).Down = true;
    CheckColumnDuplicate(*p, tools, ui, Storey1F);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"入力が重複しています。\r上書きします！"});
    EXPECT_EQ(c[1], (TPlanColumn{180, 540, 2, 7, 8, 9}));
    EXPECT_EQ(c[2].JointKind, 1);
    EXPECT_EQ(p->InputAccepted, 0);

    // No column there: InputAccepted is left as it was.
    p->InputAccepted = 1;
    p->NewX1 = 216;
    CheckColumnDuplicate(*p, tools, ui, Storey1F);
    EXPECT_EQ(p->InputAccepted, 1);
    // The second storey's check looks at the second storey only.
    p->NewX1 = 180;
    CheckColumnDuplicate(*p, tools, ui, Storey2F);
    EXPECT_EQ(p->InputAccepted, 1);
    EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace rk
