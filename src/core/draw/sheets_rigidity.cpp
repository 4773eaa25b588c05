// The printed centre-of-rigidity and torsional-stiffness plans of a storey.
//
// Both plans draw the same plan block (the module grid with its labels, then
// the walls and openings) and two line tables beside it, with the values the
// last calculation left: the line stiffness sums and the storey's rigidity
// or torsion worksheet. The rigidity plan measures each wall line from X0 or
// Y0, the torsion plan from the centre of rigidity, whose mark it draws
// together with the centre of gravity.
//
// Positions are page units: fixed places are truncated after scaling,
// mapped plan points rounded, as the frame does everywhere.
#include <array>
#include <string>

#include "core/draw/eccentricity_views.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/plan_geometry.h"
#include "core/results/line_sums.h"
#include "core/results/rigidity.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr int kXLines = kLineSlotsX.lastSlot, kXTotal = kLineSlotsX.totalSlot;
constexpr int kYLines = kLineSlotsY.lastSlot, kYTotal = kLineSlotsY.totalSlot;

// The plan block: a plan pixel is 2.846 page units from the block's corner
// on the page, the module grid has its own pitch of 102.46 units.
constexpr Real kPlanScale = 2.846L;
constexpr Real kBlockLeft = 256.38L;
constexpr Real kBlockTop = 1100.0L;
constexpr Real kGridPitch = 102.46L;

// What differs between the two plans and the two storeys.
struct PlanBlockStyle {
    Storey storey;
    int partitionOpeningWidth;  // pen width of the openings of types 3 and 4
};

// A line between two fixed places, both truncated.
void PageLine(SheetState& st, Real x1, Real y1, Real x2, Real y2) {
    st.canvas().line(st.units.T(x1), st.units.T(y1), st.units.T(x2), st.units.T(y2));
}

void PageText(SheetState& st, Real x, Real y, const std::string& text) {
    st.canvas().textOut(st.units.T(x), st.units.T(y), text);
}

std::string F0(Real v) { return FormatFloat("0", v); }
std::string F2(Real v) { return FormatFloat("0.00", v); }

// Device x of the right-most column and device y one module above the
// top-most column, truncated.
int ColumnsRight(const SheetState& st, int32_t maxX) {
    return TruncToInt((static_cast<Real>(int64_t{maxX} - kGridX0) * kGridPitch / kModulePx + 460) * st.units.s);
}
int ColumnsTop(const SheetState& st, int32_t minY) {
    return TruncToInt((static_cast<Real>(int64_t{minY} - kPlanTop) * kGridPitch / kModulePx + kBlockTop) * st.units.s);
}

// Module grid X0..X19 and Y34..Y0 between x 460..2406 and y 1200..4684,
// dotted, with a short stroke outside the grid at each line and its label.
void DrawPlanBlockGrid(SheetState& st) {
    Canvas& c = st.canvas();
    SetPen(c, clBlack, 1, PenStyle::Dot);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    SetFont(c, 8);
    for (int i = 0; i <= 19; ++i) {
        const int x = st.units.T(i * kGridPitch + 460);
        c.line(x, st.units.T(1200), x, st.units.T(4684));
        c.line(x, st.units.T(1176), x, st.units.T(1200));
        c.textOut(st.units.T(i * kGridPitch + 437), st.units.T(1126), "X" + IntToStr(i));
    }
    for (int i = 0; i <= 34; ++i) {
        const int y = st.units.T(i * kGridPitch + 1200);
        c.line(st.units.T(460), y, st.units.T(2406), y);
        c.line(st.units.T(2406), y, st.units.T(2415), y);
        c.textOut(st.units.T(2426), st.units.T(i * kGridPitch + 1174), "Y" + IntToStr(34 - i));
    }
}

