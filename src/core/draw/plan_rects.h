#pragma once
// The rectangle registers on the plan canvas: required-strength areas,
// centre-of-gravity rectangles, floor and roof specifications and live loads.
//
// Each rectangle is drawn with a 4 px frame inside its bounds in the
// register's colour, filled with clBtnFace (covering the grid and underlay
// under it), and labelled 8 px right of its left edge and 18 px above its
// lower edge; the frame width, the label offset and the inset of the gravity
// cross stay the same at 200 %. The pen mode is not set: the rectangles take
// the mode the canvas holds.
//
// The names of the plan window's layers map so:
//   DrawReqAreaRects1F .. DrawLiveLoadRects2F -> DrawRects(c, zoom, p, RectKind::..., storey)
#include <string>

#include "core/canvas/canvas.h"
#include "core/edit/edit_registers.h"
#include "core/model/model.h"

namespace rk {

// Draws the used rectangles of the register at zoomPercent 100 or 200 (any
// other zoom draws nothing). The first storey draws required areas of kind
// 1, 2 and 3, the second storey kind 3 only.
//   ReqArea:   olive; label Kind; only the font colour is set (name and size
//              are what the canvas holds).
//   Gravity:   blue; label "(Kind)" in black "MS Pゴシック" 10; kind 7 is
//              labelled "7" with only the font colour set, and crossed.
//   FloorSpec: green for floor specifications (Code1 1..7), navy for roofs
//              (8..11); label "Code1+Code2" in black "MS Pゴシック" 10.
//   LiveLoad:  maroon; label "Code1)" in black "MS Pゴシック" 10.
void DrawRects(Canvas& c, int zoomPercent, const Project& p, RectKind k, Storey s);

// The label of a rectangle of the kind.
std::string RectLabel(RectKind k, const TPlanRect& r);

}  // namespace rk
