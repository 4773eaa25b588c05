// The plan editor's mouse press and movement on the plan canvas.
#include <array>
#include <cstdint>

#include "core/draw/plan_elements.h"
#include "core/edit/codes.h"
#include "core/editor/column_pull.h"
#include "core/edit/delete_at.h"
#include "core/edit/edit_registers.h"
#include "core/editor/editor.h"
#include "core/edit/limits.h"
#include "core/edit/raster.h"
#include "core/editor/rubber_band.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// The left press of a row. Column, RoomName and FootingStone place an element and may end the
// press without a repaint. Drag and DragWithPull start a drag only while DragState is 0.
// DragWithPull also pulls the start onto the first storey's columns at 100 %.
enum class LeftAction { Column, RoomName, FootingStone, Drag, DragWithPull };
// The deletion a right press runs at the snapped model point. All of them except FootingStones are
// skipped while a drag is in progress.
enum class RightAction { Segments, Columns, RoomNames, FootingStones, Rects };

}  // namespace

// One row of the press table: on `sheet` with one of `buttons` down, the
// raster of both presses, the left action and the deletion of the right
// press (with its element kind and storey).
struct PlanEditor::PressRow {
    // Compared with CurrentSheet. A row whose sheet exceeds SheetCount(StoreyCount) is skipped, so
    // rows 10..17 act only with two storeys.
    int sheet;
    // The row matches when either button is down. A row with one tool names it twice, so the same
    // test serves both cases.
    std::array<int, 2> buttons;
    // Chooses the SnapRect* functions over the SnapPlan* ones, for the left and the right press
    // alike. It is true on sheets 5..9 and 13..17, the gable walls included.
    bool rectRaster;
    LeftAction left;
    RightAction right;
    // Read back as SegmentKind for Segments and as RectKind for Rects. It is 0 and unread for
    // columns, room names and footing stones.
    int kind;  // SegmentKind or RectKind of the deletion
    Storey storey;
};

