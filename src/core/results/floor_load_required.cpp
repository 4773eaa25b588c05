/*
 * Builds each storey's required-area table from its rectangles and derives the floor-area load
 * values from it. CalcRequiredAreas fills the tables and AreaA1 and AreaA2. SetShapeFactorCd reads
 * the largest second-storey short side back from the table. CalcFloorLoadRequired turns the areas,
 * weight class, snow case and the Z and Cg factors into Rfl, QKfl1, QKfl2, Ws and the two required
 * strengths.
 */
#include "core/results/floor_load_required.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Factors of a building weight class: QKfl1 = a1 + b1 Rfl, QKfl2 = a2 + b2 / Rfl
// (Rfl >= 0.1), the coefficient of the second storey (and of a one-storey
// building) and that of the first storey of a two-storey building.
struct WeightClassFactors {
    Real a1, b1, a2, b2, upper, lower;
};
// Returns null for a class outside 1..3; the callers then leave the factors and strengths
// untouched.
const WeightClassFactors* FactorsOf(int32_t weightClass) {
    static const WeightClassFactors kClasses[3] = {
        {0.4L, 0.6L, 1.3L, 0.07L, 0.28L, 0.72L},     // light
        {0.4L, 0.6L, 1.3L, 0.07L, 0.40L, 0.92L},     // heavy
        {0.53L, 0.47L, 1.06L, 0.15L, 0.64L, 1.22L},  // very heavy
    };
    if (weightClass < 1 || weightClass > 3) return nullptr;
    return &kClasses[weightClass - 1];
}

using Column = ReqAreaColumn;

// Cell `col` of row `row` (1..20) of a storey's table.
std::string& Cell(Project& p, Storey storey, int row, Column col) {
    // The at calls throw std::out_of_range for an index beyond the stored table.
    return p.ReqAreaTable[storey].at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

// One storey's table from its rectangles; returns the sum of the areas.
Real BuildStoreyTable(Project& p, Storey storey) {
    const RectRegister& reg = p.plan(storey).ReqAreaRects;
    const int n = UsedCount(reg);
    const Real m = ModuleFactor(p.GridModule);
    Real sum = 0;
    Real longestShort = 0;
    for (int i = 1; i <= n; ++i) {
        const TPlanRect& r = reg[i];
        // Each side is the absolute difference of corner coordinates, taken in int64_t, converted
        // to modules and scaled by the grid module's factor.
        const Real dx = static_cast<Real>(std::llabs(static_cast<int64_t>(r.X1) - r.X2)) / kModulePx * m;
        const Real dy = static_cast<Real>(std::llabs(static_cast<int64_t>(r.Y1) - r.Y2)) / kModulePx * m;
        const auto cell = [&p, storey, i](Column col) -> std::string& { return Cell(p, storey, i, col); };
        cell(Column::Number) = "(" + IntToStr(i) + ")";
        cell(Column::ShortSide) = FormatFloat("0.00", std::min(dx, dy));
        cell(Column::LongSide) = FormatFloat("0.00", std::max(dx, dy));
        // The sides are read back from their "0.00" text, so the area and the sum use the rounded
        // values shown. Sides 3.456 and 5 give 3.46 x 5.00 = 17.30, or 6.92 for a balcony.
        const Real shortSide = StrToFloat(cell(Column::ShortSide));
        const Real longSide = StrToFloat(cell(Column::LongSide));
        const ReqAreaKind kind = RequiredAreaKind(storey, r.Kind);
        cell(Column::Kind) = kind.text;
        cell(Column::Area) = FormatFloat("0.00", longSide * shortSide * kind.factor);
        sum += StrToFloat(cell(Column::Area));
        if (i == 1 || shortSide > longestShort) longestShort = shortSide;
    }
    p.ReqAreaTableRows[storey] = n;
    if (n > 0) {
        Cell(p, storey, n, Column::AreaSum) = FormatGeneral(sum);
        if (storey == Storey2F) Cell(p, storey, n, Column::LongestShortSide) = FormatGeneral(longestShort);
    }
    return sum;
}

}  // namespace

ReqAreaKind RequiredAreaKind(Storey storey, int32_t kind) {
    if (storey == Storey2F) return {"2階屋根", 1.0L};
    if (kind == 2) return {"バルコ", 0.4L};
    return {"2階床・下屋", 1.0L};
}

const std::string& ReqAreaCell(const Project& p, Storey storey, int row, int col) {
    static const std::string zero = "0";
    // Out-of-range rows and columns return a shared "0" instead of indexing the table.
    if (row < 1 || row > 20 || col < 1 || col > 7) return zero;
    return p.ReqAreaTable[storey][static_cast<size_t>(row)][static_cast<size_t>(col)];
}

const std::string& ReqAreaCell(const Project& p, Storey storey, int row, ReqAreaColumn col) {
    return ReqAreaCell(p, storey, row, static_cast<int>(col));
}

