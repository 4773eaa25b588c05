#include "core/results/art88_shear.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "core/tables/art88_weights.h"
#include "core/results/calc_stop.h"
#include "core/text/numtext.h"

namespace rk {

const char* const kArt88NoWeightMessage = "建物の重量ΣWiが0以下のため令88条の必要耐力を計算できません！";
const char* const kArt88NoUpperRatioMessage = "２階の重量比α2が0.00以下のため令88条の必要耐力を計算できません！";

namespace {

size_t At(int i) { return static_cast<size_t>(i); }


const std::string kPartNames[26] = {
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
};

// A storey group of the self-weight table: its parts in the order shown and
// the column of row 4 that keeps its weight.
struct WeightGroup {
    std::vector<int> parts;
    int weightColumn;
};

std::vector<int> Range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

std::vector<WeightGroup> GroupsOf(int32_t storeys) {
    if (storeys == 2) return {{Range(1, 7), 7}, {Range(8, 25), 25}};
    // One storey: everything the storey carries, the first storey's attic
    // storage included.
    std::vector<int> parts = Range(1, 16);
    parts.push_back(19);
    return {{parts, 16}};
}

const char* const kWeightHeaders[5] = {"　部位", "単位自重", "面積(㎡)", "部位自重", "　計 (Wi)"};
const char* const kRtHeaders[4] = {"　h", "　T", "　Tc", "　Rt"};
// Row 0 of the storey-shear grid; the two sets differ in their leading
// spaces and in the unit after ΣWi.
const char* const kShearHeaders2F[10] = {"　階", "　Wi (kN)", " ΣWi",     "　αi",    "　Ai ",
                                         "　Z",   "　Rt",       " 0.2Ci",   "Cg(地盤)", " Qi (kN)"};
const char* const kShearHeaders1F[10] = {"　階", "　Wi (kN)", "　ΣWi (kN)", "　αi",       "　Ai ",
                                         "　Z",   "　Rt",       "　0.2Ci",     "　Cg(地盤)", "　Qi (kN)"};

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
    return RoundByPattern("0.000", 1 + (1 / std::sqrt(alpha) - alpha) * 2 * T / (1 + 3 * T));
}

}  // namespace

const std::string& Art88PartName(int part) {
    static const std::string empty;
    return part >= 1 && part <= 25 ? kPartNames[part] : empty;
}

void FillSelfWeightTable(Project& p) {
    if (p.StoreyCount != 1 && p.StoreyCount != 2) return;
    const bool rounded = p.StoreyCount == 2;
    const std::vector<WeightGroup> groups = GroupsOf(p.StoreyCount);
    auto& t = p.Art88WeightTable;

    int shown = 0;
    for (const WeightGroup& g : groups) {
        Real sum = 0;
        for (int i : g.parts) {
            const Real unit = p.Art88UnitWeights[At(i)][1];
            const Real area = p.Art88PartAreas[At(i)][1];
            const Real weight = rounded ? RoundByPattern("0.000", unit * area) : unit * area;
            t[1][At(i)] = unit;
            t[2][At(i)] = area;
            t[3][At(i)] = weight;
            sum += weight;
            if (weight > 0) ++shown;
        }
        t[4][At(g.weightColumn)] = sum;
    }

    TextGrid& grid = p.Grids.Fes.StringGrid57;
    grid.resize(5, shown + 1);
    grid.setFixed(0, 1);
    grid.clear();
    for (int c = 0; c < 5; ++c) grid.setCell(c, 0, kWeightHeaders[c]);
    int row = 0;
    for (const WeightGroup& g : groups) {
        int lastRow = 0;
        for (int i : g.parts) {
            if (!(t[3][At(i)] > 0)) continue;
            ++row;
            grid.setCell(0, row, kPartNames[i]);
            grid.setCell(1, row, FormatFloat("0.00", t[1][At(i)]));
            grid.setCell(2, row, FormatFloat("0.00", t[2][At(i)]));
            grid.setCell(3, row, FormatFloat("0.000", t[3][At(i)]));
            lastRow = row;
        }
        if (lastRow > 0) grid.setCell(4, lastRow, FormatFloat("0.000", t[4][At(g.weightColumn)]));
    }
}

