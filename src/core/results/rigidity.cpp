/*
 * Turns each storey's line stiffness sums into its centre of rigidity and its torsional stiffness,
 * and places the plan's dimension lines and labels in pixels. CalcPlanExtents fills p.Extents.
 * CalcRigidityLines reads those extents with the sums, writes line distances and stiffness
 * moments, and rounds the sums in place. CalcRigidityCentre divides the moment totals by the
 * stiffness totals. CalcTorsion measures each line from that centre to get K·d², which
 * TorsionalStiffness adds up. Each step reads what the one before it stored, so this order is
 * needed.
 */
#include "core/results/rigidity.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/canvas/canvas.h"
#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/tables/module_factor.h"
#include "core/results/line_sums.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Slot indexes of the line arrays: lines occupy 1..lastSlot, and totalSlot holds their total.
constexpr int kXLines = kLineSlotsX.lastSlot, kXTotal = kLineSlotsX.totalSlot;
constexpr int kYLines = kLineSlotsY.lastSlot, kYTotal = kLineSlotsY.totalSlot;

int32_t XLineY(int i) { return kLineSlotsX.position(i); }

// A view position from a coordinate (a column extent or a wall line) and
// offsets, summed in 64 bits and kept as a device position.
int32_t ViewPx(int64_t coordinate, int64_t offset) { return DevicePos(coordinate + offset); }
int32_t YLineX(int i) { return kLineSlotsY.position(i); }

// Adjusts maxX and minY over the storey's columns (a coordinate 0 is ignored).
void OverColumns(const ColumnRegister& cols, int32_t& maxX, int32_t& minY) {
    const int n = UsedCount(cols);
    for (int i = 1; i <= n; ++i) {
        const TPlanColumn& c = cols[i];
        if (c.Y > 0 && c.Y < minY) minY = c.Y;
        if (c.X > 0 && c.X > maxX) maxX = c.X;
    }
}

// Moves the nonzero entries of a[1..last] to the front in their order.
template <class T, size_t N>
void Squeeze(std::array<T, N>& a, int last) {
    // Example with last 4: {5, 0, 7, 0} becomes {5, 7, 0, 0}; index 0 and the entries past last
    // are left as they are.
    int to = 1;
    for (int k = 1; k <= last; ++k)
        if (a[static_cast<size_t>(k)] != T{}) a[static_cast<size_t>(to++)] = a[static_cast<size_t>(k)];
    for (; to <= last; ++to) a[static_cast<size_t>(to)] = T{};
}

// Appends v at a[n] (n counted from first), within the array.
template <class T, size_t N>
void Append(std::array<T, N>& a, int& n, T v) {
    // n counts every call, even one that falls past the array, so a caller must clip n before
    // reading n entries.
    if (n >= 0 && static_cast<size_t>(n) < N) a[static_cast<size_t>(n)] = v;
    ++n;
}

}  // namespace

void ColumnExtents(const Project& p, Storey s, int32_t& maxX, int32_t& minY) {
    const PlanExtents& e = p.Extents;
    // For the first storey these are the building-wide extents, which CalcPlanExtents sets to the
    // outermost of both storeys when there are two.
    maxX = s == Storey1F ? e.ColumnsMaxX : e.ColumnsMaxX2F;
    minY = s == Storey1F ? e.ColumnsMinY : e.ColumnsMinY2F;
}

