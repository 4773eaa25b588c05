/*
 * Draws what the eccentricity views show over their fixed frames: walls and openings from the
 * storey's plan registers, placed through a WallLayerStyle, then tables, dimension lines, marks
 * and gravity rectangles read from the worksheets, line sums and results the last calculation
 * stored. Every plan coordinate passes through DevicePos, directly or via Kept and ViewY, before
 * pixel offsets are added; ViewY also adds the view's downward shift. Pen, brush and font are
 * canvas state handed from one call to the next. Most calls set what they need, but some keep the
 * brush or pen style they find, so DrawRigidityView, DrawTorsionView and DrawGravityView fix the
 * order.
 */
#include "core/draw/eccentricity_views.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/results/line_sums.h"
#include "core/results/rigidity.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Per-line entries run 1..lastSlot and the sum over all lines sits apart in totalSlot, so the
// table loops visit the lines and the totals are read separately after them.
constexpr int kXLines = kLineSlotsX.lastSlot, kXTotal = kLineSlotsX.totalSlot;
constexpr int kYLines = kLineSlotsY.lastSlot, kYTotal = kLineSlotsY.totalSlot;

// Where X line i (1..205) lies on the views.
int XLineViewY(int i) { return kLineSlotsX.position(i) + kPlanViewShift; }

// The staggered row (0..5) of Y line i in the tables above the plan.
int YRow(int i) { return i == kYLines ? 0 : (6 - i % 6) % 6; }

// A circle of radius r centred on (x, y), outlined with the current pen and filled with the
// current brush; radius 3 gives a 6 px box.
void Dot(Canvas& c, int x, int y, int r) { c.ellipse(x - r, y - r, x + r, y + r); }

// A mapped point as kept device positions (see DevicePos): the offsets added
// to it cannot overflow, whatever the map gave.
Point Kept(Point p) { return {DevicePos(p.x), DevicePos(p.y)}; }

// A plan y on the views, 306 px lower, kept.
int ViewY(int32_t y) { return DevicePos(int64_t{y} + kPlanViewShift); }

// A black dimension line with a dot at each end, then its label on silver.
void Dimension(Canvas& c, int x1, int y1, int x2, int y2, int tx, int ty, const std::string& text) {
    // The brush is black first so the end dots are filled; it turns silver only for the label,
    // which then sits on the view's background colour.
    SetPen(c, clBlack, 1);
    SetBrush(c, clBlack);
    c.line(x1, y1, x2, y2);
    Dot(c, x1, y1, 3);
    Dot(c, x2, y2, 3);
    SetFont(c, 9, clBlack);
    SetBrush(c, clSilver);
    c.textOut(tx, ty, text);
}

// F0 rounds to a whole number and F2 keeps two decimals; the tables use F0 for sums and moments
// and F2 for distances.
std::string F0(Real v) { return FormatFloat("0", v); }
std::string F2(Real v) { return FormatFloat("0.00", v); }

// Text that does not parse as a number counts as 0, so the "> 0" tests in the torsion tables skip
// its dimension line.
Real Number(const std::string& text) {
    Real v = 0;
    return TryStrToFloat(text, v) ? v : 0;
}

}  // namespace

// X walls become horizontal bars and Y walls vertical ones; both use only the first end's cross
// coordinate. With ViewWallStyle, an X wall from x 100 to 190 gives a bar from 103 to 187, 2 px to
// either side of its line.
void DrawWalls(Canvas& c, const Project& p, Storey s, Dir d, const WallLayerStyle& st) {
    const LineRegister100& walls = p.plan(s).Walls[static_cast<size_t>(d)];
    for (int i : UsedSlots(walls)) {
        const TPlanSegment& w = walls[i];
        if (st.onGridOnly && (w.X1 < kPlanLeft || w.X2 > kPlanRight)) continue;
        // Only codes 1 and 2 are drawn; they pick entry 0 (outer wall) or entry 1 (partition) of
        // the style arrays.
        if (w.Code1 != 1 && w.Code1 != 2) continue;
        const size_t k = static_cast<size_t>(w.Code1 - 1);
        // With wallPenKeepsStyle the bar takes whatever pen style the previous drawing left, so
        // its look then depends on call order.
        const PenStyle style = st.wallPenKeepsStyle ? c.pen.style : PenStyle::Solid;
        SetPen(c, st.wallPen[k], st.wallPenWidth, style);
        SetBrush(c, st.wallFill[k]);
        const Point a = Kept(st.map(w.X1, w.Y1)), b = Kept(st.map(w.X2, w.Y2));
        if (d == DirX)
            c.rectangle(a.x + st.inset, a.y + st.halfWidth, b.x - st.inset, a.y - st.halfWidth);
        else
            c.rectangle(a.x + st.halfWidth, a.y - st.inset, a.x - st.halfWidth, b.y + st.inset);
    }
}