// The walls of both directions, then the openings: black bars 8 units to
// either side of the line and 13 units short of each end, in the pen style
// the grid left; opening lines as wide as their type asks, with their ticks.
void DrawPlanBlock(SheetState& st, const Project& p, const PlanBlockStyle& b) {
    DrawPlanBlockGrid(st);
    const PageUnits u = st.units;
    WallLayerStyle w;
    w.map = [u](int32_t x, int32_t y) { return Point{u.R(x * kPlanScale + kBlockLeft), u.R(y * kPlanScale + kBlockTop)}; };
    w.inset = u.T(13);
    w.halfWidth = u.T(8);
    w.tickArm = u.T(10);
    w.doorTicksX = {-u.T(4), u.T(4)};
    w.doorTicksY = {-u.T(4), u.T(6)};
    w.onGridOnly = false;
    w.wallPen = {clBlack, clBlack};
    w.wallFill = {clBlack, clWhite};
    w.wallPenWidth = 2;
    w.wallPenKeepsStyle = true;
    w.openingPen = {clBlack, clBlack, clBlack, clBlack, clBlack};
    w.openingPenWidth = {0, 6, 6, b.partitionOpeningWidth, b.partitionOpeningWidth};
    Canvas& c = st.canvas();
    DrawWalls(c, p, b.storey, DirX, w);
    DrawWalls(c, p, b.storey, DirY, w);
    DrawOpenings(c, p, b.storey, DirX, w);
    DrawOpenings(c, p, b.storey, DirY, w);
}

// The rules of the table right of the plan (one row per X line) and of the
// table above it (one column per Y line, its head column from headLeft).
void DrawXTableRules(SheetState& st) {
    for (Real y : {931.0L, 1075.0L, 4760.0L}) PageLine(st, 2600, y, 3294, y);
    for (Real x : {2600.0L, 2820.0L, 3040.0L, 3294.0L}) PageLine(st, x, 4760, x, 931);
}
void DrawYTableRules(SheetState& st, Real headLeft) {
    for (Real x : {headLeft, 400.0L, 2600.0L}) PageLine(st, x, 1075, x, 310);
    for (Real y : {310.0L, 565.0L, 820.0L, 1075.0L}) PageLine(st, headLeft, y, 2600, y);
}

// Row y of X line i (1..205) in the right table; its columns, odd lines
// 106 units right of even ones.
Real XRowY(int i) { return 18 * i + 990; }
Real XColumn(int i, Real evenX) { return i % 2 == 1 ? evenX + 106 : evenX; }

// Column x of Y line i (1..115) in the top table, and its y in the bands
// Ly, X and Ly·X (the staggered rows keep neighbouring lines apart).
Real YColumnX(int i) { return 17 * i + 435; }
Real YLyRow(int i) { return 830 + 36 * YTableRow(i); }
Real YXRow(int i) { return 575 + 38 * YTableRow(i); }
Real YMomentRow(int i) { return 320 + 38 * YTableRow(i); }

// Whether a dimension text reads as a number at least (or above) 0. A text
// that is not a number stops the sheet with the conversion error.
bool NotNegative(const std::string& text) { return StrToFloat(text) >= 0; }
bool Positive(const std::string& text) { return StrToFloat(text) > 0; }

// A filled dot of radius r around (x, y), each bound rounded.
void Dot(Canvas& c, Real x, Real y, Real r) {
    c.ellipse(RoundToInt(x - r), RoundToInt(y - r), RoundToInt(x + r), RoundToInt(y + r));
}

// ---- the centre-of-rigidity plan

void DrawRigidityXTable(SheetState& st, const Project& p, Storey s) {
    Canvas& c = st.canvas();
    const TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    const auto& sums = LineStiffnessSums(p, s, DirX);
    SetPen(c, clBlack, 1);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    DrawXTableRules(st);
    SetFont(c, 8);
    PageText(st, 2680, 992, "Lx");
    PageText(st, 2870, 992, "Y");
    PageText(st, 3070, 992, "LxY");
    SetFont(c, 7);
    for (int i = 1; i <= kXLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (!(sums[I] > 0)) continue;
        PageText(st, XColumn(i, 2604), XRowY(i), F0(sums[I]));
        PageText(st, XColumn(i, 2824), XRowY(i), F2(w.XLineY[I]));
        PageText(st, XColumn(i, 3044), XRowY(i), F0(w.XLineMoment[I]));
    }
    if (sums[kXTotal] > 0) {
        PageText(st, 2604, 4716, F0(sums[kXTotal]));
        PageText(st, 3044, 4716, F0(w.XLineMoment[kXTotal]));
    }
}

