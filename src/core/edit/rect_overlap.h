#pragma once
// The overlap test of a new rectangle against the stored rectangles of its
// register. Rectangles of one register may not share an area; a new one that
// does is refused (InputAccepted 0) with a message for every way it overlaps
// each stored one. Stored rectangles are never changed, and rectangles that
// only touch along an edge or at a corner pass.
#include <cstdint>

#include "core/edit/edit_registers.h"
#include "core/edit/tools.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk {

inline constexpr const char* kRectOverlapMessage = "入力が重複しています！";

// The cases (bit i-1 for case i, 1..9) in which a new rectangle N overlaps a
// stored one S, both in model px with X1 < X2 and Y1 > Y2 (Y1 the lower edge):
//   1 N's lower-left corner in S (S's left and lower edges included)
//   2 S within N, edges included
//   3, 4, 5 N's upper-right, upper-left, lower-right corner strictly in S
//   6 S crosses N's left edge within N's height
//   7 S crosses or ends on N's right edge within N's height
//   8 S crosses or starts on N's upper edge within N's width
//   9 S crosses N's lower edge within N's width
// Some case holds exactly when the two share an area of positive size.
uint32_t RectOverlapCases(const TPlanRect& s, const TPlanRect& n);

// Whether the register's test looks at a new rectangle of `kind`: required
// areas of the first storey only kinds 1 and 2, of the second storey kind 3;
// gravity rectangles every kind but 7 (小屋裏収納); floor specifications and
// live loads always.
bool RectKindTested(RectKind k, Storey s, int kind);

// The test of the register (k, s) for the new rectangle NewX1..NewY2 (screen
// px of ZoomPercent, NewY1 the lower edge). Gate: CurrentSheet and the
// register's tool button (RectGate); closed, nothing happens. At 200 % the
// rectangle is converted to model px (halves to even). Over the stored slots
// in order, each case that holds, in case order, shows kRectOverlapMessage,
// sets InputAccepted to 0 and requests a repaint. Returns the number of
// messages shown.
int TestRectOverlap(Project& p, const PlanTools& t, PlanUi& ui, RectKind k, Storey s, int kind);

}  // namespace rk