namespace {

using PressRow = PlanEditor::PressRow;
using L = LeftAction;
using R = RightAction;

// These keep both enum kinds as plain ints, so one constexpr table can hold segment and rectangle
// rows.
constexpr int Seg(SegmentKind k) { return static_cast<int>(k); }
constexpr int Rect(RectKind k) { return static_cast<int>(k); }

// Rows in sheet order; a row with one button names it twice.
constexpr PressRow kPressRows[] = {
    {1, {1, 1}, false, L::Column, R::Columns, 0, Storey1F},
    {1, {2, 2}, false, L::DragWithPull, R::Segments, Seg(SegmentKind::Walls), Storey1F},
    {1, {3, 3}, false, L::DragWithPull, R::Segments, Seg(SegmentKind::Openings), Storey1F},
    {1, {4, 4}, false, L::RoomName, R::RoomNames, 0, Storey1F},
    {2, {5, 5}, false, L::Drag, R::Segments, Seg(SegmentKind::OuterSpecs), Storey1F},
    {2, {6, 6}, false, L::Drag, R::Segments, Seg(SegmentKind::PartitionSpecs), Storey1F},
    {3, {7, 7}, false, L::Drag, R::Segments, Seg(SegmentKind::Braces), Storey1F},
    {3, {8, 8}, false, L::Drag, R::Segments, Seg(SegmentKind::MudWalls), Storey1F},
    {4, {9, 9}, false, L::Drag, R::Segments, Seg(SegmentKind::Foundations), Storey1F},
    {4, {10, 10}, false, L::FootingStone, R::FootingStones, 0, Storey1F},
    {5, {51, 51}, true, L::Drag, R::Rects, Rect(RectKind::ReqArea), Storey1F},
    {6, {52, 52}, true, L::Drag, R::Rects, Rect(RectKind::Gravity), Storey1F},
    {7, {53, 54}, true, L::Drag, R::Rects, Rect(RectKind::FloorSpec), Storey1F},
    {8, {56, 57}, true, L::Drag, R::Rects, Rect(RectKind::LiveLoad), Storey1F},
    {9, {58, 59}, true, L::Drag, R::Segments, Seg(SegmentKind::GableWalls), Storey1F},
    {10, {1, 1}, false, L::Column, R::Columns, 0, Storey2F},
    {10, {2, 2}, false, L::Drag, R::Segments, Seg(SegmentKind::Walls), Storey2F},
    {10, {3, 3}, false, L::Drag, R::Segments, Seg(SegmentKind::Openings), Storey2F},
    {10, {4, 4}, false, L::RoomName, R::RoomNames, 0, Storey2F},
    {11, {5, 5}, false, L::Drag, R::Segments, Seg(SegmentKind::OuterSpecs), Storey2F},
    {11, {6, 6}, false, L::Drag, R::Segments, Seg(SegmentKind::PartitionSpecs), Storey2F},
    {12, {7, 7}, false, L::Drag, R::Segments, Seg(SegmentKind::Braces), Storey2F},
    {12, {8, 8}, false, L::Drag, R::Segments, Seg(SegmentKind::MudWalls), Storey2F},
    {13, {55, 55}, true, L::Drag, R::Rects, Rect(RectKind::ReqArea), Storey2F},
    {14, {52, 52}, true, L::Drag, R::Rects, Rect(RectKind::Gravity), Storey2F},
    {15, {53, 54}, true, L::Drag, R::Rects, Rect(RectKind::FloorSpec), Storey2F},
    {16, {56, 57}, true, L::Drag, R::Rects, Rect(RectKind::LiveLoad), Storey2F},
    {17, {58, 59}, true, L::Drag, R::Segments, Seg(SegmentKind::GableWalls), Storey2F},
};

// RectInsideFrame passes true to DrawRubberRect. It is used on the floor/roof and live-load sheets
// (7, 8, 15, 16).
enum class Band { Line, Rect, RectInsideFrame };

// The rubber band of a sheet's drag tools while a drag is in progress.
struct MoveRow {
    int sheet;
    std::array<int, 2> buttons;
    Band band;
};

// Unlike the press table, these rows have no storey-count check. A drag can only start through a
// press row that passed it.
constexpr MoveRow kMoveRows[] = {
    {1, {2, 3}, Band::Line},         {2, {5, 6}, Band::Line},
    {3, {7, 8}, Band::Line},         {4, {9, 9}, Band::Line},
    {5, {51, 51}, Band::Rect},       {6, {52, 52}, Band::Rect},
    {7, {53, 54}, Band::RectInsideFrame}, {8, {56, 57}, Band::RectInsideFrame},
    {9, {58, 59}, Band::Line},       {10, {2, 3}, Band::Line},
    {11, {5, 6}, Band::Line},        {12, {7, 8}, Band::Line},
    {13, {55, 55}, Band::Rect},      {14, {52, 52}, Band::Rect},
    {15, {53, 54}, Band::RectInsideFrame}, {16, {56, 57}, Band::RectInsideFrame},
    {17, {58, 59}, Band::Line},
};

// Tests only the down state. Whether the button is enabled is not checked here.
bool EitherDown(const PlanTools& t, const std::array<int, 2>& buttons) {
    return t.down(buttons[0]) || t.down(buttons[1]);
}

}  // namespace

// A zoom of 200 uses the *200 snaps and any other zoom the *100 ones. The result stays in screen
// px; toModel converts it.
Point PlanEditor::snapped(bool rectRaster, int x, int y) const {
    if (p_.ZoomPercent == 200) {
        return rectRaster ? Point{SnapRectX200(x), SnapRectY200(y)} : Point{SnapPlanX200(x), SnapPlanY200(y)};
    }
    return rectRaster ? Point{SnapRectX100(x), SnapRectY100(y)} : Point{SnapPlanX100(x), SnapPlanY100(y)};
}

// Every coordinate written to a register passes through here with the current zoom.
Point PlanEditor::toModel(Point screen) const { return ModelPoint(p_.ZoomPercent, screen); }

