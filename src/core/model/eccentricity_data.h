#pragma once
// What the centre-of-rigidity and torsion steps leave for the views and the
// printed plans: the plan references, the column extents and one worksheet
// of each kind per storey.
#include <array>
#include <cstdint>
#include <string>

#include "core/model/numbered.h"

namespace rk {

// A centre-of-gravity rectangle as the calculation took it (plan pixels).
struct TGravityRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Kind = 0;
};

// The views draw the plan 306 px lower: a plan point (x, y) stands at
// (x, y + kPlanViewShift).
inline constexpr int kPlanViewShift = 306;

// Plan references and column extents (plan pixels).
struct PlanExtents {
    int32_t PlanRefLeft = 0, PlanRefBottom = 0, ViewRefLeft = 0, ViewRefBottom = 0;
    int32_t ColumnsMaxX = 0, ColumnsMinY = 0;        // over the building
    int32_t ColumnsMaxX1F = 0, ColumnsMinY1F = 0;    // two storeys only
    int32_t ColumnsMaxX2F = 0, ColumnsMinY2F = 0;    // two storeys only
};

// The line distances and stiffness moments of one storey, with the lists
// that place its dimension lines. X line i (1..205) lies at plan y 6i + 30,
// Y line i (1..115) at plan x 6i + 66; totals at 206 and 116. The squeezed
// lists hold their entries from index 1 in line order, then 0 or "0".
struct TRigidityWorksheet {
    std::array<int32_t, 119> YLinePx{}, YDimRowPx{}, YDimLabelX{}, YDimLabelY{};
    std::array<int32_t, 209> XDimColPx{}, XLinePx{}, XDimLabelX{}, XDimLabelY{};
    std::array<long double, 119> YDimDist{}, YLineX{}, YLineMoment{};
    std::array<long double, 209> XDimDist{}, XLineY{}, XLineMoment{};
    std::array<std::string, 119> YLineText;
    std::array<std::string, 209> XLineText;
};

// The distances from the centre of rigidity and the K·d² of one storey, with
// the lists that place its dimension lines; the lists of wall lines run
// from entry 0. KR = XLineKdd[206] + YLineKdd[116].
struct TTorsionWorksheet {
    std::array<long double, 119> YLineDist{}, YLineKdd{};
    std::array<long double, 209> XLineDist{}, XLineKdd{};
    std::array<int32_t, 119> YLinePx{}, YRowPx{}, YMarkPx{}, YTextPx{};
    std::array<std::string, 119> YLineText;
    std::array<int32_t, 209> XColPx{}, XLinePx{}, XTextPx{}, XMarkPx{};
    std::array<std::string, 209> XLineText;
};

// The centre-of-gravity rectangles of a storey: 1..20, as many as its
// register holds.
inline constexpr int kGravityRects = 20;

// A sum over centre-of-gravity rectangles: the weight Σ area x coefficient
// and its moments Σ area x coefficient x centroid about X0 (MomentX) and Y0
// (MomentY). The moments are rounded to two decimals, and so is the first
// storey's weight.
struct GravityTotal {
    long double Weight = 0, MomentX = 0, MomentY = 0;
};

// The weights and moments of one storey's centre-of-gravity rectangles,
// numbered 1..20: each rectangle's area (m², two decimals) and moments, the
// storey's sums, and on the first storey the sums of the whole building
// (both storeys of a two-storey building, the first alone otherwise). The
// centroids are kept as "0.00" texts in metres from X0 and Y0; Rects and
// RectCount are the rectangles the sums were taken from, which the gravity
// view draws.
struct GravitySums {
    Numbered<long double, kGravityRects> Area, MomentX, MomentY;
    GravityTotal StoreyTotal;    // the storey's rectangles
    GravityTotal BuildingTotal;  // first storey: StoreyTotal and that of the storey above; 0 on the second
    Numbered<std::string, kGravityRects> CentroidXText, CentroidYText;
    int32_t RectCount = 0;
    Numbered<TGravityRect, kGravityRects> Rects;
};

}  // namespace rk