Real ReqAreaSum(const Project& p, Storey storey) {
    const int n = p.ReqAreaTableRows[storey];
    return n > 0 ? StrToFloat(ReqAreaCell(p, storey, n, ReqAreaColumn::AreaSum)) : 0;
}

void CalcRequiredAreas(Project& p) {
    // The second storey is built before the first.
    if (p.StoreyCount == 2) p.AreaA2 = BuildStoreyTable(p, Storey2F);
    // A one-storey run lays its rows from the grid's first row on, whatever
    // an earlier two-storey run left.
    if (p.StoreyCount == 1) p.ReqAreaTableRows[Storey2F] = 0;
    if (p.StoreyCount == 1 || p.StoreyCount == 2) p.AreaA1 = BuildStoreyTable(p, Storey1F);
}

Real ShapeFactorOf(Real shortSide) {
    if (shortSide < 4.0L) return 1.3L;
    if (shortSide < 6.0L) return 1.15L;
    return 1.0L;
}

void SetShapeFactorCd(Project& p) {
    if (p.StoreyCount != 2) return;
    const int last = p.ReqAreaTableRows[Storey2F];
    // With no second-storey rows, last is 0 and ReqAreaCell gives "0", so Cd becomes 1.3.
    p.ShapeFactorCd = ShapeFactorOf(StrToFloat(ReqAreaCell(p, Storey2F, last, ReqAreaColumn::LongestShortSide)));
}

// Matches the exact text against the snow-depth table; ws is written only on a match.
bool SnowLoadOfText(const std::string& text, Real& ws) {
    for (const SnowDepthEntry& e : SnowDepthTable()) {
        if (text == e.text) {
            ws = e.load;
            return true;
        }
    }
    return false;
}

void CalcFloorLoadRequired(Project& p, const GeneralItemsForm& f) {
    // With A1 of zero or less, Rfl keeps its earlier value before rounding.
    if (p.AreaA1 > 0) p.Rfl = p.AreaA2 / p.AreaA1;
    p.Rfl = RoundByPattern("0.00", p.Rfl);

    const WeightClassFactors* k = FactorsOf(p.BuildingWeightClass);
    if (p.StoreyCount == 1) {
        // A one-storey building takes Rfl and QKfl1 as 1 and leaves QKfl2 as it was.
        p.Rfl = 1.0L;
        p.QKfl1 = 1.0L;
    } else if (p.StoreyCount == 2 && k) {
        // Rfl below 0.1, zero included, takes QKfl2 = 2.0 instead of the division. Example, light
        // class with Rfl 0.5: QKfl1 = 0.4 + 0.6 x 0.5 = 0.70 and QKfl2 = 1.3 + 0.07 / 0.5 = 1.44.
        p.QKfl2 = p.Rfl < 0.1L ? 2.0L : k->a2 + k->b2 / p.Rfl;
        p.QKfl1 = k->a1 + k->b1 * p.Rfl;
    }
    p.QKfl1 = RoundByPattern("0.00", p.QKfl1);
    p.QKfl2 = RoundByPattern("0.00", p.QKfl2);

    if (p.SnowCase == 0) {
        p.SnowLoadWs = 0;
    } else if (p.SnowCase == 1 && f.anyMark(FormCombo::SnowDepth)) {
        Real ws = 0;
        if (SnowLoadOfText(f.combo(FormCombo::SnowDepth).text, ws)) p.SnowLoadWs = ws;
    }

    const Real a1 = p.AreaA1, a2 = p.AreaA2, ws = p.SnowLoadWs, z = p.ZoneFactorZ, cg = p.GroundFactorCg;
    if (k && p.StoreyCount == 2) {
        // The second storey uses the upper coefficient with QKfl2. The first storey uses the lower
        // coefficient with QKfl1 and Cd. Each adds the snow weight on its area and is then
        // multiplied by Z and Cg.
        p.ReqStrengthFL[Storey2F] = (k->upper * a2 * p.QKfl2 + a2 * ws) * z * cg;
        p.ReqStrengthFL[Storey1F] = ((k->lower * a1 * p.QKfl1 + a1 * ws) * p.ShapeFactorCd) * z * cg;
    } else if (k && p.StoreyCount == 1) {
        p.ReqStrengthFL[Storey2F] = 0;
        // With one storey, the upper coefficient applies to A1, with no QKfl and no Cd.
        p.ReqStrengthFL[Storey1F] = (k->upper * a1 + a1 * ws) * z * cg;
    }
    p.ReqStrengthFL[Storey2F] = RoundByPattern("0.00", p.ReqStrengthFL[Storey2F]);
    p.ReqStrengthFL[Storey1F] = RoundByPattern("0.00", p.ReqStrengthFL[Storey1F]);
}

}  // namespace rk