void DrawOpenings(Canvas& c, const Project& p, Storey s, Dir d, const WallLayerStyle& st) {
    const LineRegister100& openings = p.plan(s).Openings[static_cast<size_t>(d)];
    for (int i : UsedSlots(openings)) {
        const TPlanSegment& o = openings[i];
        if (st.onGridOnly && (o.X1 < kPlanLeft || o.X2 > kPlanRight)) continue;
        if (o.Code1 < 1 || o.Code1 > 4) continue;  // full openings are not drawn
        // Code1 indexes the five-entry arrays directly, and entry 0 stays unused.
        const size_t type = static_cast<size_t>(o.Code1);
        SetPen(c, st.openingPen[type], st.openingPenWidth[type]);
        // A window type has one tick across the line at its middle, a door
        // type two. The middle is taken in plan pixels and then placed.
        const bool window = o.Code1 == 1 || o.Code1 == 3;
        const std::array<int, 2>& door = d == DirX ? st.doorTicksX : st.doorTicksY;
        // A window keeps one tick at offset 0. A door ticks at both door offsets, which with the
        // view style are 2 px before and 3 px after the middle.
        const int ticks[2] = {window ? 0 : door[0], door[1]};
        const int tickCount = window ? 1 : 2;
        const Point a = Kept(st.map(o.X1, o.Y1)), b = Kept(st.map(o.X2, o.Y2));
        if (d == DirX) {
            // The middle is worked out in Real so the difference of two int32 coordinates cannot
            // overflow. An opening from 100 to 190 has its middle at 145, which is then mapped to
            // get the tick position.
            const int32_t mid = RoundToInt(std::min(o.X1, o.X2) + std::abs(static_cast<Real>(o.X2) - o.X1) / 2);
            const int m = Kept(st.map(mid, o.Y1)).x;
            c.line(a.x + st.inset, a.y, b.x - st.inset, a.y);
            for (int k = 0; k < tickCount; ++k)
                c.line(m + ticks[k], a.y + st.tickArm, m + ticks[k], a.y - st.tickArm);
        } else {
            // Y openings work the same way, with their ticks crossing horizontally at the mapped
            // middle y.
            const int32_t mid = RoundToInt(std::min(o.Y1, o.Y2) + std::abs(static_cast<Real>(o.Y1) - o.Y2) / 2);
            const int m = Kept(st.map(o.X1, mid)).y;
            c.line(a.x, a.y - st.inset, a.x, b.y + st.inset);
            for (int k = 0; k < tickCount; ++k)
                c.line(a.x - st.tickArm, m + ticks[k], a.x + st.tickArm, m + ticks[k]);
        }
    }
}

// A static local builds this once, on the first call, and every view paint shares it. The map
// keeps x as a device position and shifts y through ViewY.
const WallLayerStyle& ViewWallStyle() {
    static const WallLayerStyle style = [] {
        WallLayerStyle v;
        v.map = [](int32_t x, int32_t y) { return Point{DevicePos(x), ViewY(y)}; };
        v.inset = 3;
        v.halfWidth = 2;
        v.tickArm = 4;
        v.doorTicksX = v.doorTicksY = {-2, 3};
        v.onGridOnly = true;
        v.wallPen = v.wallFill = {clTeal, clPurple};
        v.wallPenWidth = 1;
        v.openingPen = {clBlack, clTeal, clTeal, clPurple, clPurple};
        v.openingPenWidth = {0, 2, 2, 2, 2};
        return v;
    }();
    return style;
}

// Walls are drawn before openings, so the opening lines and ticks lie over the bars.
void DrawWallsOpenings(Canvas& c, const Project& p, Storey s, Dir d) {
    DrawWalls(c, p, s, d, ViewWallStyle());
    DrawOpenings(c, p, s, d, ViewWallStyle());
}

int YTableRow(int i) { return YRow(i); }

