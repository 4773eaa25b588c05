/*
 * Computes each storey's centre of gravity from its weighted gravity rectangles, compares it with
 * the stored centre of rigidity, and shows the results in a gravity table. CalcGravityEccentricity
 * fills GravitySums and the per-direction results of one storey. For the first storey it adds the
 * second storey's totals, so in a two-storey building the second storey has to be computed first
 * in the run. PlaceGravityMark turns Xg and Yg back into view pixels for the plan mark, and
 * FillGravityTable only formats what those two stored.
 */
#include "core/results/gravity.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/model/slots.h"
#include "core/results/line_sums.h"
#include "core/results/rigidity.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// The slots of each direction's line strength and stiffness arrays that hold the storey's totals,
// which decide below whether a direction counts.
constexpr int kXTotal = LineTotalSlot(DirX), kYTotal = LineTotalSlot(DirY);
// Ties the register's capacity to kGravityRects, so every register number up to the capacity is
// used as an index into the gravity arrays.
static_assert(RectRegister::capacity == kGravityRects);

// The weight coefficient of a rectangle kind, with its caption and its coefficient as the table
// shows it.
struct KindRow {
    Real coefficient;
    const char* text;
    const char* coefficientText;
};
constexpr KindRow kKinds[8] = {{0.0L, "", "0.0"},          {3.5L, "2F床", "3.5"},     {1.4L, "バルコニ", "1.4"},
                               {1.0L, "吹抜", "1.0"},      {1.8L, "軽い屋根", "1.8"}, {2.2L, "重い屋根", "2.2"},
                               {4.0L, "非重屋根", "4.0"}, {2.0L, "小屋収納", "2.0"}};

// Any kind outside 1..7, including 0 and negatives, maps to entry 0, which has coefficient 0, an
// empty caption and the text "0.0".
const KindRow& KindOf(int32_t kind) { return kKinds[kind >= 1 && kind <= 7 ? kind : 0]; }

// Captions of the 25 table rows, one per row in GravityGrid order. The second-storey table renames
// rows 15 and 16.
const char* const kLabels[] = {"No",
                               "屋根・床",
                               "重み係",
                               "矩形面積",
                               "図心(X)",
                               "面*係*(X)",
                               "図心(Y)",
                               "面*係*(Y)",
                               "",
                               "面*係計",
                               "面係(X)計",
                               "面係(Y)計",
                               "1,2階面積×係計",
                               "1,2階面×係×(X)",
                               "1,2階面×係×(Y)",
                               "1階重心(Xg)",
                               "1階重心(Yg)",
                               "剛心(Xs)",
                               "剛心(Ys)",
                               "偏心距離(ex)",
                               "偏心距離(ey)",
                               "弾力半径(rex)",
                               "弾力半径(rey)",
                               "Rex = ey / rex",
                               "Rey = ex / rey"};
static_assert(std::size(kLabels) == GravityGrid::kRows);

}  // namespace

long double GravityCoefficient(int32_t kind) { return KindOf(kind).coefficient; }