void CalcPlanExtents(Project& p) {
    PlanExtents& e = p.Extents;
    e = PlanExtents{};
    e.PlanRefLeft = kGridX0;
    e.ViewRefLeft = kGridX0;
    e.PlanRefBottom = kGridY0;
    e.ViewRefBottom = 1566;
    if (p.StoreyCount == 1) {
        e.ColumnsMinY = kPlanBottom;
        e.ColumnsMaxX = kPlanLeft;
        OverColumns(p.plan(Storey1F).Columns, e.ColumnsMaxX, e.ColumnsMinY);
    } else if (p.StoreyCount == 2) {
        e.ColumnsMinY1F = 1566;
        e.ColumnsMaxX1F = kPlanLeft;
        OverColumns(p.plan(Storey1F).Columns, e.ColumnsMaxX1F, e.ColumnsMinY1F);
        e.ColumnsMinY2F = 1566;
        e.ColumnsMaxX2F = kPlanLeft;
        OverColumns(p.plan(Storey2F).Columns, e.ColumnsMaxX2F, e.ColumnsMinY2F);
        // The building's extents are the larger maxX and the smaller minY of the two storeys.
        e.ColumnsMaxX = std::max(e.ColumnsMaxX1F, e.ColumnsMaxX2F);
        e.ColumnsMinY = std::min(e.ColumnsMinY1F, e.ColumnsMinY2F);
    }
}

