#pragma once
// Deletion at a point (a right press on the plan) and the column duplicate
// check (a left press with the column tool).
//
// Each deletion tests its own gate, empties every element of its registers
// at the point (model px), lowers the count once per emptied element,
// compacts the register and requests a repaint of the plan. The hit tests
// visit the counted slots 1..count only.
#include "core/edit/edit_registers.h"
#include "core/edit/tools.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk {

// The segment pair of the kind on the storey. Gate: CurrentSheet and tool as
// SegmentGate says; closed, nothing changes and nothing is repainted. An X
// segment is hit when its Y1 = y and X1 <= x <= X2, a Y segment when its
// X1 = x and Y2 <= y <= Y1; the X register is emptied and compacted before
// the Y register.
void DeleteSegmentsAt(Project& p, const PlanTools& t, PlanUi& ui, SegmentKind k, Storey s, int x, int y);

// Columns at exactly (x, y): X, Y and JointKind emptied; the three further
// fields stay with their slot. Gate: sheet 1 or 10 and SpeedButton1.
void DeleteColumnsAt(Project& p, const PlanTools& t, PlanUi& ui, Storey s, int x, int y);

// Footing stones at exactly (x, y): X1 and Y1 emptied. Gate: sheet 4 and
// SpeedButton10.
void DeleteFootingStonesAt(Project& p, const PlanTools& t, PlanUi& ui, int x, int y);

// Room names within 8 px of (x, y) in x and in y: the entry becomes "0", "0",
// "". A name whose coordinate text is not a decimal integer is never hit.
// Gate: sheet 1 or 10 and SpeedButton4.
void DeleteRoomNamesAt(Project& p, const PlanTools& t, PlanUi& ui, Storey s, int x, int y);

// Rectangles that contain (x, y), edges included. Gate: DragState 0 and
// RectGate; a required-area or gravity rectangle empties its corners and
// Kind, a floor-specification or live-load rectangle all seven fields. The
// plan is repainted on every call, gate closed or not.
void DeleteRectsAt(Project& p, const PlanTools& t, PlanUi& ui, RectKind k, Storey s, int x, int y);

// Column duplicate check before a column is placed at (NewX1, NewY1). Unless
// SpeedButton1 is down nothing happens. For every counted column at that
// point: the message "入力が重複しています。\r上書きします！", InputAccepted 0,
// and the column takes the joint kind selected in ListBox1. The caller
// refuses the new column on InputAccepted 0 and sets it back to 1.
void CheckColumnDuplicate(Project& p, const PlanTools& t, PlanUi& ui, Storey s);

inline constexpr const char* kColumnDuplicateMessage = "入力が重複しています。\r上書きします！";

}  // namespace rk
