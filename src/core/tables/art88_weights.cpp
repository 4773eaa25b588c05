#include "core/tables/art88_weights.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/model/numbered.h"
#include "core/model/plan_geometry.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

using Part = Art88Part;
using Parts = Numbered<Real, 25, Part>;

// The live-load rectangle code of an attic storage.
constexpr int32_t kAtticStorageCode = 4;

// The live loads the first storey's live-load rectangles give, in part
// order: the code of their rectangles and their unit weight (kN/m²).
struct LiveLoad {
    Part part;
    int32_t code;
    Real unitWeight;
};
constexpr LiveLoad kLiveLoads[9] = {
    {Part::LiveBalcony, 2, 0.3L},
    {Part::LiveDwelling, 3, 0.6L},
    {Part::AtticStorage1F, kAtticStorageCode, 0.4L},
    {Part::LiveOffice, 5, 0.8L},
    {Part::LiveClassroom, 6, 1.1L},
    {Part::LiveShop, 7, 1.3L},
    {Part::LiveAssemblyFixed, 8, 1.6L},
    {Part::LiveAssemblyOther, 9, 2.1L},
    {Part::LiveStorage, 10, 4.9L},
};

// The member of a value pair that the plan number selects: the current
// state for 0, after reinforcement above 0, none (0) below 0.
Real Selected(int32_t plan, Real HeightValues::*member, const Project& p) {
    if (plan == 0) return p.Now.*member;
    if (plan > 0) return p.After.*member;
    return 0;
}

// The unit weights or the part areas, column Value of every part.
void WriteValues(decltype(Project::Art88UnitWeights)& target, const Parts& v) {
    for (Part i = kArt88FirstPart; i <= kArt88LastPart; i = Next(i)) target[i][Art88Column::Value] = v[i];
}

// ---- unit weights

// Snow on a roof of angle theta, kN/m² of plan. The square root is taken of
// cos(1.5 theta) kept at 0 or above: a roof steeper than 60 degrees holds no
// snow (and gives no NaN).
Real SnowLoad(Real theta, int32_t depthCm) {
    const Real c = std::max(0.0L, std::cos(1.5L * theta));
    return std::sqrt(c) * 30 * 0.35L * depthCm / 1000;
}

Real RoofPerPlan(Real boxValue, Real theta) { return StrToFloat(FormatFloat("0.00", boxValue / std::cos(theta))); }

// ---- part areas

struct Module {
    Real length;  // m per module
    Real area;    // m² per square module
};

Module ModuleOf(int32_t gridModule) {
    switch (gridModule) {
        case 910: return {0.91L, 0.8281L};
        case 940: return {0.94L, 0.8836L};
        case 985: return {0.985L, 0.970225L};
        case 1000: return {1.0L, 1.0L};
        default: {
            const Real m = static_cast<Real>(gridModule) / 1000;
            return {m, m * m};
        }
    }
}

Real Metres(int64_t px, const Module& m) { return static_cast<Real>(px) / kModulePx * m.length; }
Real SquareMetres(Real px2, const Module& m) { return px2 / kModuleAreaPx * m.area; }

// In px², as long double: the sides are taken in 64 bits, and their product
// (and a register's sum of them) is exact for every coordinate the load
// accepts and cannot overflow for any.
Real PlanArea(const TPlanRect& r) {
    return static_cast<Real>(static_cast<int64_t>(r.X2) - r.X1) * static_cast<Real>(static_cast<int64_t>(r.Y1) - r.Y2);
}

int64_t SegmentLength(const TPlanSegment& s, int dir) {
    return dir == DirX ? static_cast<int64_t>(s.X2) - s.X1 : static_cast<int64_t>(s.Y1) - s.Y2;
}

// The common length of the edges along which a and b touch, each of the
// four contacts on its own (right on left, left on right, lower on upper,
// upper on lower); a negative overlap counts as 0.
int64_t SharedEdgeLength(const TPlanRect& a, const TPlanRect& b) {
    const int64_t alongY = std::max<int64_t>(0, static_cast<int64_t>(std::min(a.Y1, b.Y1)) - std::max(a.Y2, b.Y2));
    const int64_t alongX = std::max<int64_t>(0, static_cast<int64_t>(std::min(a.X2, b.X2)) - std::max(a.X1, b.X1));
    int64_t shared = 0;
    if (a.X2 == b.X1) shared += alongY;
    if (a.X1 == b.X2) shared += alongY;
    if (a.Y2 == b.Y1) shared += alongX;
    if (a.Y1 == b.Y2) shared += alongX;
    return shared;
}

bool IsRoof(const TPlanRect& r) { return r.Code1 >= 8 && r.Code1 <= 11; }
bool IsFloorSpec(const TPlanRect& r) { return r.Code1 >= 1 && r.Code1 <= 7; }