void CalcRigidityLines(Project& p, Storey s) {
    TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    // Every text slot, including slot 0, starts as "0"; only a line with a positive distance gets
    // its own text below.
    w = TRigidityWorksheet{};
    for (int k = 0; k <= kYLines; ++k) w.YLineText[static_cast<size_t>(k)] = "0";
    for (int k = 0; k <= kXLines; ++k) w.XLineText[static_cast<size_t>(k)] = "0";

    const Real m = ModuleFactor(p.GridModule);
    const PlanExtents& e = p.Extents;
    // These are non-const references into the shared sums: the rounding at the end of this
    // function changes what CalcRigidityCentre and CalcTorsion read later.
    auto& xs = LineStiffnessSums(p, s, DirX);
    auto& ys = LineStiffnessSums(p, s, DirY);
    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    const bool upper = s == Storey2F;

    // Distances from Y0 and X0 and the stiffness moments of the loaded lines.
    for (int i = 1; i <= kXLines; ++i) {
        if (!(xs[static_cast<size_t>(i)] > 0)) continue;
        // Distance in metres up from the bottom reference: pixels divided by kModulePx, times the
        // module factor. With a factor of 1.0, a line two modules up is 2.00 away.
        const Real d = RoundByPattern("0.00", (e.PlanRefBottom - XLineY(i)) * m / kModulePx);
        w.XLineY[static_cast<size_t>(i)] = d;
        // Each moment is rounded to a whole number before it joins the total, so the total equals
        // the sum of the shown moments.
        w.XLineMoment[static_cast<size_t>(i)] = RoundByPattern("0", xs[static_cast<size_t>(i)] * d);
        w.XLineMoment[kXTotal] += w.XLineMoment[static_cast<size_t>(i)];
    }
    for (int i = 1; i <= kYLines; ++i) {
        if (!(ys[static_cast<size_t>(i)] > 0)) continue;
        const Real d = RoundByPattern("0.00", (YLineX(i) - e.PlanRefLeft) * m / kModulePx);
        w.YLineX[static_cast<size_t>(i)] = d;
        w.YLineMoment[static_cast<size_t>(i)] = RoundByPattern("0", ys[static_cast<size_t>(i)] * d);
        w.YLineMoment[kYTotal] += w.YLineMoment[static_cast<size_t>(i)];
    }

    // Dimension rows above the plan, one per loaded Y line, and the wall
    // lines that carry a stiffness subtotal (the line on X0 left out).
    int n = 1;
    for (int i = 1; i <= kYLines; ++i)
        if (ys[static_cast<size_t>(i)] > 0) {
            // The first row lies 36 pixels less than minY plus the view shift, and each further
            // row 18 pixels less; n starts at 1, so entry 0 stays unused.
            const int32_t row = ViewPx(minY, kPlanViewShift - 18 * n - 18);
            Append(w.YDimRowPx, n, row);
        }
    const WallTable& ty = p.wallTable(s, DirY);
    n = 1;
    for (int r = 1; r <= ty.usedRows(); ++r)
        if (ty.at(r)[WallCell::LineStiffness] != "0") Append(w.YLinePx, n, ViewPx(StrToInt(ty.at(r)[WallCell::X1]), 0));
    for (auto& x : w.YLinePx)
        if (x <= kGridX0) x = 0;
    n = 1;
    for (int i = 1; i <= kXLines; ++i)
        if (xs[static_cast<size_t>(i)] > 0) {
            const int32_t col = ViewPx(maxX, 18 * n + 18);
            Append(w.XDimColPx, n, col);
        }
    const WallTable& tx = p.wallTable(s, DirX);
    n = 1;
    for (int r = 1; r <= tx.usedRows(); ++r)
        if (tx.at(r)[WallCell::LineStiffness] != "0")
            Append(w.XLinePx, n, ViewPx(StrToInt(tx.at(r)[WallCell::Y1]), kPlanViewShift));
    // After compacting, the kth dimension row, line position and distance are read together in the
    // label loops below.
    Squeeze(w.YDimRowPx, kYLines);
    Squeeze(w.YLinePx, kYLines);
    Squeeze(w.XLinePx, kXLines);
    Squeeze(w.XDimColPx, kXLines);
    for (int i = 1; i <= kYLines; ++i) w.YDimDist[static_cast<size_t>(i)] = w.YLineX[static_cast<size_t>(i)];
    for (int i = 1; i <= kXLines; ++i) w.XDimDist[static_cast<size_t>(i)] = w.XLineY[static_cast<size_t>(i)];
    Squeeze(w.YDimDist, kYLines);
    Squeeze(w.XDimDist, kXLines);
    for (int k = 1; k <= kYLines; ++k)
        if (w.YDimDist[static_cast<size_t>(k)] > 0)
            w.YLineText[static_cast<size_t>(k)] = FormatFloat("0.00", w.YDimDist[static_cast<size_t>(k)]);
    for (int k = 1; k <= kXLines; ++k)
        if (w.XDimDist[static_cast<size_t>(k)] > 0)
            w.XLineText[static_cast<size_t>(k)] = FormatFloat("0.00", w.XDimDist[static_cast<size_t>(k)]);

    // Label places of the dimension lines that the view draws.
    for (int k = 1; k <= kYLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const int32_t row = w.YDimRowPx[K], x = w.YLinePx[K];
        // The row threshold differs by storey: 342 or more for the second storey, above 294 for
        // the first.
        const bool below = upper ? row >= 342 : row > 294;
        if (below && row < e.ViewRefBottom && x >= kPlanLeft && x <= kPlanRight && w.YDimDist[K] > 0) {
            // Label x lies halfway between the line and the left view reference, plus 2: a line at
            // 300 with a reference at 100 gives 202.
            w.YDimLabelX[K] = RoundToInt((static_cast<Real>(x) + e.ViewRefLeft) / 2 + 2);
            w.YDimLabelY[K] = row - 4;
        }
    }
    for (int k = 1; k <= kXLines; ++k) {
        const size_t K = static_cast<size_t>(k);
        const int32_t col = w.XDimColPx[K], y = w.XLinePx[K];
        const bool onPlan = upper ? y >= 342 : y > 342;
        // A label is placed only for a column strictly between kPlanLeft and 792; its y lies
        // halfway between the line and the bottom view reference, plus 2.
        if (col > kPlanLeft && col < 792 && onPlan && w.XDimDist[K] > 0) {
            w.XDimLabelY[K] = RoundToInt((static_cast<Real>(y) + e.ViewRefBottom) / 2 + 2);
            w.XDimLabelX[K] = col - (upper ? 13 : 18);
        }
    }

    // The loaded line sums as the tables show them, in whole numbers.
    for (int i = 1; i <= kXLines; ++i)
        if (xs[static_cast<size_t>(i)] > 0)
            xs[static_cast<size_t>(i)] = RoundByPattern("0", xs[static_cast<size_t>(i)]);
    if (xs[kXTotal] > 0) xs[kXTotal] = RoundByPattern("0", xs[kXTotal]);
    for (int i = 1; i <= kYLines; ++i)
        if (ys[static_cast<size_t>(i)] > 0)
            ys[static_cast<size_t>(i)] = RoundByPattern("0", ys[static_cast<size_t>(i)]);
    if (ys[kYTotal] > 0) ys[kYTotal] = RoundByPattern("0", ys[kYTotal]);
}