void CalcRt(Project& p) {
    const int32_t plan = PlanNumber(p);
    Real h = 0;
    if (plan == 0) h = (p.Now.MaxHeight + p.Now.EavesHeight) / 2;
    if (plan > 0) h = (p.After.MaxHeight + p.After.EavesHeight) / 2;
    const Real T = RoundByPattern("0.000", 0.03L * h);
    const Real Tc = TcOf(p.SoilClass);
    const Real Rt = RtOf(T, Tc);

    p.Art88RtTable = {};
    p.Art88RtTable[1][1] = h;
    p.Art88RtTable[2][1] = T;
    p.Art88RtTable[3][1] = Tc;
    p.Art88RtTable[4][1] = RoundByPattern("0.00", Rt);
    p.VibrationRt = Rt;

    TextGrid& grid = p.Grids.Fes.StringGrid58;
    grid.resize(4, 2);
    grid.setFixed(0, 1);
    grid.clear();
    for (int c = 0; c < 4; ++c) {
        grid.setCell(c, 0, kRtHeaders[c]);
        grid.setCell(c, 1, FormatFloat("0.00", p.Art88RtTable[At(c + 1)][1]));
    }
}

void CalcArt88Qi(Project& p) {
    const bool two = p.StoreyCount == 2, one = p.StoreyCount == 1;
    const auto& w = p.Art88WeightTable;
    // Column 1 the second storey, column 2 the first.
    Real W[3] = {0, 0, 0}, sumW[3] = {0, 0, 0}, alpha[3] = {0, 0, 1};
    if (two) {
        W[1] = w[4][7];
        W[2] = w[4][25];
        sumW[1] = W[1];
        sumW[2] = W[1] + W[2];
    } else if (one) {
        W[2] = sumW[2] = w[4][16];
    }
    if (one || two) {
        if (!(sumW[2] > 0)) throw CalcStop(kArt88NoWeightMessage);
        if (two) {
            alpha[1] = RoundByPattern("0.00", W[1] / sumW[2]);
            if (!(alpha[1] > 0)) throw CalcStop(kArt88NoUpperRatioMessage);
        }
    }

    auto& t = p.Art88Table;
    t = {};
    t[1][1] = 2;
    t[1][2] = 1;
    if (!one && !two) return;

    const Real T = p.Art88RtTable[2][1];
    const Real Rt = p.VibrationRt;
    for (int c = two ? 1 : 2; c <= 2; ++c) {
        const size_t C = At(c);
        t[2][C] = W[C];
        t[3][C] = sumW[C];
        t[4][C] = alpha[C];
        t[5][C] = c == 2 ? 1.0L : DistributionFactor(alpha[C], T);  // α1 = 1 gives A1 = 1
        t[6][C] = p.ZoneFactorZ;
        t[7][C] = Rt;
        t[8][C] = RoundByPattern("0.000", 0.2L * t[5][C] * p.ZoneFactorZ * Rt);
        t[9][C] = p.GroundFactorCg;
        t[10][C] = RoundByPattern("0.000", t[3][C] * t[8][C] * p.GroundFactorCg);
    }

    TextGrid& grid = p.Grids.Fes.StringGrid59;
    grid.resize(10, 3);
    grid.setFixed(0, 1);
    grid.clear();
    const char* const* headers = two ? kShearHeaders2F : kShearHeaders1F;
    for (int c = 0; c < 10; ++c) grid.setCell(c, 0, headers[c]);
    grid.setCell(0, 1, "　2");
    grid.setCell(0, 2, "　1");
    for (int c = two ? 1 : 2; c <= 2; ++c)
        for (int r = 2; r <= 10; ++r) grid.setCell(r - 1, c, FormatFloat("0.000", t[At(r)][At(c)]));
}

}  // namespace rk