// Plan area (m²) of the roof rectangles of a register, and the length (m)
// of their outline: every perimeter less the edges two roof rectangles
// share (taken off both) and, with `floorEdges`, less the edges a roof
// rectangle shares with a floor-specification rectangle (taken off the roof).
struct Roof {
    Real area = 0;
    Real outline = 0;
};
Roof RoofOf(const RectRegister& reg, bool floorEdges, const Module& m) {
    std::vector<TPlanRect> roofs;
    for (int i = 1; i <= reg.count; ++i)
        if (IsRoof(reg[i])) roofs.push_back(reg[i]);
    Real area = 0;
    std::vector<int64_t> remaining;
    for (const TPlanRect& r : roofs) {
        area += PlanArea(r);
        remaining.push_back(2 * (static_cast<int64_t>(r.X2) - r.X1) + 2 * (static_cast<int64_t>(r.Y1) - r.Y2));
    }
    for (size_t a = 0; a < roofs.size(); ++a)
        for (size_t b = a + 1; b < roofs.size(); ++b) {
            const int64_t shared = SharedEdgeLength(roofs[a], roofs[b]);
            remaining[a] -= shared;
            remaining[b] -= shared;
        }
    if (floorEdges) {
        for (int i = 1; i <= reg.count; ++i) {
            if (!IsFloorSpec(reg[i])) continue;
            for (size_t r = 0; r < roofs.size(); ++r) remaining[r] -= SharedEdgeLength(reg[i], roofs[r]);
        }
    }
    int64_t outline = 0;
    for (int64_t v : remaining) outline += v;
    return {SquareMetres(area, m), Metres(outline, m)};
}

// Triangle areas of the gable walls of a roof: outer (kinds 1, 2) and inner
// (kinds 3, 4).
struct Gables {
    Real outer = 0, inner = 0;
};
Gables GablesOf(const StoreyRegisters& plan, Real slope, const Module& m) {
    Gables g;
    for (Dir dir : {DirX, DirY}) {
        const LineRegister50& reg = plan.GableWalls[dir];
        for (int i = 1; i <= reg.count; ++i) {
            const TPlanSegment& s = reg[i];
            const Real L = Metres(SegmentLength(s, dir), m);
            Real h = 0;
            if (s.Code1 == 1 || s.Code1 == 3) h = L * slope / 2 / 10;
            else if (s.Code1 == 2 || s.Code1 == 4) h = L * slope / 10;
            else continue;
            const Real a = h * L / 2;
            (s.Code1 <= 2 ? g.outer : g.inner) += a;
        }
    }
    return g;
}

// Lengths (m) of the outer walls and partitions of a storey: walls of code
// 1 / 2 and openings of codes 1, 2 / 3, 4; full openings count nowhere.
struct WallLengths {
    Real outer = 0, partition = 0;
};
WallLengths WallLengthsOf(const StoreyRegisters& plan, const Module& m) {
    WallLengths w;
    for (Dir dir : {DirX, DirY}) {
        const LineRegister100& walls = plan.Walls[dir];
        for (int i = 1; i <= walls.count; ++i) {
            const Real L = Metres(SegmentLength(walls[i], dir), m);
            if (walls[i].Code1 == 1) w.outer += L;
            if (walls[i].Code1 == 2) w.partition += L;
        }
    }
    for (Dir dir : {DirX, DirY}) {
        const LineRegister100& openings = plan.Openings[dir];
        for (int i = 1; i <= openings.count; ++i) {
            const Real L = Metres(SegmentLength(openings[i], dir), m);
            const int32_t code = openings[i].Code1;
            if (code == 1 || code == 2) w.outer += L;
            if (code == 3 || code == 4) w.partition += L;
        }
    }
    return w;
}

// Plan area (m²) of the records of a rectangle register that `keep` accepts.
template <class Keep>
Real RectArea(const RectRegister& reg, const Module& m, Keep keep) {
    Real area = 0;
    for (int i = 1; i <= reg.count; ++i)
        if (keep(reg[i])) area += PlanArea(reg[i]);
    return SquareMetres(area, m);
}

}  // namespace

int32_t PlanNumber(const Project& p) { return StrToInt(ItemText(p.GeneralItems, kItemPlanNumber)); }

Real UnitLoadValue(const GeneralItemsForm& f, int n) {
    const ComboValue& c = f.ComboBox.at(static_cast<size_t>(n));
    if (c.index < 0) return StrToFloat(c.text);
    static const std::vector<Real> roof = {0.70L, 0.95L, 1.50L}, outer = {0.60L, 1.00L}, inner = {0.35L, 0.95L},
                                   floor = {0.60L};
    const std::vector<Real>* values = nullptr;
    switch (n) {
        case 57: case 61: values = &roof; break;
        case 58: case 62: values = &outer; break;
        case 59: case 63: values = &inner; break;
        case 60: values = &floor; break;
        default: return 0;
    }
    const size_t entry = static_cast<size_t>(c.index);  // c.index >= 0 here
    if (entry >= 1 && entry <= values->size()) return (*values)[entry - 1];
    return 0;
}