void CalcRigidityCentre(Project& p, Storey s) {
    StoreyDirResults& rx = p.res(s, DirX);
    StoreyDirResults& ry = p.res(s, DirY);
    rx.Rigidity = ry.Rigidity = 0;
    rx.RigidityMark = ry.RigidityMark = 0;
    const auto& xs = LineStiffnessSums(p, s, DirX);
    const auto& ys = LineStiffnessSums(p, s, DirY);
    // Both totals must be positive; otherwise the four values just zeroed remain.
    if (!(ys[kYTotal] > 0 && xs[kXTotal] > 0)) return;
    const TRigidityWorksheet& w = p.RigidityWorksheet[static_cast<size_t>(s)];
    const Real m = ModuleFactor(p.GridModule);
    // Xs is the Y lines' moment total over their stiffness total, stored in the X result: moments
    // of 300 over a stiffness of 100 give 3.00 m.
    rx.Rigidity = RoundByPattern("0.00", w.YLineMoment[kYTotal] / ys[kYTotal]);
    ry.Rigidity = RoundByPattern("0.00", w.XLineMoment[kXTotal] / xs[kXTotal]);
    // The marks invert the metre conversion; the Y mark subtracts because distances were measured
    // up from PlanRefBottom.
    rx.RigidityMark = RoundToInt(p.Extents.PlanRefLeft + rx.Rigidity * kModulePx / m);
    ry.RigidityMark = RoundToInt(p.Extents.PlanRefBottom - ry.Rigidity * kModulePx / m);
}