void DrawRigidityYTable(SheetState& st, const Project& p, Storey s) {
    Canvas& c = st.canvas();
    const TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    const auto& sums = LineStiffnessSums(p, s, DirY);
    SetPen(c, clBlack, 1);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    DrawYTableRules(st, 300);
    SetFont(c, 8);
    PageText(st, 315, 388, "LyX");
    PageText(st, 315, 675, "X");
    PageText(st, 315, 940, "Ly");
    SetFont(c, 7);
    for (int i = 1; i <= kYLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (!(sums[I] > 0)) continue;
        PageText(st, YColumnX(i), YLyRow(i), F0(sums[I]));
        PageText(st, YColumnX(i), YXRow(i), F2(w.YLineX[I]));
        PageText(st, YColumnX(i), YMomentRow(i), F0(w.YLineMoment[I]));
    }
    if (sums[kYTotal] > 0) PageText(st, 2458, 866, F0(sums[kYTotal]));
    PageText(st, 2458, 358, F0(w.YLineMoment[kYTotal]));
}

// A dimension line between two device points, a dot at each end, and its
// text on white.
void Dimension(Canvas& c, Real s, Real x1, Real y1, Real x2, Real y2, int tx, int ty, const std::string& text) {
    SetPen(c, clBlack, 1);
    SetBrush(c, clBlack, BrushStyle::Solid);
    c.line(RoundToInt(x1), RoundToInt(y1), RoundToInt(x2), RoundToInt(y2));
    Dot(c, x1, y1, 6 * s);
    Dot(c, x2, y2, 6 * s);
    SetFont(c, 8);
    SetBrush(c, clWhite, BrushStyle::Solid);
    c.textOut(tx, ty, text);
}

// The distances of the wall lines from X0 (above the plan, one row per line
// from one module above the top-most column upwards) and from Y0 (right of
// the plan, one column per line from the right-most column outwards), as
// far as there is room before the grid's edge.
void DrawRigidityDimensions(SheetState& st, const Project& p, Storey s) {
    Canvas& c = st.canvas();
    const TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    const Real sc = st.units.s;
    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    const int xLeft = st.units.T(460), yBottom = st.units.T(4684);
    const int cRight = ColumnsRight(st, maxX), cTop = ColumnsTop(st, minY);
    const Real textRise = s == Storey1F ? 26 : 13;
    for (int k = 1; k <= kYLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const Real y = cTop - 51.23L * (k + 1) * sc;
        const int x = RoundToInt((w.YLinePx[K] * kPlanScale + kBlockLeft) * sc);
        if (!(x >= 460 * sc && y >= 1200 * sc && y <= cTop && NotNegative(w.YLineText[K]))) continue;
        Dimension(c, sc, xLeft, y, x, y, RoundToInt(static_cast<Real>(int64_t{x} + xLeft) / 2 + 2), RoundToInt(y - textRise * sc),
                  w.YLineText[K]);
    }
    for (int k = 1; k <= kXLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const Real x = cRight + 51.23L * (k + 1) * sc;
        const int y = RoundToInt((int64_t{w.XLinePx[K]} + 80) * kPlanScale * sc);
        if (!(y >= 1200 * sc && y <= 4684 * sc && x >= cRight && x <= 2407 * sc && NotNegative(w.XLineText[K])))
            continue;
        Dimension(c, sc, x, yBottom, x, y, RoundToInt(x - 13 * sc), RoundToInt(static_cast<Real>(int64_t{y} + yBottom) / 2 + 2),
                  w.XLineText[K]);
    }
}

}  // namespace

void DrawRigidityPlan(SheetState& st) {
    const Project& p = st.ctx.project;
    const Storey s = st.row.storey;
    DrawPlanBlock(st, p, {s, s == Storey1F ? 3 : 2});
    DrawRigidityXTable(st, p, s);
    DrawRigidityYTable(st, p, s);
    DrawRigidityDimensions(st, p, s);
}

