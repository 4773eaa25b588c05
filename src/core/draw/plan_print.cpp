/*
 * Maps plan coordinates to device positions on a printed page and draws the pieces that every
 * printed plan shares. MapPlanX and MapPlanY scale a plan pixel by kPlanToPage, add the layer's
 * origin, multiply by the page scale u.s and keep the result within DevicePos bounds. The dotted
 * grid ignores that mapping and places its lines through u.T with its own pitch and origin.
 * Captions come from the sheet's row, and room names are parsed from their text before being
 * mapped.
 */
#include "core/draw/plan_print.h"

#include "core/edit/raster.h"
#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// The grid's own pitch and origin, in page units.
constexpr Real kGridPitch = 102.46L;
// Example: line X19 lies at 260 + 19 × 102.46 = 2206.74 page units.
constexpr Real kGridLeft = 260;
constexpr Real kGridTop = 550;

void GridPen(Canvas& c) {
    SetPen(c, clBlack, 1, PenStyle::Dot);
    c.brush.style = BrushStyle::Clear;
}

void GridLabel(Canvas& c, int x, int y, const std::string& text) {
    c.font.size = 8;
    c.font.color = clBlack;
    c.textOut(x, y, text);
}

// A page position rounded as RoundToInt does, kept within DevicePos's bounds
// (a NaN, which no finite plan coordinate gives, goes to the lower one).
int32_t KeptPagePos(Real v) {
    // The negated test sends NaN, and any value at or below -kFarOff, to -kFarOff.
    if (!(v > -kFarOff)) return -kFarOff;
    if (v > kFarOff) return kFarOff;
    return RoundToInt(v);
}

}  // namespace

int32_t MapPlanX(const PageUnits& u, PlanOrigin o, int64_t px) {
    // Example: px 100 with origin x 56.38 gives 284.6 + 56.38 = 340.98 page units, which is then
    // scaled by u.s and rounded once.
    return KeptPagePos((static_cast<Real>(px) * kPlanToPage + o.x) * u.s);
}

int32_t MapPlanY(const PageUnits& u, PlanOrigin o, int64_t py) {
    return KeptPagePos((static_cast<Real>(py) * kPlanToPage + o.y) * u.s);
}

Point MapPlan(const PageUnits& u, PlanOrigin o, int64_t px, int64_t py) {
    return {MapPlanX(u, o, px), MapPlanY(u, o, py)};
}

void DrawPrintedPlanGrid(Canvas& c, const PageUnits& u, const GridRowEnds& ends) {
    for (int i = 0; i <= 19; ++i) {
        const int x = u.T(static_cast<Real>(i) * kGridPitch + kGridLeft);
        GridPen(c);
        c.line(x, u.T(kGridTop), x, u.T(4034));
        // Short mark above each line, from 526 to 542, ending just above the grid top at 550.
        c.line(x, u.T(526), x, u.T(542));
        GridLabel(c, u.T(static_cast<Real>(i) * kGridPitch + 237), u.T(476), "X" + IntToStr(i));
    }
    for (int i = 0; i <= 34; ++i) {
        const int y = u.T(static_cast<Real>(i) * kGridPitch + kGridTop);
        GridPen(c);
        c.line(u.T(kGridLeft), y, u.T(ends.e1), y);
        c.line(u.T(ends.e2), y, u.T(ends.e3), y);
        // Rows are counted from the top: i 0, at 550, is labelled Y34, and i 34, at 4033.64, is
        // labelled Y0, just above where the vertical lines end at 4034.
        GridLabel(c, u.T(2241), u.T(static_cast<Real>(i) * kGridPitch + 524), "Y" + IntToStr(34 - i));
    }
}

std::string PlanCaption(SheetRoutine r) { return SheetRowOf(r).caption; }

void DrawPlanCaption(Canvas& c, const PageUnits& u, SheetRoutine r) {
    const std::string caption = PlanCaption(r);
    // A sheet without a caption returns before the font is changed.
    if (caption.empty()) return;
    c.font.name = "MS Pゴシック";
    c.font.size = 9;
    c.textOut(u.T(1686), u.T(4110), caption);
}

void DrawPlanLabel(Canvas& c, int x, int y, int size, const std::string& text) {
    SetFont(c, size);
    SetBrush(c, clWhite, BrushStyle::Solid);
    c.textOut(x, y, text);
}

// Only the left and top bounds are tested, so any column to the right or below is printed.
bool PrintedColumnShown(const TPlanColumn& col) { return col.X >= kPlanLeft && col.Y >= kPlanTop; }

bool PrintedBraceShown(const TPlanSegment& brace) { return InPlanArea(brace.X1, brace.Y1); }

void DrawPrintedRoomNames(Canvas& c, const PageUnits& u, PlanOrigin o, const RoomNameRegister& names) {
    for (int i : UsedSlots(names)) {
        const TRoomName& n = names[i];
        int32_t x = 0, y = 0;
        // An entry with unparsable X or Y text is skipped, and the remaining names are still
        // drawn.
        if (!TryCoordText(n.XText, x) || !TryCoordText(n.YText, y)) continue;
        const Point p = MapPlan(u, o, x, y);
        SetPen(c, clBlack, 1);
        c.brush.style = BrushStyle::Clear;
        SetFont(c, 8);
        c.textOut(p.x, p.y, n.Name);
    }
}

}  // namespace rk