// The loop does not stop at the first match, so each row whose sheet and button match acts in
// turn. Only a left press that returns false skips the final repaint.
void PlanEditor::PaintBox11MouseDown(PlanMouseButton button, int x, int y) {
    if (button == PlanMouseButton::Middle) {
        // Only its parity is read; wrap rather than overflow.
        p_.WheelAxisToggle = static_cast<int32_t>(static_cast<uint32_t>(p_.WheelAxisToggle) + 1u);
    } else {
        for (const PressRow& row : kPressRows) {
            if (row.sheet != p_.CurrentSheet || !EitherDown(tools, row.buttons)) continue;
            // Example: StoreyCount 1 gives SheetCount 9, so the rows for sheets 10..17 are
            // skipped. A count of 3 gives 0, so every row is skipped, yet the press still
            // repaints.
            if (row.sheet > SheetCount(p_.StoreyCount)) continue;
            if (button == PlanMouseButton::Left) {
                // A refused placement returns before InvalidatePlan, so the plan is not repainted.
                if (!leftPress(row, x, y)) return;
            } else {
                rightPress(row, x, y);
            }
        }
    }
    // Reached after a middle press, any right press, a drag start, an ignored press during a drag,
    // an accepted placement, and a press that matched no row.
    ui_.InvalidatePlan();
}

bool PlanEditor::leftPress(const PressRow& row, int x, int y) {
    switch (row.left) {
        case LeftAction::Column: return placeColumn(row.storey, x, y);
        case LeftAction::RoomName: return placeRoomName(row.storey, x, y);
        case LeftAction::FootingStone: return placeFootingStone(x, y);
        case LeftAction::Drag:
        case LeftAction::DragWithPull:
            // A left press during a drag starts nothing and still repaints. The release is what
            // commits the drag.
            if (p_.DragState == 0) startDrag(row, x, y);
            return true;
    }
    return true;
}

void PlanEditor::rightPress(const PressRow& row, int x, int y) {
    // 束石 deletes during a drag too.
    if (p_.DragState != 0 && row.right != RightAction::FootingStones) return;
    // The deletion point is the press snapped on the row's raster, then converted to model px.
    const Point m = toModel(snapped(row.rectRaster, x, y));
    switch (row.right) {
        case RightAction::Segments:
            DeleteSegmentsAt(p_, tools, ui_, static_cast<SegmentKind>(row.kind), row.storey, m.x, m.y);
            break;
        case RightAction::Columns: DeleteColumnsAt(p_, tools, ui_, row.storey, m.x, m.y); break;
        case RightAction::RoomNames: DeleteRoomNamesAt(p_, tools, ui_, row.storey, m.x, m.y); break;
        case RightAction::FootingStones: DeleteFootingStonesAt(p_, tools, ui_, m.x, m.y); break;
        case RightAction::Rects:
            DeleteRectsAt(p_, tools, ui_, static_cast<RectKind>(row.kind), row.storey, m.x, m.y);
            break;
    }
}

// ex1/ey1 get the pulled start, which the release uses as the element's start. AnchorX/AnchorY
// keep the unpulled snapped start and RubberX/RubberY the raw press point. DragState goes from 0
// to 1, the value that move and release require.
void PlanEditor::startDrag(const PressRow& row, int x, int y) {
    const Point start = snapped(row.rectRaster, x, y);
    Point pulled = start;
    // The pull happens only at 100 % and only for sheet 1 walls and openings. It always uses the
    // first storey's columns.
    if (row.left == LeftAction::DragWithPull && p_.ZoomPercent == 100) {
        pulled = PullToColumns(start, p_.plan(Storey1F).Columns);
    }
    ex1 = pulled.x;
    ey1 = pulled.y;
    p_.AnchorX = start.x;
    p_.AnchorY = start.y;
    p_.RubberX = x;
    p_.RubberY = y;
    p_.DragState += 1;
}