namespace {

// ---- the torsional-stiffness plan

// The head's bar over a letter, with pen width 2.
void Bar(SheetState& st, Real x1, Real x2, Real y) {
    SetPen(st.canvas(), clBlack, 2);
    PageLine(st, x1, y, x2, y);
}

void DrawTorsionXTable(SheetState& st, const Project& p, Storey s) {
    Canvas& c = st.canvas();
    const TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    const auto& sums = LineStiffnessSums(p, s, DirX);
    SetPen(c, clBlack, 1);
    SetBrush(c, clWhite, BrushStyle::Solid);
    DrawXTableRules(st);
    // Lx, Ȳ, Lx·Ȳ²
    SetFont(c, 8);
    PageText(st, 2680, 992, "Lx");
    PageText(st, 2870, 992, "Y");
    PageText(st, 3070, 992, "LxY");
    Bar(st, 2870, 2900, 987);
    Bar(st, 3120, 3150, 984);
    SetFont(c, 7);
    PageText(st, 3140, 964, "2");

    for (int i = 1; i < kXLines; ++i)
        if (sums[static_cast<size_t>(i)] != 0) PageText(st, XColumn(i, 2604), XRowY(i), F0(sums[static_cast<size_t>(i)]));
    if (sums[kXLines] != 0) PageText(st, 2710, 4680, F0(sums[kXLines]));
    if (sums[kXTotal] != 0) PageText(st, 2604, 4716, F0(sums[kXTotal]));

    for (int i = 1; i < kXLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (sums[I] == 0) continue;
        PageText(st, XColumn(i, 2824), XRowY(i), F2(w.XLineDist[I]));
        PageText(st, XColumn(i, 3044), XRowY(i), F0(w.XLineKdd[I]));
    }
    if (sums[kXLines] != 0) {
        PageText(st, 2930, 4680, F2(w.XLineDist[kXLines]));
        PageText(st, 3150, 4680, F0(w.XLineKdd[kXLines]));
    }
    if (sums[kXTotal] != 0) PageText(st, 3044, 4716, F0(w.XLineKdd[kXTotal]));
}

void DrawTorsionYTable(SheetState& st, const Project& p, Storey s) {
    Canvas& c = st.canvas();
    const TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    const auto& sums = LineStiffnessSums(p, s, DirY);
    const bool upper = s == Storey2F;
    SetPen(c, clBlack, 1);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    DrawYTableRules(st, 280);
    // Ly, X̄, Ly·X̄²
    SetFont(c, 8);
    PageText(st, 295, upper ? 948 : 940, "Ly");
    PageText(st, 295, 675, "X");
    PageText(st, 295, 388, "LyX");
    Bar(st, 290, 320, 670);
    Bar(st, upper ? 320 : 340, 370, 380);
    SetFont(c, 7);
    PageText(st, 370, 360, "2");
    SetPen(c, clBlack, 1);

    for (int i = 1; i < kYLines; ++i)
        if (sums[static_cast<size_t>(i)] != 0) PageText(st, YColumnX(i), YLyRow(i), F0(sums[static_cast<size_t>(i)]));
    if (sums[kYLines] != 0) PageText(st, 2390, 830, F0(sums[kYLines]));
    if (sums[kYTotal] != 0) PageText(st, 2458, 866, F0(sums[kYTotal]));

    for (int i = 1; i < kYLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (sums[I] == 0) continue;
        PageText(st, YColumnX(i), YXRow(i), F2(w.YLineDist[I]));
        PageText(st, YColumnX(i), YMomentRow(i), F0(w.YLineKdd[I]));
    }
    if (sums[kYLines] != 0) {
        PageText(st, 2390, 575, F2(w.YLineDist[kYLines]));
        PageText(st, 2390, 320, F0(w.YLineKdd[kYLines]));
    }
    if (sums[kYTotal] != 0) PageText(st, 2458, 358, F0(w.YLineKdd[kYTotal]));
}

// Device places of the torsion plan's dimension lines and marks, kept
// unrounded until they are drawn. The second storey places them 3 units
// further right, and its gravity mark by the dimension lines' mapping.
struct TorsionPlaces {
    Real s = 1, left = kBlockLeft;
    Real x(Real px) const { return (px * kPlanScale + left) * s; }
    // The view y of a dimension line: one more than the views' shift lower.
    Real lineY(Real vy) const { return ((vy - (kPlanViewShift + 1)) * kPlanScale + kBlockTop) * s; }
    Real planY(Real py) const { return (py * kPlanScale + kBlockTop) * s; }
    // Labels keep the plan's x origin on both storeys.
    int labelX(Real px) const { return RoundToInt((px * kPlanScale + kBlockLeft) * s); }
    int labelY(Real vy) const { return RoundToInt((vy * kPlanScale + 226) * s); }
};

// Lines from the centre of rigidity to each wall line: the Y lines in the
// band above the building, the X lines right of it.
void DrawTorsionDimensions(SheetState& st, const Project& p, Storey s, const TorsionPlaces& at) {
    Canvas& c = st.canvas();
    const TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    const Real sc = st.units.s;
    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    const int right = ColumnsRight(st, maxX), top = ColumnsTop(st, minY);
    const Real rx = at.x(p.res(s, DirX).RigidityMark), ry = at.planY(p.res(s, DirY).RigidityMark);
    for (size_t k = 0; k < kYLines; ++k) {
        const Real ax = at.x(w.YLinePx[k]), ay = at.lineY(w.YRowPx[k]);
        if (!(ax >= 460 * sc && ay <= top && ay >= 1200 * sc && Positive(w.YLineText[k]))) continue;
        Dimension(c, sc, rx, ay, ax, ay, at.labelX(w.YMarkPx[k]), at.labelY(w.YTextPx[k]), w.YLineText[k]);
    }
    for (size_t k = 0; k < kXLines; ++k) {
        const Real bx = at.x(w.XColPx[k]), by = at.lineY(w.XLinePx[k]);
        if (!(by >= 1200 * sc && by <= 4684 * sc && bx >= right && bx <= 2407 * sc && Positive(w.XLineText[k])))
            continue;
        Dimension(c, sc, bx, ry, bx, by, at.labelX(w.XTextPx[k]), at.labelY(w.XMarkPx[k]), w.XLineText[k]);
    }
}

// A mark's circle of radius r and its cross of arms 25 units.
void MarkFigure(Canvas& c, Real s, Real x, Real y, Real r) {
    c.ellipse(RoundToInt(x - r * s), RoundToInt(y - r * s), RoundToInt(x + r * s), RoundToInt(y + r * s));
}
void MarkCross(Canvas& c, Real s, Real x, Real y) {
    c.line(RoundToInt(x - 25 * s), RoundToInt(y), RoundToInt(x + 25 * s), RoundToInt(y));
    c.line(RoundToInt(x), RoundToInt(y - 25 * s), RoundToInt(x), RoundToInt(y + 25 * s));
}

// The centre of rigidity "剛" and the centre of gravity "重", each where the
// calculation placed it (a storey without walls in a direction has none).
void DrawTorsionMarks(SheetState& st, const Project& p, Storey s, const TorsionPlaces& at) {
    Canvas& c = st.canvas();
    const Real sc = st.units.s;
    SetPen(c, clBlack, 4);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    SetFont(c, 8);
    const int32_t rigX = p.res(s, DirX).RigidityMark, rigY = p.res(s, DirY).RigidityMark;
    if (rigX != 0 || rigY != 0) {
        const Real x = at.x(rigX), y = at.planY(rigY);
        MarkFigure(c, sc, x, y, 20);
        MarkFigure(c, sc, x, y, 10);
        MarkCross(c, sc, x, y);
        c.textOut(RoundToInt(x - 20 * sc), RoundToInt(y - 60 * sc), "剛");
    }
    const int32_t grvX = p.res(s, DirX).GravityMark, grvY = p.res(s, DirY).GravityMark;
    if (grvX != 0 || grvY != 0) {
        const Real x = at.x(grvX);
        const Real y = s == Storey1F ? (grvY * kPlanScale + 226) * sc : at.lineY(grvY);
        MarkFigure(c, sc, x, y, 15);
        MarkCross(c, sc, x, y);
        c.textOut(RoundToInt(x - 20 * sc), RoundToInt(y + 30 * sc), "重");
    }
    SetPen(c, clBlack, 1);
}

}  // namespace

void DrawTorsionPlan(SheetState& st) {
    const Project& p = st.ctx.project;
    const Storey s = st.row.storey;
    DrawPlanBlock(st, p, {s, 2});
    DrawTorsionXTable(st, p, s);
    DrawTorsionYTable(st, p, s);
    const TorsionPlaces at{st.units.s, s == Storey1F ? kBlockLeft : 259.38L};
    DrawTorsionDimensions(st, p, s, at);
    DrawTorsionMarks(st, p, s, at);
}

}  // namespace rk
