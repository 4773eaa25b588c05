/*
 * Describes each plan sheet as an ordered list of layers and paints the current sheet.
 * DrawPlanSheet first checks SheetOffered, then draws the grid, then walks SheetLayers.
 * DrawPlanLayer routes each layer to the element drawer its What names. The sheet table is built
 * once, on first use, as a function-local static, and later calls read the same vectors.
 */
#include "core/draw/plan_sheet.h"

#include <array>
#include <vector>

#include "core/draw/plan_grid.h"

namespace rk {

namespace {

using W = PlanLayer::What;

// Each helper fills the fields its layer kind does not read with fixed defaults. DrawPlanLayer
// reads only segment, storey and dir for Segments, and only rect and storey for Rects.
constexpr PlanLayer Seg(SegmentKind k, Storey s, Dir d) { return {W::Segments, s, d, k, RectKind::ReqArea}; }
constexpr PlanLayer Rects(RectKind k, Storey s) { return {W::Rects, s, DirX, SegmentKind::Walls, k}; }
constexpr PlanLayer Of(W w, Storey s = Storey1F) { return {w, s, DirX, SegmentKind::Walls, RectKind::ReqArea}; }

using K = SegmentKind;
using R = RectKind;
constexpr Storey F1 = Storey1F, F2 = Storey2F;

// The sheets' layers after the grid, in drawing order; row 0 is no sheet.
const std::array<std::vector<PlanLayer>, 18>& AllSheets() {
    // Row 0 is empty so that a sheet number indexes the array directly. Sheets 1..9 are the first
    // storey and 10..17 the second. The second storey has no foundations sheet, so it has one
    // sheet fewer.
    static const std::array<std::vector<PlanLayer>, 18> sheets{{
        {},
        // 1..9: the first storey
        {Seg(K::Walls, F1, DirX), Seg(K::Walls, F1, DirY), Seg(K::Openings, F1, DirX), Seg(K::Openings, F1, DirY),
         Of(W::RoomNames, F1), Of(W::Columns, F1)},
        {Of(W::Underlay1F), Seg(K::OuterSpecs, F1, DirX), Seg(K::OuterSpecs, F1, DirY),
         Seg(K::PartitionSpecs, F1, DirX), Seg(K::PartitionSpecs, F1, DirY)},
        {Of(W::Underlay1F), Seg(K::Braces, F1, DirX), Seg(K::Braces, F1, DirY), Seg(K::MudWalls, F1, DirX),
         Seg(K::MudWalls, F1, DirY)},
        {Of(W::Underlay1F), Seg(K::Foundations, F1, DirX), Seg(K::Foundations, F1, DirY), Of(W::FootingStones)},
        {Of(W::Underlay1F), Rects(R::ReqArea, F1)},
        {Of(W::Underlay1F), Rects(R::Gravity, F1)},
        {Of(W::Underlay1F), Rects(R::FloorSpec, F1)},
        {Of(W::Underlay1F), Rects(R::LiveLoad, F1)},
        {Of(W::Underlay1F), Seg(K::GableWalls, F1, DirX), Seg(K::GableWalls, F1, DirY)},
        // 10..17: the second storey
        {Of(W::Underlay2F), Seg(K::Walls, F2, DirX), Seg(K::Walls, F2, DirY), Seg(K::Openings, F2, DirX),
         Seg(K::Openings, F2, DirY), Of(W::RoomNames, F2), Of(W::Columns, F2)},
        {Of(W::Underlay2F), Seg(K::OuterSpecs, F2, DirX), Seg(K::OuterSpecs, F2, DirY),
         Seg(K::PartitionSpecs, F2, DirX), Seg(K::PartitionSpecs, F2, DirY)},
        {Of(W::Underlay2F), Seg(K::Braces, F2, DirX), Seg(K::Braces, F2, DirY), Seg(K::MudWalls, F2, DirX),
         Seg(K::MudWalls, F2, DirY)},
        {Of(W::Underlay2F), Rects(R::ReqArea, F2)},
        {Of(W::Underlay2F), Rects(R::Gravity, F2)},
        {Of(W::Underlay2F), Rects(R::FloorSpec, F2)},
        {Of(W::Underlay2F), Rects(R::LiveLoad, F2)},
        {Of(W::Underlay2F), Seg(K::GableWalls, F2, DirX), Seg(K::GableWalls, F2, DirY)},
    }};
    return sheets;
}

}  // namespace

bool SheetOffered(int sheet, int storeyCount) {
    // With one storey, sheet 12 is not offered. A storey count of 0 or 3 offers no sheet.
    return (storeyCount == 1 && sheet >= 1 && sheet <= 9) || (storeyCount == 2 && sheet >= 1 && sheet <= 17);
}

std::span<const PlanLayer> SheetLayers(int sheet) {
    // Rejecting values outside 1..17 first keeps the size_t cast and the array index within 1..17.
    if (sheet < 1 || sheet > 17) return {};
    // The span views the static vector, so it stays valid after the call returns.
    return AllSheets()[static_cast<size_t>(sheet)];
}

void DrawPlanLayer(Canvas& c, const Project& p, int zoomPercent, const PlanLayer& layer) {
    switch (layer.what) {
        case W::Segments: return DrawSegments(c, zoomPercent, p, layer.segment, layer.storey, layer.dir);
        case W::Columns: return DrawColumns(c, zoomPercent, p, layer.storey);
        case W::FootingStones: return DrawFootingStones(c, zoomPercent, p);
        case W::RoomNames: return DrawRoomNames(c, zoomPercent, p, layer.storey);
        case W::Underlay1F: return DrawUnderlay1F(c, zoomPercent, p);
        // The second-storey underlay also takes the current sheet number from the project.
        case W::Underlay2F: return DrawUnderlay2F(c, zoomPercent, p, p.CurrentSheet);
        case W::Rects: return DrawRects(c, zoomPercent, p, layer.rect, layer.storey);
    }
}

void DrawPlanSheet(Canvas& c, const Project& p, int zoomPercent, int scrollH, int scrollV) {
    // Checking first means an unoffered sheet leaves the canvas exactly as it was, with no grid
    // drawn.
    if (!SheetOffered(p.CurrentSheet, p.StoreyCount)) return;
    DrawPlanGrid(c, zoomPercent, scrollH, scrollV);
    // Layers are drawn in table order, so later layers paint over earlier ones and over the grid.
    for (const PlanLayer& layer : SheetLayers(p.CurrentSheet)) DrawPlanLayer(c, p, zoomPercent, layer);
}

}  // namespace rk