void CalcUnitWeights(Project& p, const GeneralItemsForm& f) {
    const int32_t plan = PlanNumber(p);
    Real theta2 = 0, theta1 = 0;
    if (plan >= 0) {
        theta2 = std::atan(Selected(plan, &HeightValues::GableSlope2F, p) / 10);
        theta1 = std::atan(Selected(plan, &HeightValues::GableSlope1F, p) / 10);
    }
    Real snow2 = 0, snow1 = 0;
    if (p.SnowCase == 1) {
        snow2 = SnowLoad(theta2, p.SnowDepthCm);
        snow1 = SnowLoad(theta1, p.SnowDepthCm);
    }

    Parts w{};
    w[Part::Snow2F] = snow2;
    w[Part::Snow1F] = snow1;
    if (p.StoreyCount == 2) {
        const Real outer2 = UnitLoadValue(f, 58), inner2 = UnitLoadValue(f, 59);
        w[Part::Roof2F] = RoofPerPlan(UnitLoadValue(f, 57), theta2);
        w[Part::GableOuter2F] = w[Part::OuterWall2FUpper] = w[Part::OuterWall2FLower] = outer2;
        w[Part::GableInner2F] = w[Part::Partition2FUpper] = w[Part::Partition2FLower] = inner2;
        w[Part::AtticStorage2F] = 0.4L;
        w[Part::Floor] = UnitLoadValue(f, 60);
    }
    if (p.StoreyCount == 1 || p.StoreyCount == 2) {
        const Real outer1 = UnitLoadValue(f, 62), inner1 = UnitLoadValue(f, 63);
        w[Part::OuterWall1FUpper] = w[Part::GableOuter1F] = outer1;
        w[Part::Partition1FUpper] = w[Part::GableInner1F] = inner1;
        w[Part::Roof1F] = RoofPerPlan(UnitLoadValue(f, 61), theta1);
        if (p.StoreyCount == 1) w[Part::Floor] = 0.6L;
        for (const LiveLoad& live : kLiveLoads) w[live.part] = live.unitWeight;
    }
    WriteValues(p.Art88UnitWeights, w);
}

void CalcWeightAreas(Project& p) {
    const int32_t plan = PlanNumber(p);
    const Module m = ModuleOf(p.GridModule);
    const StoreyRegisters& plan1 = p.plan(Storey1F);
    const StoreyRegisters& plan2 = p.plan(Storey2F);
    Parts a{};

    const Roof roof2 = RoofOf(plan2.FloorSpecRects, false, m);
    a[Part::Roof2F] = roof2.area + roof2.outline * Selected(plan, &HeightValues::EavesOverhang2F, p);

    if (plan >= 0) {
        const Gables g2 = GablesOf(plan2, Selected(plan, &HeightValues::GableSlope2F, p), m);
        const Gables g1 = GablesOf(plan1, Selected(plan, &HeightValues::GableSlope1F, p), m);
        a[Part::GableOuter2F] = g2.outer;
        a[Part::GableInner2F] = g2.inner;
        a[Part::GableOuter1F] = g1.outer;
        a[Part::GableInner1F] = g1.inner;
    }

    const WallLengths w2 = WallLengthsOf(plan2, m);
    const WallLengths w1 = WallLengthsOf(plan1, m);
    const Real height2 = Selected(plan, &HeightValues::StoreyHeight2F, p);
    const Real height1 = Selected(plan, &HeightValues::StoreyHeight1F, p);
    a[Part::OuterWall2FUpper] = a[Part::OuterWall2FLower] = w2.outer * height2 / 2;
    a[Part::Partition2FUpper] = a[Part::Partition2FLower] = w2.partition * height2 / 2;
    a[Part::OuterWall1FUpper] = w1.outer * height1 / 2;
    a[Part::Partition1FUpper] = w1.partition * height1 / 2;

    const auto code = [](int32_t c) { return [c](const TPlanRect& r) { return r.Code1 == c; }; };
    a[Part::AtticStorage2F] = RectArea(plan2.LiveLoadRects, m, code(kAtticStorageCode));

    if (p.StoreyCount == 1 || p.StoreyCount == 2) {
        const Roof roof1 = RoofOf(plan1.FloorSpecRects, true, m);
        a[Part::Roof1F] = roof1.area + roof1.outline * Selected(plan, &HeightValues::EavesOverhang1F, p);
    } else {
        a[Part::Roof1F] = RoofOf(plan1.FloorSpecRects, false, m).area;
    }

    if (p.StoreyCount == 2) {
        a[Part::Floor] = RectArea(plan1.FloorSpecRects, m, [](const TPlanRect& r) { return r.Code1 < 8; });
        for (const LiveLoad& live : kLiveLoads) a[live.part] = RectArea(plan1.LiveLoadRects, m, code(live.code));
    }
    if (p.StoreyCount == 1) a[Part::AtticStorage1F] = RectArea(plan1.LiveLoadRects, m, code(kAtticStorageCode));

    a[Part::Snow2F] = a[Part::Roof2F];
    a[Part::Snow1F] = a[Part::Roof1F];

    WriteValues(p.Art88PartAreas, a);
    for (Part i = kArt88FirstPart; i <= kArt88LastPart; i = Next(i)) p.Art88PartAreas[i][Art88Column::Spare] = 0;
}

}  // namespace rk