void CalcGravityEccentricity(Project& p, Storey s) {
    GravitySums& g = p.Gravity[static_cast<size_t>(s)];
    const Real m = ModuleFactor(p.GridModule);
    const Real m2 = ModuleFactorSquared(p.GridModule);
    const PlanExtents& e = p.Extents;
    // Everything the storey computed before is reset here, so a storey with fewer rectangles than
    // in a previous run keeps no old value.
    g.Area = {};
    g.MomentX = {};
    g.MomentY = {};
    g.StoreyTotal = {};
    g.BuildingTotal = {};
    for (auto& t : g.CentroidXText.v) t.clear();
    for (auto& t : g.CentroidYText.v) t.clear();

    const RectRegister& rects = p.plan(s).GravityRects;
    const int n = UsedCount(rects);
    g.RectCount = n;
    g.Rects = {};

    // Areas and centroids of the rectangles.
    for (int i = 1; i <= n; ++i) {
        const TPlanRect& r = rects[i];
        g.Rects[i] = TGravityRect{r.X1, r.Y1, r.X2, r.Y2, r.Kind};
        // In 64 bits and long double: no sum or product of coordinates overflows.
        const int64_t y1v = int64_t{r.Y1} + kPlanViewShift, y2v = int64_t{r.Y2} + kPlanViewShift;
        // The half width and half height are rounded to whole pixels before they place the
        // centroid. For example, a rectangle 90 px wide puts its centroid 45 px right of X1.
        const int64_t hw = RoundToInt((static_cast<Real>(r.X2) - r.X1) / 2);
        const int64_t hh = RoundToInt(static_cast<Real>(y1v - y2v) / 2);
        // Only rectangles with X1 > 0 and a shifted Y1 above 0 get an area. The others keep an
        // area of 0 and so weigh nothing, although their centroids are still written. Dividing by
        // kModuleAreaPx and multiplying by m2 turns square pixels into m².
        if (r.X1 > 0 && y1v > 0)
            g.Area[i] = RoundByPattern("0.00", (static_cast<Real>(r.X2) - r.X1) * static_cast<Real>(y1v - y2v) * m2 / kModuleAreaPx);
        // The centroid is in metres measured from ViewRefLeft. It is stored as "0.00" text, and
        // the moments below parse it back.
        g.CentroidXText[i] = FormatFloat("0.00", static_cast<Real>(int64_t{r.X1} - e.ViewRefLeft + hw) * m / kModulePx);
        // Y is measured upward from ViewRefBottom, because view y grows downward: the distance up
        // to the rectangle's lower edge y1v plus half its height.
        g.CentroidYText[i] = FormatFloat("0.00", static_cast<Real>(int64_t{e.ViewRefBottom} - y1v + hh) * m / kModulePx);
    }

    StoreyDirResults& rx = p.res(s, DirX);
    StoreyDirResults& ry = p.res(s, DirY);
    // Rigidity is not reset. The eccentric distances below read it as it is already stored, so the
    // rigidity must be computed before this call for ex and ey to be current.
    rx.Gravity = ry.Gravity = rx.EccDist = ry.EccDist = 0;
    rx.ElasticRadius = ry.ElasticRadius = rx.EccRatio = ry.EccRatio = 0;

    // Weights and moments from the rounded areas and centroids.
    GravityTotal& own = g.StoreyTotal;
    for (int i = 1; i <= n; ++i) {
        // Rectangles with X1 < 0 are skipped, so their moments stay 0 from the reset.
        if (rects[i].X1 < 0) continue;
        const Real w = GravityCoefficient(rects[i].Kind);
        // The moment multiplies the centroid as shown (parsed from its "0.00" text) by the rounded
        // area and the kind's coefficient.
        if (!g.CentroidXText[i].empty()) g.MomentX[i] = StrToFloat(g.CentroidXText[i]) * g.Area[i] * w;
        if (!g.CentroidYText[i].empty()) g.MomentY[i] = StrToFloat(g.CentroidYText[i]) * g.Area[i] * w;
        // The storey weight stays unrounded here; only the first-storey branch rounds it.
        own.Weight += g.Area[i] * w;
    }
    Real sumX = 0, sumY = 0;
    for (int i = 1; i <= n; ++i) {
        sumX += g.MomentX[i];
        sumY += g.MomentY[i];
    }
    own.MomentX = RoundByPattern("0.00", sumX);
    own.MomentY = RoundByPattern("0.00", sumY);

    Real xg = 0, yg = 0;
    if (s == Storey1F) {
        // The second storey's sums of this run, in a two-storey building only.
        const GravityTotal& up = p.Gravity[Storey2F].StoreyTotal;
        const bool two = p.StoreyCount == 2;
        GravityTotal& all = g.BuildingTotal;
        own.Weight = RoundByPattern("0.00", own.Weight);
        // For example, a first-storey weight of 30.00 plus a second-storey weight of 20.00 gives
        // 50.00. With moments of 120.00 + 80.00 = 200.00, Xg = 200.00 / 50.00 = 4.00.
        all.Weight = RoundByPattern("0.00", own.Weight + (two ? up.Weight : 0));
        all.MomentX = RoundByPattern("0.00", own.MomentX + (two ? up.MomentX : 0));
        all.MomentY = RoundByPattern("0.00", own.MomentY + (two ? up.MomentY : 0));
        // A building weight of 0 leaves Xg and Yg at 0 instead of dividing by zero.
        if (all.Weight != 0) {
            xg = RoundByPattern("0.00", all.MomentX / all.Weight);
            yg = RoundByPattern("0.00", all.MomentY / all.Weight);
        }
    } else if (p.StoreyCount == 2 && own.Weight > 0) {
        // The second storey gets a centre only in a two-storey building with a positive weight;
        // otherwise Xg and Yg stay 0.
        xg = RoundByPattern("0.00", own.MomentX / own.Weight);
        yg = RoundByPattern("0.00", own.MomentY / own.Weight);
    }
    rx.Gravity = xg;
    ry.Gravity = yg;
    // ex = |Xs - Xg| and ey = |Ys - Yg|; for example, Xs 4.50 and Xg 4.00 give 0.50.
    rx.EccDist = RoundByPattern("0.00", std::fabs(rx.Rigidity - xg));
    ry.EccDist = RoundByPattern("0.00", std::fabs(ry.Rigidity - yg));

    // Elastic radii: only a direction with strength and stiffness has one.
    const Real kr = TorsionalStiffness(p, s);
    const auto& strength = p.LineStrength[static_cast<size_t>(s)];
    const auto& stiffness = p.LineStiffness[static_cast<size_t>(s)];
    const Real kx = stiffness[DirX][kXTotal], ky = stiffness[DirY][kYTotal];
    // rex = sqrt(kr / kx), computed only when kr >= 0 so that sqrt is never given a negative. For
    // example, kr 400 and kx 25 give 4.00.
    if (strength[DirX][kXTotal] > 0 && kx > 0 && kr >= 0) rx.ElasticRadius = RoundByPattern("0.00", std::sqrt(kr / kx));
    if (strength[DirY][kYTotal] > 0 && ky > 0 && kr >= 0) ry.ElasticRadius = RoundByPattern("0.00", std::sqrt(kr / ky));
    // The directions cross, as the row captions say: Rex divides ey by rex and Rey divides ex by
    // rey. For example, 0.60 / 4.00 = 0.15. A radius of 0 leaves the ratio at 0.
    if (rx.ElasticRadius > 0) rx.EccRatio = RoundByPattern("0.00", ry.EccDist / rx.ElasticRadius);
    if (ry.ElasticRadius > 0) ry.EccRatio = RoundByPattern("0.00", rx.EccDist / ry.ElasticRadius);
}