void CalcTorsion(Project& p, Storey s) {
    TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    w = TTorsionWorksheet{};
    const Real m = ModuleFactor(p.GridModule);
    const PlanExtents& e = p.Extents;
    const auto& xs = LineStiffnessSums(p, s, DirX);
    const auto& ys = LineStiffnessSums(p, s, DirY);
    const Real Xs = p.res(s, DirX).Rigidity, Ys = p.res(s, DirY).Rigidity;
    const int32_t markX = p.res(s, DirX).RigidityMark, markY = p.res(s, DirY).RigidityMark;
    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    const bool upper = s == Storey2F;
    // K·d² of the Y lines is rounded to whole numbers on the second storey and to two decimals on
    // the first; the X lines always use whole numbers.
    const std::string_view yPattern = upper ? "0" : "0.00";

    for (int i = 1; i <= kXLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        // The centre's pixel row is PlanRefBottom minus Ys in pixels; every X line gets its
        // absolute distance from it in metres, loaded or not.
        const Real d = RoundByPattern("0.00", std::fabs(e.PlanRefBottom - Ys * kModulePx / m - XLineY(i)) * m / kModulePx);
        w.XLineDist[I] = d;
        // A line without stiffness adds 0 to a total that is whole already.
        if (xs[I] == 0) continue;
        w.XLineKdd[I] = RoundByPattern("0", xs[I] * d * d);
        w.XLineKdd[kXTotal] = RoundByPattern("0", w.XLineKdd[kXTotal] + w.XLineKdd[I]);
    }
    for (int i = 1; i <= kYLines; ++i) {
        const size_t I = static_cast<size_t>(i);
        if (!(ys[I] > 0)) continue;
        const Real d = RoundByPattern("0.00", std::fabs(e.PlanRefLeft + Xs * kModulePx / m - YLineX(i)) * m / kModulePx);
        w.YLineDist[I] = d;
        w.YLineKdd[I] = RoundByPattern(yPattern, ys[I] * d * d);
        w.YLineKdd[kYTotal] = RoundByPattern(yPattern, w.YLineKdd[kYTotal] + w.YLineKdd[I]);
    }

    // Dimension rows and columns, and the wall lines that carry a strength
    // subtotal, each list from entry 0.
    for (int k = 0; k <= 114; ++k) w.YRowPx[static_cast<size_t>(k)] = ViewPx(minY, kPlanViewShift - 36 - 18 * k);
    const WallTable& ty = p.wallTable(s, DirY);
    int nY = 0;
    // Y lines here are those whose LineStrength text is not exactly "0", and none is dropped at
    // kGridX0.
    for (int r = 1; r <= ty.usedRows(); ++r)
        if (ty.at(r)[WallCell::LineStrength] != "0") Append(w.YLinePx, nY, ViewPx(StrToInt(ty.at(r)[WallCell::X1]), 0));
    for (int k = 0; k <= 204; ++k) w.XColPx[static_cast<size_t>(k)] = ViewPx(maxX, 36 + 18 * k);
    const WallTable& tx = p.wallTable(s, DirX);
    int nX = 0;
    for (int r = 1; r <= tx.usedRows(); ++r)
        if (tx.at(r)[WallCell::LineStrength] != "0")
            Append(w.XLinePx, nX, ViewPx(StrToInt(tx.at(r)[WallCell::Y1]), kPlanViewShift));
    // Clipping the counts keeps the distance loops inside the arrays.
    nY = std::min<int>(nY, static_cast<int>(w.YLinePx.size()));
    nX = std::min<int>(nX, static_cast<int>(w.XLinePx.size()));

    std::array<Real, 119> yDist{};
    std::array<Real, 209> xDist{};
    for (int k = 0; k < nY; ++k) {
        const size_t K = static_cast<size_t>(k);
        // Distance from the line's view pixel to the centre's; every listed line gets text,
        // including one with a 0 distance.
        yDist[K] = RoundByPattern("0.00", std::fabs(w.YLinePx[K] - Xs * kModulePx / m - e.ViewRefLeft) * m / kModulePx);
        w.YLineText[K] = FormatFloat("0.00", yDist[K]);
    }
    for (int k = 0; k < nX; ++k) {
        const size_t K = static_cast<size_t>(k);
        xDist[K] = RoundByPattern("0.00", std::fabs(e.ViewRefBottom - Ys * kModulePx / m - w.XLinePx[K]) * m / kModulePx);
        w.XLineText[K] = FormatFloat("0.00", xDist[K]);
    }

    // Label places of the dimension lines that the view draws.
    for (int k = 0; k <= 114 && k < nY; ++k) {
        const size_t K = static_cast<size_t>(k);
        if (w.YRowPx[K] >= 342 && w.YLinePx[K] >= kPlanLeft && w.YLinePx[K] <= kPlanRight && yDist[K] > 0) {
            // Label x lies halfway between the line and the centre mark, less 8: a line at 400 and
            // a mark at 300 give 342.
            w.YMarkPx[K] = RoundToInt((static_cast<Real>(w.YLinePx[K]) + markX) / 2 - 8);
            w.YTextPx[K] = w.YRowPx[K] - (upper ? 5 : 13);
        }
    }
    for (int k = 0; k <= 205 && k < nX; ++k) {
        const size_t K = static_cast<size_t>(k);
        if (w.XLinePx[K] >= 342 && w.XColPx[K] <= kPlanRight && xDist[K] > 0) {
            // markY is a plan pixel, so the shift moves it into the view the way XLinePx already
            // is.
            w.XMarkPx[K] = RoundToInt((static_cast<Real>(w.XLinePx[K]) + markY + kPlanViewShift) / 2 + 6);
            w.XTextPx[K] = w.XColPx[K] - 13;
        }
    }
}

long double TorsionalStiffness(const Project& p, Storey s) {
    const TTorsionWorksheet& w = p.TorsionWorksheet[static_cast<size_t>(s)];
    // Both totals are read as CalcTorsion left them, already rounded.
    return w.XLineKdd[kXTotal] + w.YLineKdd[kYTotal];
}

}  // namespace rk
