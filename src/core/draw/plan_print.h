#pragma once
// The pieces every printed plan shares: plan points mapped to the page, the
// dotted module grid with its labels, the caption under the plan, the room
// names and the column clip test.
//
// A printed plan shows one storey at a fixed size whatever the zoom of the
// plan window: a plan pixel is 2.846 page units, and a sheet gives the origin
// of its layers. The module grid has its own pitch (102.46 units a module)
// and origin (260, 550), so grid lines and mapped elements are a little
// apart, as they always were on paper.
#include <string>

#include "core/canvas/canvas.h"
#include "core/draw/sheet_frame.h"
#include "core/model/model.h"

namespace rk {

// Page units per plan pixel.
inline constexpr Real kPlanToPage = 2.846L;

// The page position of plan point (0, 0) of a layer, in page units.
struct PlanOrigin {
    Real x = 0, y = 0;
};

// The column and wall plans: every element and room name ...
inline constexpr PlanOrigin kColumnWallOrigin{56.38L, 449.69L};
// ... but the deterioration marks of X walls and of openings.
inline constexpr PlanOrigin kColumnWallMarkOrigin{56.38L, 449.692L};
// The foundation plan: every element, mark and room name.
inline constexpr PlanOrigin kFoundationOrigin{56.38L, 446.69L};
// The wall-specification plans of both storeys.
inline constexpr PlanOrigin kWallSpecOrigin{56.38L, 449.69L};
// The frame-element plans: the first storey's elements stand 3 units higher
// against the grid than the second storey's.
inline constexpr PlanOrigin kFramePlanOrigin1F{56.38L, 446.69L};
inline constexpr PlanOrigin kFramePlanOrigin2F{56.38L, 449.69L};

// A plan coordinate on the page in device pixels: Round((p x 2.846 + o) x s),
// evaluated in extended precision and rounded once, ties to even. The plan
// coordinate may be any value (a coordinate with an offset added in 64
// bits); the page position is kept as a device position (see DevicePos), so
// a point far off the page stays far off and is not seen.
int32_t MapPlanX(const PageUnits& u, PlanOrigin o, int64_t px);
int32_t MapPlanY(const PageUnits& u, PlanOrigin o, int64_t py);
Point MapPlan(const PageUnits& u, PlanOrigin o, int64_t px, int64_t py);

// Half the distance between two coordinates, as the real it is (a label
// anchor adds it before it rounds).
inline Real HalfSpan(int32_t a, int32_t b) {
    const int64_t d = static_cast<int64_t>(b) - a;
    return static_cast<Real>(d < 0 ? -d : d) / 2;
}

// Where the two dotted segments of each grid row end (page units): the first
// runs from x 260 to e1, the second from e2 to e3.
struct GridRowEnds {
    Real e1, e2, e3;
};
// Column and wall plans, hardware plans, gravity, floor-magnification and
// required-area sheets.
inline constexpr GridRowEnds kRowEndsColumnWall{2166, 2076, 2223};
inline constexpr GridRowEnds kRowEndsFoundation{2206, 2166, 2234};
// Wall-specification and frame-element plans.
inline constexpr GridRowEnds kRowEndsWallSpec{2206, 2206, 2234};

// The dotted module grid: lines X0..X19 with a short mark above each and
// their labels, rows Y34 (top) .. Y0 with their labels. Pen dotted, black,
// width 1 and brush clear for every line; labels in size 8, black, in the
// font's family as the canvas holds it.
void DrawPrintedPlanGrid(Canvas& c, const PageUnits& u, const GridRowEnds& ends);

// The caption a plan sheet prints under its plan (its row's); empty for the
// sheets that print none. Partly spelt otherwise than the sheet titles.
std::string PlanCaption(SheetRoutine r);
// The caption in size 9 at (1686, 4110); nothing for a sheet without one.
void DrawPlanCaption(Canvas& c, const PageUnits& u, SheetRoutine r);

// A label on the plan with its top-left corner at (x, y): "MS Pゴシック" of
// the size, black, on a solid white brush (the brush stays so).
void DrawPlanLabel(Canvas& c, int x, int y, int size, const std::string& text);

// What the drawing of a storey's plan sheet works with: the sheet, its canvas
// and page units, the storey of the sheet's row and that storey's registers.
class PrintedPlan {
public:
    explicit PrintedPlan(SheetState& st)
        : st_(st), c_(st.canvas()), u_(st.units), storey_(st.row.storey), regs_(st.ctx.project.plan(storey_)) {}

protected:
    // Page units to device pixels, truncated.
    int T(Real k) const { return u_.T(k); }

    SheetState& st_;
    Canvas& c_;
    const PageUnits& u_;
    const Storey storey_;
    const StoreyRegisters& regs_;
};

// Columns left of grid line X0 or above the plan area are not printed; there
// is no bound on the right or below.
bool PrintedColumnShown(const TPlanColumn& col);
// A brace is printed only when its first point lies in the plan area
// (InPlanArea: 72..756, 36..1260 plan pixels, bounds included).
bool PrintedBraceShown(const TPlanSegment& brace);

// The storey's room names, each with its top-left corner at its mapped
// position: pen solid black width 1, brush clear, "MS Pゴシック" size 8,
// black. No clip test. A name whose position is not a decimal integer (only
// a damaged file holds one), or lies too far off to be placed on a page, is
// left out and the others are drawn.
void DrawPrintedRoomNames(Canvas& c, const PageUnits& u, PlanOrigin o, const RoomNameRegister& names);

}  // namespace rk
