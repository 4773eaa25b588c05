#include "core/draw/plan_grid.h"

#include "core/model/plan_geometry.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Everything that differs between the two zooms.
struct GridLayout {
    int fontSize;
    int step;                        // one module in screen px
    int left, right, top, bottom;    // the outer grid lines X0, X19, Y34, Y0
    int topTick, bottomTickFrom, bottomTickTo, rightTick;
    int dotOrigin, dotStep, dotsX, dotsY;   // dotOrigin: the rectangle area's top-left corner, x and y
    bool halfLines;
};

// At 200 % every model px is two screen px.
constexpr GridLayout kLayout100{10, kModulePx, kPlanLeft, kPlanRight, kPlanTop, kPlanBottom, 18, 1305, 1314, 774,
                                kRectLeft, 18, 41, 71, false};
constexpr GridLayout kLayout200{11, 2 * kModulePx, 2 * kPlanLeft, 2 * kPlanRight, 2 * kPlanTop, 2 * kPlanBottom, 63,
                                2601, 2610, 1521, 2 * kRectLeft, 12, 121, 211, true};
static_assert(kRectLeft == kRectTop, "one dot origin serves both axes");

void Label(Canvas& c, const char* axis, int n, int x, int y) { c.textOut(x, y, axis + IntToStr(n)); }

}  // namespace

void DrawPlanGrid(Canvas& c, int zoomPercent, int scrollH, int scrollV) {
    if (zoomPercent != 100 && zoomPercent != 200) return;
    const GridLayout& g = zoomPercent == 100 ? kLayout100 : kLayout200;

    c.pen.style = PenStyle::Solid;
    c.pen.width = 1;
    c.font.size = g.fontSize;
    c.font.color = clBlue;
    c.brush.style = BrushStyle::Solid;
    c.brush.color = clBtnFace;

    // Vertical lines X0..X19, their ticks and the two rows of labels.
    for (int i = 0; i <= kLastGridX; ++i) {
        const int x = g.left + g.step * i;
        c.pen.color = clBlue;
        c.line(x, g.top, x, g.bottom);
        c.line(x, g.topTick, x, g.top);
        c.line(x, g.bottomTickFrom, x, g.bottomTickTo);
        Label(c, "X", i, x - 8, g.bottomTickTo);
        Label(c, "X", i, x - 8, scrollV + 4);
    }
    if (g.halfLines) {
        c.pen.color = clSilver;
        for (int i = 0; i < kLastGridX; ++i) {
            const int x = g.left + g.step / 2 + g.step * i;
            c.line(x, g.top, x, g.bottom);
        }
    }
    // Horizontal lines Y0 (bottom) .. Y34, their ticks and labels; at 200 %
    // the labels follow the horizontal scroll position.
    const int labelX = zoomPercent == 100 ? 774 : scrollH + 774;
    for (int j = 0; j <= kLastGridY; ++j) {
        const int y = g.bottom - g.step * j;
        c.pen.color = clBlue;
        c.line(g.left, y, g.right, y);
        c.line(g.right, y, g.rightTick, y);
        Label(c, "Y", j, labelX, y - 6);
    }
    if (g.halfLines) {
        c.pen.color = clSilver;
        for (int i = 0; i < kLastGridY; ++i) {
            const int y = g.top + g.step / 2 + g.step * i;
            c.line(g.left, y, g.right, y);
        }
    }
    // A dot at every point of the rectangle raster, after the lines and labels.
    for (int i = 0; i < g.dotsX; ++i)
        for (int j = 0; j < g.dotsY; ++j) c.setPixel(g.dotOrigin + g.dotStep * i, g.dotOrigin + g.dotStep * j, clBlue);
}

}  // namespace rk
