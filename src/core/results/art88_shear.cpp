/*
 * Computes the Article 88 weight-method results in three steps and writes each one into a project
 * table and a score-window grid. FillSelfWeightTable multiplies unit weight by area for each part
 * and sums the parts of each storey group into row StoreyWeight. CalcRt derives h, T, Tc and Rt
 * and keeps the unrounded Rt in VibrationRt. CalcArt88Qi then reads those storey weights, T from
 * Art88RtTable and VibrationRt, so it needs the first two steps to have run. Stops are reported by
 * throwing CalcStop with the messages built here.
 */
#include "core/results/art88_shear.h"

#include <cmath>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/model/numbered.h"
#include "core/tables/art88_weights.h"
#include "core/results/calc_stop.h"
#include "core/text/numtext.h"

namespace rk {

const char* const kArt88NoWeightMessage = "建物の重量ΣWiが0以下のため令88条の必要耐力を計算できません！";
const char* const kArt88NoUpperRatioMessage = "２階の重量比α2が0.00以下のため令88条の必要耐力を計算できません！";

namespace {

// The entries follow the part order, and the empty first entry comes before the first part, so
// kPartNames[part] is that part's grid text.
const Numbered<std::string, 25, Art88Part> kPartNames = {{
    "",
    "屋根2F",
    "妻壁(外壁2F)",
    "妻壁(内壁2F)",
    "外周壁(2F上)",
    "間仕切壁(2F上)",
    "積載(2F小屋裏収納)",
    "積雪(2F)",
    "外周壁(2F下)",
    "間仕切壁(2F下)",
    "外周壁(1F上)",
    "間仕切壁(1F上)",
    "妻壁(外壁1F)",
    "妻壁(内壁1F)",
    "屋根1F",
    "床",
    "積雪(1F)",
    "積載(バルコニー)",
    "積載(居住・宿泊室)",
    "積載(1F小屋裏収納)",
    "積載(事務室)",
    "積載(教室)",
    "積載(売り場)",
    "積載(集会室固定席)",
    "積載(集会室その他)",
    "積載(書庫・倉庫)",
}};

// A storey group of the self-weight table: its parts in the order shown and
// the column of row StoreyWeight that keeps its weight.
struct WeightGroup {
    std::vector<Art88Part> parts;
    Art88Part weightColumn;
};

// Both ends are included, stepping with Next; a first past last gives an empty list.
std::vector<Art88Part> Range(Art88Part first, Art88Part last) {
    std::vector<Art88Part> v;
    for (Art88Part i = first; i <= last; i = Next(i)) v.push_back(i);
    return v;
}

// Any count other than 2 gets the one-storey group, but FillSelfWeightTable only calls this with a
// count of 1 or 2.
std::vector<WeightGroup> GroupsOf(int32_t storeys) {
    if (storeys == 2)
        return {{Range(Art88Part::Roof2F, Art88Part::Snow2F), kArt88UpperWeightAt},
                {Range(Art88Part::OuterWall2FLower, Art88Part::LiveStorage), kArt88LowerWeightAt}};
    // One storey: everything the storey carries, the first storey's attic
    // storage included.
    std::vector<Art88Part> parts = Range(Art88Part::Roof2F, Art88Part::Snow1F);
    // Appended after Snow1F, so it is listed last. The balcony and room live loads between them
    // are left out.
    parts.push_back(Art88Part::AtticStorage1F);
    return {{parts, kArt88OneStoreyWeightAt}};
}

const char* const kWeightHeaders[] = {"　部位", "単位自重", "面積(㎡)", "部位自重", "　計 (Wi)"};
static_assert(std::size(kWeightHeaders) == SelfWeightGrid::kCols);
// The columns of the vibration-factor grid.
struct RtColumn {
    const char* header;
    Art88RtRow row;
};
const RtColumn kRtColumns[] = {{"　h", Art88RtRow::MeanHeight},
                               {"　T", Art88RtRow::Period},
                               {"　Tc", Art88RtRow::Tc},
                               {"　Rt", Art88RtRow::Rt}};
static_assert(std::size(kRtColumns) == RtGrid::kCols);
// Row 0 of the storey-shear grid; the two sets differ in their leading
// spaces and in the unit after ΣWi.
const char* const kShearHeaders2F[] = {"　階", "　Wi (kN)", " ΣWi",     "　αi",    "　Ai ",
                                       "　Z",   "　Rt",       " 0.2Ci",   "Cg(地盤)", " Qi (kN)"};
const char* const kShearHeaders1F[] = {"　階", "　Wi (kN)", "　ΣWi (kN)", "　αi",       "　Ai ",
                                       "　Z",   "　Rt",       "　0.2Ci",     "　Cg(地盤)", "　Qi (kN)"};
static_assert(std::size(kShearHeaders2F) == ShearGrid::kLastCol + 1 &&
              std::size(kShearHeaders1F) == ShearGrid::kLastCol + 1);
// The rows of the storey-shear table in grid columns 1..kLastCol.
const Art88Row kShearColumns[] = {Art88Row::Weight,           Art88Row::WeightCarried, Art88Row::WeightRatio,
                                  Art88Row::ShearDistribution, Art88Row::ZoneFactor,    Art88Row::Rt,
                                  Art88Row::ShearCoefficient,  Art88Row::GroundFactor,  Art88Row::RequiredShear};
static_assert(std::size(kShearColumns) == ShearGrid::kLastCol);
// The grid row of a storey.
int GridRow(Art88Storey s) {
    return s == Art88Storey::Second ? ShearGrid::kSecondStoreyRow : ShearGrid::kFirstStoreyRow;
}

// Ground class 1, 2 or 3 gives Tc 0.4, 0.6 or 0.8.
Real TcOf(int32_t soilClass) {
    switch (soilClass) {
        case 1: return 0.4L;
        case 2: return 0.6L;
        case 3: return 0.8L;
        default: return 0;  // refused by the input check; gives Rt 0
    }
}

// Rt by the three ranges of T; 0 when T is not positive.
Real RtOf(Real T, Real Tc) {
    // Worked example with Tc 0.6: T 0.9 gives d 0.5 and Rt 1 − 0.2 × 0.25 = 0.95. T 1.5 gives 1.6
    // × 0.6 / 1.5 = 0.64. At T = 2Tc both formulas give 0.8, so Rt is continuous.
    if (T <= 0) return 0;
    if (T < Tc) return 1.0L;
    if (T < 2 * Tc) {
        const Real d = T / Tc - 1;
        return 1 - 0.2L * d * d;
    }
    return 1.6L * Tc / T;
}

// Ai = 1 + (1/√α − α) × 2T / (1 + 3T), to three decimals.
Real DistributionFactor(Real alpha, Real T) {
    // alpha must be positive; CalcArt88Qi checks α2 > 0 before it calls this. Worked example: α
    // 0.25 and T 0.3 give (2 − 0.25) × 0.6 / 1.9 ≈ 0.5526, so Ai is 1.553.
    return RoundByPattern("0.000", 1 + (1 / std::sqrt(alpha) - alpha) * 2 * T / (1 + 3 * T));
}

}  // namespace

const std::string& Art88PartName(Art88Part part) {
    static const std::string empty;
    // A part outside the range gets a static empty string, so the returned reference stays valid.
    return part >= kArt88FirstPart && part <= kArt88LastPart ? kPartNames[part] : empty;
}

void FillSelfWeightTable(Project& p) {
    if (p.StoreyCount != 1 && p.StoreyCount != 2) return;
    // Only the two-storey case rounds part weights before they are summed.
    const bool rounded = p.StoreyCount == 2;
    const std::vector<WeightGroup> groups = GroupsOf(p.StoreyCount);
    auto& t = p.Art88WeightTable;
    auto& units = t[Art88WeightRow::UnitWeight];
    auto& areas = t[Art88WeightRow::Area];
    auto& weights = t[Art88WeightRow::PartWeight];

    // Counts the parts of positive weight in all groups; the grid gets this many rows plus the
    // head row.
    int shown = 0;
    for (const WeightGroup& g : groups) {
        Real sum = 0;
        for (Art88Part i : g.parts) {
            const Real unit = p.Art88UnitWeights[i][Art88Column::Value];
            const Real area = p.Art88PartAreas[i][Art88Column::Value];
            const Real weight = rounded ? RoundByPattern("0.000", unit * area) : unit * area;
            units[i] = unit;
            areas[i] = area;
            weights[i] = weight;
            sum += weight;
            // Zero, negative or NaN weights still enter the group sum but get no grid row. The
            // second loop skips them with the same test, so the row number never passes shown.
            if (weight > 0) ++shown;
        }
        // Each storey weight is stored in the column of one of its own group's parts, in row
        // StoreyWeight.
        t[Art88WeightRow::StoreyWeight][g.weightColumn] = sum;
    }

    TextGrid& grid = p.Grids.Fes.StringGrid57;
    grid.resize(SelfWeightGrid::kCols, shown + 1);
    grid.setFixed(0, 1);
    // resize keeps the old cells that still fit, so clear is needed to remove the previous run's
    // text.
    grid.clear();
    for (int c = 0; c < SelfWeightGrid::kCols; ++c) grid.setCell(c, 0, kWeightHeaders[c]);
    int row = 0;
    for (const WeightGroup& g : groups) {
        int lastRow = 0;
        for (Art88Part i : g.parts) {
            if (!(weights[i] > 0)) continue;
            ++row;
            grid.setCell(SelfWeightGrid::kPartCol, row, kPartNames[i]);
            grid.setCell(1, row, FormatFloat("0.00", units[i]));
            grid.setCell(2, row, FormatFloat("0.00", areas[i]));
            grid.setCell(3, row, FormatFloat("0.000", weights[i]));
            lastRow = row;
        }
        // A group with no shown row still has its sum stored in the table, but the grid shows no
        // total for it.
        if (lastRow > 0)
            grid.setCell(SelfWeightGrid::kGroupCol, lastRow,
                         FormatFloat("0.000", t[Art88WeightRow::StoreyWeight][g.weightColumn]));
    }
}

namespace {

// "<stage>の最高の高さ <max> m と軒高 <eaves> m では<reason>ため令88条の必要耐力を計算できません！"
std::string HeightsMessage(bool afterReinforcement, Real maxHeight, Real eavesHeight, const char* reason) {
    return std::string(afterReinforcement ? "補強後" : "現況") + "の最高の高さ " + FormatGeneral(maxHeight) +
           " m と軒高 " + FormatGeneral(eavesHeight) + " m では" + reason + "ため令88条の必要耐力を計算できません！";
}

}  // namespace

std::string Art88NoPeriodMessage(bool afterReinforcement, Real maxHeight, Real eavesHeight) {
    return HeightsMessage(afterReinforcement, maxHeight, eavesHeight, "固有周期Tが0以下の");
}

std::string Art88PeriodUnknownMessage(bool afterReinforcement, Real maxHeight, Real eavesHeight) {
    return HeightsMessage(afterReinforcement, maxHeight, eavesHeight, "固有周期Tを求められない");
}

void CalcRt(Project& p) {
    const int32_t plan = PlanNumber(p);
    const HeightValues& used = plan > 0 ? p.After : p.Now;
    Real h = 0;
    // A negative plan number leaves h at 0. A positive one takes the heights after reinforcement
    // and 0 takes the current heights.
    if (plan >= 0) h = (used.MaxHeight + used.EavesHeight) / 2;
    // Heights near the largest number overflow their sum: no period can be
    // computed from them.
    if (!std::isfinite(h)) throw CalcStop(Art88PeriodUnknownMessage(plan > 0, used.MaxHeight, used.EavesHeight));
    // Worked example: heights 8 and 5 give h 6.5 and T 0.195; with ground class 2 (Tc 0.6), T <
    // Tc, so Rt is 1.
    const Real T = RoundByPattern("0.000", 0.03L * h);
    // The !(T > 0) test also stops on NaN. A negative plan number or another storey count goes on
    // with T ≤ 0, which RtOf turns into Rt 0.
    if (!(T > 0) && plan >= 0 && (p.StoreyCount == 1 || p.StoreyCount == 2))
        throw CalcStop(Art88NoPeriodMessage(plan > 0, used.MaxHeight, used.EavesHeight));
    const Real Tc = TcOf(p.SoilClass);
    const Real Rt = RtOf(T, Tc);

    auto& t = p.Art88RtTable;
    // Both throws come before this reset, so a stop leaves the previous table and grid as they
    // were.
    t = {};
    t[Art88RtRow::MeanHeight][Art88Column::Value] = h;
    t[Art88RtRow::Period][Art88Column::Value] = T;
    t[Art88RtRow::Tc][Art88Column::Value] = Tc;
    // The table keeps Rt rounded to two decimals, while VibrationRt keeps the unrounded value that
    // CalcArt88Qi multiplies by.
    t[Art88RtRow::Rt][Art88Column::Value] = RoundByPattern("0.00", Rt);
    p.VibrationRt = Rt;

    TextGrid& grid = p.Grids.Fes.StringGrid58;
    grid.resize(RtGrid::kCols, RtGrid::kValueRow + 1);
    grid.setFixed(0, 1);
    grid.clear();
    for (int c = 0; c < RtGrid::kCols; ++c) {
        grid.setCell(c, RtGrid::kHeadRow, kRtColumns[c].header);
        grid.setCell(c, RtGrid::kValueRow, FormatFloat("0.00", t[kRtColumns[c].row][Art88Column::Value]));
    }
}

void CalcArt88Qi(Project& p) {
    using R = Art88Row;
    using S = Art88Storey;
    const bool two = p.StoreyCount == 2, one = p.StoreyCount == 1;
    const auto& w = p.Art88WeightTable[Art88WeightRow::StoreyWeight];
    Numbered<Real, 2, S> W, sumW, alpha;
    // α1 is 1 by definition, since the first storey carries the whole weight.
    alpha[S::First] = 1;
    if (two) {
        W[S::Second] = w[kArt88UpperWeightAt];
        W[S::First] = w[kArt88LowerWeightAt];
        sumW[S::Second] = W[S::Second];
        // Worked example: W2 40 and W1 110 give ΣW1 150, so α2 is 40 / 150 ≈ 0.267, which rounds
        // to 0.27.
        sumW[S::First] = W[S::Second] + W[S::First];
    } else if (one) {
        W[S::First] = sumW[S::First] = w[kArt88OneStoreyWeightAt];
    }
    if (one || two) {
        // These checks run before Art88Table is reset, so a throw leaves it unchanged.
        if (!(sumW[S::First] > 0)) throw CalcStop(kArt88NoWeightMessage);
        if (two) {
            alpha[S::Second] = RoundByPattern("0.00", W[S::Second] / sumW[S::First]);
            if (!(alpha[S::Second] > 0)) throw CalcStop(kArt88NoUpperRatioMessage);
        }
    }

    auto& t = p.Art88Table;
    t = {};
    t[R::StoreyNumber][S::Second] = 2;
    t[R::StoreyNumber][S::First] = 1;
    // With neither count, only the storey numbers have been written and StringGrid59 keeps its old
    // text.
    if (!one && !two) return;

    const Real T = p.Art88RtTable[Art88RtRow::Period][Art88Column::Value];
    const Real Rt = p.VibrationRt;
    // With one storey the loop visits only the first storey, and the second storey's entries stay
    // as the reset left them.
    const S top = two ? S::Second : S::First;
    for (S c = top; c <= S::First; c = Next(c)) {
        t[R::Weight][c] = W[c];
        t[R::WeightCarried][c] = sumW[c];
        t[R::WeightRatio][c] = alpha[c];
        t[R::ShearDistribution][c] = c == S::First ? 1.0L : DistributionFactor(alpha[c], T);  // α1 = 1 gives A1 = 1
        t[R::ZoneFactor][c] = p.ZoneFactorZ;
        t[R::Rt][c] = Rt;
        // Worked example: Ai 1, Z 1.0 and Rt 1 give a shear coefficient of 0.2.
        t[R::ShearCoefficient][c] = RoundByPattern("0.000", 0.2L * t[R::ShearDistribution][c] * p.ZoneFactorZ * Rt);
        t[R::GroundFactor][c] = p.GroundFactorCg;
        // Continuing the example: ΣW1 150 × 0.2 × Cg 1 gives Q1 = 30.
        t[R::RequiredShear][c] =
            RoundByPattern("0.000", t[R::WeightCarried][c] * t[R::ShearCoefficient][c] * p.GroundFactorCg);
    }

    TextGrid& grid = p.Grids.Fes.StringGrid59;
    grid.resize(ShearGrid::kLastCol + 1, ShearGrid::kFirstStoreyRow + 1);
    grid.setFixed(0, 1);
    grid.clear();
    const char* const* headers = two ? kShearHeaders2F : kShearHeaders1F;
    for (int c = 0; c <= ShearGrid::kLastCol; ++c) grid.setCell(c, ShearGrid::kHeadRow, headers[c]);
    // Both storey labels are written even with one storey; the second storey's value cells then
    // stay empty.
    grid.setCell(0, ShearGrid::kSecondStoreyRow, "　2");
    grid.setCell(0, ShearGrid::kFirstStoreyRow, "　1");
    for (S c = top; c <= S::First; c = Next(c))
        for (int col = 1; col <= ShearGrid::kLastCol; ++col)
            grid.setCell(col, GridRow(c), FormatFloat("0.000", t[kShearColumns[col - 1]][c]));
}

}  // namespace rk