// In the right table, each X line whose stiffness sum is above 0 gets its Y distance and moment.
// In the top table, each such Y line gets its X distance and moment in its staggered row. The
// dimension lines follow, then the stiffness sums over them.
void DrawRigidityTables(Canvas& c, const Project& p, Storey s) {
    const TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    const auto& xs = LineStiffnessSums(p, s, DirX);
    const auto& ys = LineStiffnessSums(p, s, DirY);
    const PlanExtents& e = p.Extents;
    const bool upper = s == Storey2F;

    // The upper storey's figures sit on silver. The lower storey's keep the brush colour but draw
    // no background.
    if (upper)
        SetBrush(c, clSilver);
    else
        SetBrush(c, c.brush.color, BrushStyle::Clear);
    c.font.size = 9;

    for (int i = 1; i <= kXLines; ++i) {
        if (!(xs[static_cast<size_t>(i)] > 0)) continue;
        const int y = XLineViewY(i);
        const bool odd = i % 2 == 1;
        c.textOut(odd ? 904 : 872, y, F2(w.XLineY[static_cast<size_t>(i)]));
        c.textOut(odd ? 982 : 950, y, F0(w.XLineMoment[static_cast<size_t>(i)]));
    }
    if (xs[kXTotal] > 0) c.textOut(982, 1584, F0(w.XLineMoment[kXTotal]));
    for (int i = 1; i <= kYLines; ++i) {
        if (!(ys[static_cast<size_t>(i)] > 0)) continue;
        const int x = kLineSlotsY.position(i), k = YRow(i);
        c.textOut(x, 129 + 11 * k, F2(w.YLineX[static_cast<size_t>(i)]));
        c.textOut(x, 45 + 11 * k, F0(w.YLineMoment[static_cast<size_t>(i)]));
    }
    // The total's y depends on the storey: 45 on the upper storey, 56 on the lower.
    if (ys[kYTotal] > 0) c.textOut(822, upper ? 45 : 56, F0(w.YLineMoment[kYTotal]));

    for (int k = 1; k <= kYLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const int row = w.YDimRowPx[K], x = w.YLinePx[K];
        // A Y dimension runs horizontally from the left reference to the line's x. It is drawn
        // only when its row lies below the table band (from 342 on the upper storey, past 294 on
        // the lower), its row is above the bottom reference, its line is on the grid and its
        // stored distance is above 0.
        const bool below = upper ? row >= 342 : row > 294;
        if (below && row < e.ViewRefBottom && x >= kPlanLeft && x <= kPlanRight && w.YDimDist[K] > 0)
            Dimension(c, e.ViewRefLeft, row, x, row, w.YDimLabelX[K], w.YDimLabelY[K], w.YLineText[K]);
    }
    for (int k = 1; k <= kXLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const int col = w.XDimColPx[K], y = w.XLinePx[K];
        // An X dimension runs vertically from the bottom reference to the line's y, in a column
        // between the plan's left edge and the right table at 792.
        const bool onPlan = upper ? y >= 342 : y > 342;
        if (col > kPlanLeft && col < 792 && onPlan && w.XDimDist[K] > 0)
            Dimension(c, col, e.ViewRefBottom, col, y, w.XDimLabelX[K], w.XDimLabelY[K], w.XLineText[K]);
    }

    // The stiffness sums come last and have no background, so their text adds no silver box over
    // the dimension lines.
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    for (int i = 1; i <= kXLines; ++i)
        if (xs[static_cast<size_t>(i)] > 0) c.textOut(i % 2 == 1 ? 824 : 796, XLineViewY(i), F0(xs[static_cast<size_t>(i)]));
    if (xs[kXTotal] > 0) c.textOut(796, 1584, F0(xs[kXTotal]));
    // Lines before the last take staggered rows; the last Y line's sum has its own place at (756,
    // 279).
    for (int i = 1; i < kYLines; ++i)
        if (ys[static_cast<size_t>(i)] > 0)
            c.textOut(kLineSlotsY.position(i), 213 + 11 * YRow(i), F0(ys[static_cast<size_t>(i)]));
    if (ys[kYLines] > 0) c.textOut(756, 279, F0(ys[kYLines]));
    if (ys[kYTotal] > 0) c.textOut(822, 213, F0(ys[kYTotal]));
}