// NewX1/NewY1 carry the model point to CheckColumnDuplicate, which refuses by setting
// InputAccepted to 0.
bool PlanEditor::placeColumn(Storey s, int x, int y) {
    // The second storey repaints after a refusal, the first does not.
    const bool repaintOnRefusal = s == Storey2F;
    const Point m = toModel(snapped(false, x, y));
    p_.NewX1 = m.x;
    p_.NewY1 = m.y;
    CheckColumnDuplicate(p_, tools, ui_, s);
    if (p_.InputAccepted == 0) {
        // Restored to 1 so the next check starts from acceptance.
        p_.InputAccepted = 1;
        return repaintOnRefusal;
    }
    // The tool selection always selects a joint type; without one the
    // column is a plain nailed joint (釘打).
    int joint = JointKindCode(tools.item(1));
    if (joint == 0) joint = 1;
    ColumnRegister& reg = p_.plan(s).Columns;
    // The slot written next is reg[reg.count], read after the rule has run.
    if (!ApplyLimitRule(p_, ui_, LimitGroup::Columns, reg.count)) return repaintOnRefusal;
    TPlanColumn& c = reg[reg.count];
    c.X = m.x;
    c.Y = m.y;
    c.JointKind = joint;
    return true;
}

// Only the first storey writes NewX1/NewY1. A refusal by the limit repaints only on the second
// storey.
bool PlanEditor::placeRoomName(Storey s, int x, int y) {
    const Point m = toModel(snapped(false, x, y));
    if (s == Storey1F) {
        p_.NewX1 = m.x;
        p_.NewY1 = m.y;
    }
    RoomNameRegister& reg = p_.plan(s).RoomNames;
    if (!ApplyLimitRule(p_, ui_, LimitGroup::RoomNames, reg.count)) return s == Storey2F;
    // The name is asked after the limit rule. A cancel gives back the slot by decrementing count
    // and still repaints.
    const std::optional<std::string> name = ui_.AskRoomName();
    if (!name) {
        --reg.count;
        return true;
    }
    p_.RoomNameBuffer = *name;
    TRoomName& entry = reg[reg.count];
    // The coordinates are stored as decimal text, not as ints.
    entry.XText = IntToStr(m.x);
    entry.YText = IntToStr(m.y);
    entry.Name = p_.RoomNameBuffer;
    return true;
}

// A duplicate is an exact match of model point with a used slot. A duplicate or a limit refusal
// returns false, so the press ends without a repaint.
bool PlanEditor::placeFootingStone(int x, int y) {
    const Point m = toModel(snapped(false, x, y));
    p_.NewX1 = m.x;
    p_.NewY1 = m.y;
    FootingStoneRegister& reg = p_.FootingStones;
    for (int i : UsedSlots(reg)) {
        if (reg[i].X1 == m.x && reg[i].Y1 == m.y) return false;
    }
    if (!ApplyLimitRule(p_, ui_, LimitGroup::FootingStones, reg.count)) return false;
    reg[reg.count].X1 = m.x;
    reg[reg.count].Y1 = m.y;
    // The stones are drawn straight onto the plan canvas before the press repaints.
    DrawFootingStones(ui_.PlanCanvas(), p_.ZoomPercent, p_);
    return true;
}

// Acts only at DragState exactly 1. The band follows the raw pointer, not the snapped point, and
// each matching row draws its band.
void PlanEditor::PaintBox11MouseMove(int x, int y) {
    if (p_.DragState != 1) return;
    for (const MoveRow& row : kMoveRows) {
        if (row.sheet != p_.CurrentSheet || !EitherDown(tools, row.buttons)) continue;
        switch (row.band) {
            case Band::Line: DrawRubberLine(ui_.PlanCanvas(), p_, x, y); break;
            case Band::Rect: DrawRubberRect(ui_.PlanCanvas(), p_, x, y, false); break;
            case Band::RectInsideFrame: DrawRubberRect(ui_.PlanCanvas(), p_, x, y, true); break;
        }
    }
}

}  // namespace rk