void PlaceGravityMark(Project& p, Storey s) {
    StoreyDirResults& rx = p.res(s, DirX);
    StoreyDirResults& ry = p.res(s, DirY);
    rx.GravityMark = ry.GravityMark = 0;
    const auto& strength = p.LineStrength[static_cast<size_t>(s)];
    if (!(strength[DirY][kYTotal] > 0 && strength[DirX][kXTotal] > 0)) return;
    const Real m = ModuleFactor(p.GridModule);
    // This inverts the centroid conversion: metres times kModulePx / m give pixels again, added to
    // ViewRefLeft for X and subtracted from ViewRefBottom for Y, because view y grows downward.
    rx.GravityMark = RoundToInt(p.Extents.ViewRefLeft + rx.Gravity * kModulePx / m);
    ry.GravityMark = RoundToInt(p.Extents.ViewRefBottom - ry.Gravity * kModulePx / m);
}

void FillGravityTable(const Project& p, Storey s, TextGrid& grid) {
    using G = GravityGrid;
    const GravitySums& g = p.Gravity[static_cast<size_t>(s)];
    const bool upper = s == Storey2F;
    // The stored count is clamped to the capacity before it sizes the grid and indexes the arrays.
    const int n = std::clamp<int>(g.RectCount, 0, RectRegister::capacity);
    // One caption column, one column per rectangle and one empty column after them; the caption
    // column is fixed.
    grid.resize(n + 2, G::kRows);
    grid.setFixed(1, 0);
    // Only the rectangle rows and the spacer are emptied in the data columns. Value column 1 also
    // belongs to rectangle 1, but its rows from kFirstSumRow on never overlap the rectangle rows,
    // and they are rewritten below.
    for (int c = 1; c <= n + 1; ++c)
        for (int r = G::kFirstRectRow; r <= G::kSpacerRow; ++r) grid.setCell(c, r, "");
    // The second-storey table shows no building totals, so their values and captions are emptied.
    if (upper)
        for (int r = G::kFirstBuildingRow; r <= G::kLastBuildingRow; ++r) grid.setCell(G::kValueCol, r, "");
    for (int r = 0; r < G::kRows; ++r) grid.setCell(G::kCaptionCol, r, kLabels[r]);
    if (upper) {
        for (int r = G::kFirstBuildingRow; r <= G::kLastBuildingRow; ++r) grid.setCell(G::kCaptionCol, r, "");
        // The first two result rows hold the second storey's own centre, so their captions change
        // to match.
        grid.setCell(G::kCaptionCol, G::kFirstResultRow, "2階重心(Xg)");
        grid.setCell(G::kCaptionCol, G::kFirstResultRow + 1, "2階重心(Yg)");
    }

    // Column i, rows kFirstRectRow..kLastRectRow: rectangle i's name, kind,
    // weight coefficient and area, its centroid X and moment X, its centroid
    // Y and moment Y; a centroid or moment of 0.00 stays empty.
    auto unlessZero = [](const std::string& t) { return t == "0.00" ? std::string() : t; };
    for (int i = 1; i <= n; ++i) {
        // A skipped rectangle leaves its column empty, just as the calculation gave it no weight.
        if (g.Rects[i].X1 < 0) continue;
        const KindRow& k = KindOf(g.Rects[i].Kind);
        // Unlike centroids and moments, the area is shown even when it is 0.00. Rectangle 3 of the
        // second storey is named "A2-3".
        const std::string cells[] = {(upper ? "A2-" : "A1-") + IntToStr(i),
                                     k.text,
                                     k.coefficientText,
                                     FormatFloat("0.00", g.Area[i]),
                                     unlessZero(g.CentroidXText[i]),
                                     unlessZero(FormatFloat("0.00", g.MomentX[i])),
                                     unlessZero(g.CentroidYText[i]),
                                     unlessZero(FormatFloat("0.00", g.MomentY[i]))};
        static_assert(std::size(cells) == G::kLastRectRow - G::kFirstRectRow + 1);
        for (size_t r = 0; r < std::size(cells); ++r) grid.setCell(i, G::kFirstRectRow + static_cast<int>(r), cells[r]);
    }

    // Column kValueCol from kFirstSumRow on: the storey's sums, the building's
    // (the first storey's table only) and the results.
    const StoreyDirResults& rx = p.res(s, DirX);
    const StoreyDirResults& ry = p.res(s, DirY);
    auto put = [&grid](int row, Real v) { grid.setCell(G::kValueCol, row, FormatFloat("0.00", v)); };
    const GravityTotal& own = g.StoreyTotal;
    const GravityTotal& all = g.BuildingTotal;
    const Real sums[] = {own.Weight, own.MomentX, own.MomentY};
    const Real building[] = {all.Weight, all.MomentX, all.MomentY};
    const Real results[] = {rx.Gravity,       ry.Gravity,       rx.Rigidity, ry.Rigidity, rx.EccDist,
                            ry.EccDist,       rx.ElasticRadius, ry.ElasticRadius, rx.EccRatio, ry.EccRatio};
    // These asserts tie each array's length to its row range in GravityGrid, so a changed layout
    // fails to compile instead of shifting rows.
    static_assert(std::size(sums) == G::kLastSumRow - G::kFirstSumRow + 1);
    static_assert(std::size(building) == G::kLastBuildingRow - G::kFirstBuildingRow + 1);
    static_assert(std::size(results) == G::kLastRow - G::kFirstResultRow + 1);
    for (size_t k = 0; k < std::size(sums); ++k) put(G::kFirstSumRow + static_cast<int>(k), sums[k]);
    // The building's totals are written in the first-storey table only.
    if (!upper)
        for (size_t k = 0; k < std::size(building); ++k) put(G::kFirstBuildingRow + static_cast<int>(k), building[k]);
    for (size_t k = 0; k < std::size(results); ++k) put(G::kFirstResultRow + static_cast<int>(k), results[k]);
}

// The mark is placed first; the mark and the table both read only stored results.
void FillGravityTable1F(Project& p) {
    PlaceGravityMark(p, Storey1F);
    FillGravityTable(p, Storey1F, p.Grids.Fes.StringGrid13);
}

void FillGravityTable2F(Project& p) {
    PlaceGravityMark(p, Storey2F);
    FillGravityTable(p, Storey2F, p.Grids.Fes.StringGrid23);
}

}  // namespace rk