// The run places the rigidity mark where both stiffness totals are above 0,
// and the gravity mark where both strength totals are; a placed mark never
// lies at x 0. A project reset clears the marks but not every sum, so both
// are asked.
void DrawRigidityMark(Canvas& c, const Project& p, Storey s) {
    // Both positions are kept device positions; only y gets the view shift.
    const int mx = DevicePos(p.res(s, DirX).RigidityMark), my = ViewY(p.res(s, DirY).RigidityMark);
    if (!(LineStiffnessSums(p, s, DirY)[kYTotal] > 0 && LineStiffnessSums(p, s, DirX)[kXTotal] > 0) || mx == 0) return;
    SetPen(c, clRed, 1);
    SetBrush(c, clRed);
    Dot(c, mx, my, 5);
    SetFont(c, 10, clRed);
    SetBrush(c, clSilver);
    c.textOut(mx - 5, my - 18, "剛");
    // Leaves a plain black 10 pt font, a black pen and a clear brush, so the tables that
    // DrawTorsionView draws next do not come out red.
    SetFont(c, 10, clBlack);
    c.font.style = 0;
    SetPen(c, clBlack, 1);
    SetBrush(c, c.brush.color, BrushStyle::Clear);
}

void DrawTorsionTables(Canvas& c, const Project& p, Storey s) {
    const TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    const auto& xs = LineStiffnessSums(p, s, DirX);
    const auto& ys = LineStiffnessSums(p, s, DirY);
    // Torsion distances are measured from the rigidity mark: the Y dimensions start at its x and
    // the X dimensions at its shifted y.
    const int markX = DevicePos(p.res(s, DirX).RigidityMark), markViewY = ViewY(p.res(s, DirY).RigidityMark);

    SetBrush(c, clSilver);
    c.font.size = 9;
    // For each X line the right table shows the K sum, the distance d and K·d², staggered by line
    // parity as in the rigidity tables.
    for (int i = 1; i <= kXLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (!(xs[I] > 0)) continue;
        const int y = XLineViewY(i);
        const bool odd = i % 2 == 1;
        c.textOut(odd ? 828 : 796, y, F0(xs[I]));
        c.textOut(odd ? 904 : 872, y, F2(w.XLineDist[I]));
        c.textOut(odd ? 982 : 950, y, F0(w.XLineKdd[I]));
    }
    if (xs[kXTotal] > 0) c.textOut(796, 1584, F0(xs[kXTotal]));
    // Unlike the K totals, the K·d² totals are written without a test.
    c.textOut(950, 1584, F0(w.XLineKdd[kXTotal]));
    for (int i = 1; i <= kYLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (!(ys[I] > 0)) continue;
        const int x = kLineSlotsY.position(i), r = YRow(i);
        c.textOut(x, 45 + 11 * r, F0(w.YLineKdd[I]));
        c.textOut(x, 129 + 11 * r, F2(w.YLineDist[I]));
        c.textOut(x, 213 + 11 * r, F0(ys[I]));
    }
    c.textOut(822, 56, F0(w.YLineKdd[kYTotal]));
    if (ys[kYTotal] > 0) c.textOut(822, 224, F0(ys[kYTotal]));

    // Indices 0..114 of the Y dimension arrays. A dimension needs its row on the plan (from 342),
    // its line on the grid and a label that parses above 0; the label stands 5 px above the row at
    // the stored x.
    for (int n = 0; n <= 114; ++n) {
        const size_t N = static_cast<size_t>(n);
        if (w.YRowPx[N] >= 342 && w.YLinePx[N] >= kPlanLeft && w.YLinePx[N] <= kPlanRight && Number(w.YLineText[N]) > 0)
            Dimension(c, markX, w.YRowPx[N], w.YLinePx[N], w.YRowPx[N], w.YMarkPx[N], w.YRowPx[N] - 5,
                      w.YLineText[N]);
    }
    // Vertical dimensions from the mark's y to each X line, limited to columns left of the plan's
    // right edge.
    for (int n = 0; n <= 205; ++n) {
        const size_t N = static_cast<size_t>(n);
        if (w.XLinePx[N] >= 342 && w.XColPx[N] <= kPlanRight && Number(w.XLineText[N]) > 0)
            Dimension(c, w.XColPx[N], markViewY, w.XColPx[N], w.XLinePx[N], w.XTextPx[N], w.XMarkPx[N],
                      w.XLineText[N]);
    }
}

