/*
 * Draws one register of plan rectangles for a storey onto the plan canvas. DrawRects picks the
 * register with RegisterOf and skips rectangles that Drawn rejects. For each remaining rectangle
 * it converts the corners to screen px, draws a framed, filled box (crossed for gravity kind 7)
 * and writes the text from RectLabel. The pen, brush and font values it sets stay on the canvas
 * after the call.
 */
#include "core/draw/plan_rects.h"

#include "core/edit/raster.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// LiveLoad and any unlisted kind fall out of the switch and get the live-load register.
const RectRegister& RegisterOf(const StoreyRegisters& s, RectKind k) {
    switch (k) {
        case RectKind::ReqArea: return s.ReqAreaRects;
        case RectKind::Gravity: return s.GravityRects;
        case RectKind::FloorSpec: return s.FloorSpecRects;
        case RectKind::LiveLoad: break;
    }
    return s.LiveLoadRects;
}

// Only required-area rectangles are filtered. On the first storey, Kind 2 is drawn; on the second
// storey, Kind 2 is skipped and only Kind 3 is drawn.
bool Drawn(RectKind k, Storey s, const TPlanRect& r) {
    if (k != RectKind::ReqArea) return true;
    return s == Storey1F ? r.Kind >= 1 && r.Kind <= 3 : r.Kind == 3;
}

Color FrameColor(RectKind k, const TPlanRect& r) {
    switch (k) {
        case RectKind::ReqArea: return clOlive;
        case RectKind::Gravity: return clBlue;
        // Code1 8 and above counts as a roof: Code1 9 draws navy, Code1 7 draws green.
        case RectKind::FloorSpec: return r.Code1 >= 8 ? clNavy : clGreen;
        case RectKind::LiveLoad: break;
    }
    return clMaroon;
}

// Whether the label sets the font's name and size besides its colour.
bool FullLabelFont(RectKind k, const TPlanRect& r) {
    // The full font is skipped for required areas and for gravity kind 7. For example, gravity
    // kind 4 gets the full font, but gravity kind 7 keeps the canvas's font name and size.
    return k != RectKind::ReqArea && !(k == RectKind::Gravity && r.Kind == 7);
}

}  // namespace

std::string RectLabel(RectKind k, const TPlanRect& r) {
    switch (k) {
        case RectKind::ReqArea: return IntToStr(r.Kind);
        // Gravity kind 7 gives "7", kind 4 gives "(4)".
        case RectKind::Gravity: return r.Kind == 7 ? "7" : "(" + IntToStr(r.Kind) + ")";
        case RectKind::FloorSpec: return IntToStr(r.Code1) + "+" + IntToStr(r.Code2);
        case RectKind::LiveLoad: break;
    }
    // For example, Code1 5 gives "5)".
    return IntToStr(r.Code1) + ")";
}

void DrawRects(Canvas& c, int zoomPercent, const Project& p, RectKind k, Storey s) {
    if (zoomPercent != 100 && zoomPercent != 200) return;
    const RectRegister& reg = RegisterOf(p.plan(s), k);
    for (int i : UsedSlots(reg)) {
        const TPlanRect& r = reg[i];
        if (!Drawn(k, s, r)) continue;
        // The corners come from the register in model px; ScreenPoint maps them for the zoom, so
        // the fixed px offsets below are not scaled.
        const Point a = ScreenPoint(zoomPercent, r.X1, r.Y1), b = ScreenPoint(zoomPercent, r.X2, r.Y2);
        const int x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        c.pen.color = FrameColor(k, r);
        c.brush.style = BrushStyle::Solid;
        c.brush.color = clBtnFace;
        c.pen.width = 4;
        // InsideFrame keeps the 4 px pen within the rectangle's bounds instead of centring it on
        // the edge.
        c.pen.style = PenStyle::InsideFrame;
        c.rectangle(x1, y1, x2, y2);
        // y1 is the lower edge on screen, so corners move inward by subtracting from y1 and adding
        // to y2. Each diagonal stops 4 px inside the corners.
        if (k == RectKind::Gravity && r.Kind == 7) {
            c.moveTo(x1 + 4, y1 - 4);
            c.lineTo(x2 - 4, y2 + 4);
            c.moveTo(x1 + 4, y2 + 4);
            c.lineTo(x2 - 4, y1 - 4);
        }
        c.font.color = clBlack;
        if (FullLabelFont(k, r)) {
            c.font.name = "MS Pゴシック";
            c.font.size = 10;
        }
        c.textOut(x1 + 8, y1 - 18, RectLabel(k, r));
    }
}

}  // namespace rk
