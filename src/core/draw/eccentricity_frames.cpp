#include "core/draw/eccentricity_frames.h"

#include "core/model/plan_geometry.h"

namespace rk {

namespace {

constexpr const char* kViewFace = "ＭＳ Ｐゴシック";

// The two table frames with their column and row lines; the top table's
// header line lies at x headerX.
void TableFrames(Canvas& c, int headerX) {
    SetPen(c, clBlack, 1);
    // Right table: one row per X line at the line's height.
    c.rectangle(792, 294, 1020, 1602);
    c.line(868, 294, 868, 1602);
    c.line(944, 294, 944, 1602);
    c.line(792, 330, 1020, 330);
    // Top table: one column per Y line at the line's x.
    c.rectangle(8, 42, 868, 294);
    c.line(8, 126, 868, 126);
    c.line(8, 210, 868, 210);
    c.line(headerX, 294, headerX, 42);
}

void Size(Canvas& c, int points) { c.font.size = points; }

}  // namespace

void BeginEccentricityView(Canvas& c) {
    SetPen(c, clBlack, 1);
    c.brush.color = clSilver;
    c.brush.style = BrushStyle::Solid;
    c.font = Font{};
    c.font.name = kViewFace;
    c.font.size = 9;
    c.font.color = clBlack;
}

void DrawGravityGrid(Canvas& c) {
    for (int i = 0; i <= kLastGridX; ++i) {
        SetPen(c, clBlue, 1);
        c.line(kGridX0 + kModulePx * i, 342, kGridX0 + kModulePx * i, 1566);
    }
    for (int j = 0; j <= kLastGridY; ++j) {
        SetPen(c, clBlue, 1);
        c.line(kPlanLeft, 342 + kModulePx * j, kPlanRight, 342 + kModulePx * j);
    }
    for (int k = 0; k <= 38; ++k)
        for (int l = 0; l <= 68; ++l) c.setPixel(kPlanLeft + 18 * k, 342 + 18 * l, clBlue);
}

void DrawRigidityFrame(Canvas& c) {
    DrawGravityGrid(c);
    TableFrames(c, 47);
    Size(c, 10);
    c.textOut(816, 310, "Lx");
    c.textOut(892, 310, "Y");
    c.textOut(968, 310, "Lx･Y");
    c.textOut(15, 84, "Ly･X");
    c.textOut(15, 168, "X");
    c.textOut(15, 252, "Ly");
}

void DrawTorsionFrame(Canvas& c) {
    DrawGravityGrid(c);
    TableFrames(c, 51);
    Size(c, 10);
    // Right table: Lx, Ȳ, Lx･Ȳ².
    c.textOut(816, 310, "Lx");
    c.textOut(892, 310, "Y");
    c.line(892, 309, 899, 309);
    c.textOut(948, 310, "Lx･Y");
    c.line(967, 309, 977, 309);
    Size(c, 8);
    c.textOut(980, 305, "2");
    Size(c, 10);
    // Top table: Ly･X̄², X̄, Ly.
    c.textOut(15, 84, "Ly･X");
    c.line(34, 81, 41, 81);
    Size(c, 8);
    c.textOut(42, 79, "2");
    Size(c, 10);
    c.textOut(15, 168, "X");
    c.line(15, 166, 22, 166);
    c.textOut(15, 252, "Ly");
}

}  // namespace rk