void DrawGravityMark(Canvas& c, const Project& p, Storey s) {
    const auto& strength = p.LineStrength[static_cast<size_t>(s)];
    // Both coordinates are kept device positions, with no ViewY shift.
    const int x = DevicePos(p.res(s, DirX).GravityMark), y = DevicePos(p.res(s, DirY).GravityMark);
    // The same rule as the rigidity mark, tested on the strength totals instead of the stiffness
    // sums.
    if (!(strength[DirY][kYTotal] > 0 && strength[DirX][kXTotal] > 0) || x == 0) return;
    SetPen(c, clBlack, 1);
    SetBrush(c, clBlack);
    Dot(c, x, y, 5);
    SetFont(c, 10, clBlack);
    SetBrush(c, clSilver);
    c.textOut(x - 5, y + 7, "重");
}

void DrawGravityRects(Canvas& c, const Project& p, Storey s) {
    const GravitySums& g = p.Gravity[static_cast<size_t>(s)];
    const PlanExtents& e = p.Extents;
    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    // The stored count is clamped to the register, so a negative count draws nothing and one above
    // capacity stops at the last slot; rectangles are kept in slots 1..n.
    const int n = std::clamp<int>(g.RectCount, 0, RectRegister::capacity);
    for (int i = 1; i <= n; ++i) {
        const TGravityRect& r = g.Rects[i];
        // Kept device positions: a rectangle far outside is not seen.
        const int x1 = DevicePos(r.X1), x2 = DevicePos(r.X2);
        const int y1v = ViewY(r.Y1), y2v = ViewY(r.Y2);
        // Half width and half height in kept pixels, worked out in Real so the difference cannot
        // overflow. The height is y1v - y2v, so it is positive only when Y1 lies lower on the view
        // than Y2.
        const int hw = RoundToInt((static_cast<Real>(x2) - x1) / 2);
        const int hh = RoundToInt((static_cast<Real>(y1v) - y2v) / 2);
        // InsideFrame keeps the 4 px frame inside the rectangle's box.
        SetPen(c, clBlue, 4, PenStyle::InsideFrame);
        SetBrush(c, clBtnFace);
        c.rectangle(x1, y1v, x2, y2v);
        // Kind 6 is crossed by both diagonals, 4 px inside the corners.
        if (r.Kind == 6) {
            c.line(x1 + 4, y1v - 4, x2 - 4, y2v + 4);
            c.line(x1 + 4, y2v + 4, x2 - 4, y1v - 4);
        }
        SetFont(c, 10, clBlack);
        // For example, the second rectangle of Storey1F, with kind 6, reads "A1-2(6)".
        c.textOut(x1 + 8, y1v - 18,
                  std::string(s == Storey1F ? "A1-" : "A2-") + IntToStr(i) + "(" + IntToStr(r.Kind) + ")");
        const std::string& tx = g.CentroidXText[i];
        const std::string& ty = g.CentroidYText[i];
        // Each rectangle gets its own row and column for its centroid dimensions, 18 px further
        // out per index. Rectangle 1's x dimension runs 36 px above ViewY(minY) and rectangle 2's
        // 54 px above. Rectangle 1's y dimension runs 36 px right of the kept maxX, with its label
        // 18 px right of it.
        const int rowY = ViewY(minY) - 18 - 18 * i;
        // Drawn only for a positive half width, so a zero-width or reversed rectangle gets no x
        // dimension; the y dimension follows the same rule with hh.
        if (hw > 0)
            Dimension(c, e.ViewRefLeft, rowY, x1 + hw, rowY, (e.ViewRefLeft + x1 + hw) / 2 - 10, rowY - 6, tx);
        const int keptMaxX = DevicePos(maxX);
        const int colX = keptMaxX + 18 + 18 * i;
        if (hh > 0)
            Dimension(c, colX, e.ViewRefBottom, colX, y1v - hh, keptMaxX + 18 * i,
                      (e.ViewRefBottom + y1v - hh) / 2 - 4, ty);
    }
}

// Walls and openings come first, with the tables drawn over them.
void DrawRigidityView(Canvas& c, const Project& p, Storey s) {
    DrawWallsOpenings(c, p, s, DirX);
    DrawWallsOpenings(c, p, s, DirY);
    DrawRigidityTables(c, p, s);
}

// The gravity mark comes last, so it lies over the tables and dimension lines.
void DrawTorsionView(Canvas& c, const Project& p, Storey s) {
    DrawWallsOpenings(c, p, s, DirX);
    DrawWallsOpenings(c, p, s, DirY);
    DrawRigidityMark(c, p, s);
    DrawTorsionTables(c, p, s);
    DrawGravityMark(c, p, s);
}

void DrawGravityView(Canvas& c, const Project& p, Storey s) { DrawGravityRects(c, p, s); }

}  // namespace rk
