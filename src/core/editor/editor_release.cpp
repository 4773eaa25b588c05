// The plan editor's mouse release on the plan canvas: the frame of every
// release and the commit of the line elements (walls, openings, finishes,
// braces, mud walls, foundations, gable walls) and of the rectangles on both
// storeys.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/edit/codes.h"
#include "core/editor/column_pull.h"
#include "core/edit/edit_registers.h"
#include "core/editor/editor.h"
#include "core/edit/limits.h"
#include "core/edit/overlap.h"
#include "core/edit/raster.h"
#include "core/edit/rect_overlap.h"

namespace rk {

namespace {

// One line tool on one storey: its sheet and button, whether the end is
// pulled onto the storey's columns (at 100 %), the minimum lengths along X
// and Y (screen px, exclusive), and what a too-short drag and a refusal do.
struct LineRow {
    SegmentKind kind;
    Storey storey;
    int sheet;
    int button;
    bool pull;
    int minX, minY;
    bool shortGoesOn;
    bool shortRepaints;
    bool refusedRepaints;
};

using K = SegmentKind;

// In the order the release tests them.
constexpr LineRow kLineRows[] = {
    {K::Walls, Storey1F, 1, 2, true, 15, 15, true, true, true},
    {K::Openings, Storey1F, 1, 3, true, 15, 15, true, false, false},
    {K::OuterSpecs, Storey1F, 2, 5, false, 15, 15, true, false, false},
    {K::PartitionSpecs, Storey1F, 2, 6, false, 15, 15, false, true, true},
    {K::Braces, Storey1F, 3, 7, false, 15, 15, false, true, true},
    {K::MudWalls, Storey1F, 3, 8, false, 15, 15, false, false, false},
    {K::Foundations, Storey1F, 4, 9, false, 15, 15, false, false, false},
    {K::GableWalls, Storey1F, 9, 58, false, 15, 15, false, true, true},
    {K::Walls, Storey2F, 10, 2, true, 15, 15, false, false, false},
    {K::Openings, Storey2F, 10, 3, false, 15, 15, false, false, false},
    {K::OuterSpecs, Storey2F, 11, 5, false, 15, 15, false, false, false},
    {K::PartitionSpecs, Storey2F, 11, 6, false, 15, 5, false, false, false},
    {K::Braces, Storey2F, 12, 7, false, 5, 15, false, false, false},
    {K::MudWalls, Storey2F, 12, 8, false, 15, 15, false, false, false},
    {K::GableWalls, Storey2F, 17, 59, false, 15, 15, false, true, true},
};

using RK = RectKind;

// The rectangle register that the sheet and its pressed tool open, by the
// registers' gates (a sheet has at most one); none on a sheet beyond the
// storey count's.
struct RectTool {
    RectKind kind;
    Storey storey;
};
std::optional<RectTool> RectToolOf(int sheet, int storeyCount, const PlanTools& t) {
    if (sheet > SheetCount(storeyCount)) return std::nullopt;
    for (Storey s : {Storey1F, Storey2F})
        for (RectKind k : kRectKinds)
            if (RectGate(k, s).open(sheet, t)) return RectTool{k, s};
    return std::nullopt;
}

// The fields a new rectangle takes from the tool panel: Kind for required
// areas and gravity, Code1 and Code2 for floor (床仕様) and roof (屋根仕様)
// specifications, Code1 for live loads. A field below 0 is not written;
// nothing is stored when a list the tool needs has no selection.
struct RectFields {
    bool ok = false;
    int kind = -1, code1 = -1, code2 = -1;
};

RectFields RectFieldsOf(const PlanTools& t, RectKind k, Storey s) {
    RectFields f;
    switch (k) {
        case RK::ReqArea:
            if (const int kind = ReqAreaKind(s, t.item(s == Storey1F ? 51 : 57)); kind != 0) f = {true, kind};
            break;
        case RK::Gravity:
            if (const int kind = GravityKind(t.item(52)); kind != 0) f = {true, kind};
            break;
        case RK::FloorSpec: {
            const bool floor = t.down(53);
            const int spec = floor ? FloorSpecCode(t.item(53)) : RoofSpecCode(t.item(55));
            const int bracing = BracingCode(t.item(floor ? 54 : 56));
            if (spec != 0 && bracing != 0) f = {true, -1, spec, bracing};
            break;
        }
        case RK::LiveLoad:
            if (const int code = LiveLoadCode(t.item(58)); code != 0) f = {true, -1, code};
            break;
    }
    return f;
}

bool SingleBrace(int code) {
    switch (code) {
        case 1: case 3: case 4: case 7: case 8: case 11: case 12: return true;
        default: return false;
    }
}

// The codes of a new element from the tool panel; Code2 < 0 leaves the
// slot's Code2 as it is. Code1 0 (a list without a selection) stores nothing.
struct Codes {
    int code1 = 0;
    int code2 = -1;
};

Codes CodesOf(const PlanTools& t, SegmentKind k, Dir d, int ex1, int ey1, int ex2, int ey2) {
    switch (k) {
        case K::Walls: return {WallKindCode(t.item(2)), DeteriorationCode(t.item(3))};
        case K::Openings: {
            // The blank last item shows the opening as sound (健全).
            const int item = t.item(5);
            return {OpeningTypeCode(t.item(4)), item == 3 ? 1 : DeteriorationCode(item)};
        }
        case K::OuterSpecs: return {OutsideFinishCode(t.item(6)), FaceFinishCode(t.item(7))};
        case K::PartitionSpecs: return {FaceFinishCode(t.item(8)), FaceFinishCode(t.item(9))};
        case K::Braces: {
            const int spec = BraceSpecCode(t.item(10));
            int dirCode = 3;
            if (t.RadioButton1 && SingleBrace(spec)) {
                dirCode = d == DirX ? (ex1 < ex2 ? 1 : 2) : (ey1 > ey2 ? 1 : 2);
            }
            return {spec, dirCode};
        }
        case K::MudWalls: return {MudWallCode(t.item(11)), -1};
        case K::Foundations: return {FoundationClass(t.item(12)), -1};
        case K::GableWalls:
            // Code2: the end the drag started from (1 the left or lower end).
            return {GableKindCode(t.item(59)), d == DirX ? (ex1 < ex2 ? 1 : 2) : (ey1 > ey2 ? 1 : 2)};
    }
    return {};
}

}  // namespace

void PlanEditor::PaintBox11MouseUp(PlanMouseButton button, int x, int y) {
    ui_.PlanCanvas().pen.mode = PenMode::Copy;
    if (button == PlanMouseButton::Left && p_.DragState == 1) {
        for (const LineRow& row : kLineRows) {
            if (row.sheet != p_.CurrentSheet || !tools.down(row.button)) continue;
            if (row.sheet > SheetCount(p_.StoreyCount)) continue;
            commitLine(row.kind, row.storey, x, y);
            break;
        }
        if (const std::optional<RectTool> r = RectToolOf(p_.CurrentSheet, p_.StoreyCount, tools))
            commitRect(r->kind, r->storey, x, y);
    }
    if (p_.StoreyCount == 2) p_.NewX1 = p_.NewY1 = p_.NewX2 = p_.NewY2 = 0;
}

PlanEditor::LineOutcome PlanEditor::commitLine(SegmentKind kind, Storey storey, int x, int y) {
    const LineRow* row = nullptr;
    for (const LineRow& r : kLineRows) {
        if (r.kind == kind && r.storey == storey) row = &r;
    }
    if (row == nullptr) return LineOutcome::None;

    // End point, snapped and pulled.
    Point end = snapped(false, x, y);
    if (row->pull && p_.ZoomPercent == 100) end = PullToColumns(end, p_.plan(storey).Columns);
    ex2 = end.x;
    ey2 = end.y;

    // Direction and ends in order; the end's cross coordinate is dropped.
    const Dir d = std::abs(ex2 - ex1) >= std::abs(ey2 - ey1) ? DirX : DirY;
    if (d == DirX) {
        p_.NewX1 = std::min(ex1, ex2);
        p_.NewX2 = std::max(ex1, ex2);
        p_.NewY1 = p_.NewY2 = ey1;
    } else {
        p_.NewX1 = p_.NewX2 = ex1;
        p_.NewY1 = std::max(ey1, ey2);
        p_.NewY2 = std::min(ey1, ey2);
    }
    const Codes codes = CodesOf(tools, kind, d, ex1, ey1, ex2, ey2);

    // Minimum length.
    const int length = d == DirX ? p_.NewX2 - p_.NewX1 : p_.NewY1 - p_.NewY2;
    if (length <= (d == DirX ? row->minX : row->minY)) {
        if (!row->shortGoesOn) p_.DragState = 0;
        if (row->shortRepaints) ui_.InvalidatePlan();
        return LineOutcome::TooShort;
    }
    // A list without a selection: nothing to store, nothing cut.
    if (codes.code1 == 0 || codes.code2 == 0) {
        p_.DragState = 0;
        ui_.InvalidatePlan();
        return LineOutcome::NoCode;
    }

    // A gable wall starts on the rectangle raster, which reaches one module
    // beyond the plan area to the left and downward; such a start is
    // dropped before anything is cut.
    if (kind == K::GableWalls) {
        const Point start = toModel({ex1, ey1});
        if (!InPlanArea(start.x, start.y)) {
            p_.DragState = 0;
            ui_.InvalidatePlan();
            return LineOutcome::Dropped;
        }
    }

    // Capacity, decided before anything is cut: the target register after
    // the resolution must still have a slot for the new element.
    const LimitGroup group = LimitGroupOf(kind);
    const OverlapForecast f = ForecastOverlap(p_, tools, kind, storey);
    const int32_t countNow = WithSegmentPair(p_, kind, storey, [&](auto& pair) { return pair[d].count; });
    const int after = f.gateOpen ? f.countAfter[d] + f.lostFarParts[d] : std::max(countNow, int32_t{0});
    if (after + 1 > LimitTextsOf(group).capacity || f.lostFarParts[DirX] + f.lostFarParts[DirY] > 0) {
        ShowLimitRefusal(p_, ui_, group);
        p_.DragState = 0;
        if (row->refusedRepaints) ui_.InvalidatePlan();
        return LineOutcome::Refused;
    }

    ResolveOverlap(p_, tools, ui_, kind, storey);

    // Model px.
    const Point a = toModel({p_.NewX1, p_.NewY1});
    const Point b = toModel({p_.NewX2, p_.NewY2});

    const bool stored = WithSegmentPair(p_, kind, storey, [&](auto& pair) {
        auto& reg = pair[d];
        if (!ApplyLimitRule(p_, ui_, group, reg.count)) return false;
        TPlanSegment& s = reg[reg.count];
        s.X1 = a.x;
        s.Y1 = a.y;
        s.X2 = b.x;
        s.Y2 = b.y;
        s.Code1 = codes.code1;
        if (codes.code2 >= 0) s.Code2 = codes.code2;
        return true;
    });
    p_.DragState = 0;
    if (!stored) {
        if (row->refusedRepaints) ui_.InvalidatePlan();
        return LineOutcome::Refused;
    }
    ui_.InvalidatePlan();
    return LineOutcome::Stored;
}

PlanEditor::RectOutcome PlanEditor::commitRect(RectKind kind, Storey storey, int x, int y) {
    // End point on the rectangle raster; corners in order, the lower edge
    // first.
    const Point end = snapped(true, x, y);
    ex2 = end.x;
    ey2 = end.y;
    p_.NewX1 = std::min(ex1, ex2);
    p_.NewX2 = std::max(ex1, ex2);
    p_.NewY1 = std::max(ey1, ey2);
    p_.NewY2 = std::min(ey1, ey2);

    // At least 15 screen px per side.
    if (p_.NewX2 - p_.NewX1 < 15 || p_.NewY1 - p_.NewY2 < 15) {
        p_.DragState = 0;
        return RectOutcome::TooShort;
    }
    const RectFields fields = RectFieldsOf(tools, kind, storey);
    if (!fields.ok) {
        p_.DragState = 0;
        ui_.InvalidatePlan();
        return RectOutcome::NoCode;
    }

    TestRectOverlap(p_, tools, ui_, kind, storey, fields.kind);
    if (p_.InputAccepted == 0) {
        p_.InputAccepted = 1;
        p_.DragState = 0;
        return RectOutcome::RefusedByTest;
    }

    const Point a = toModel({p_.NewX1, p_.NewY1});
    const Point b = toModel({p_.NewX2, p_.NewY2});

    const LimitGroup group = LimitGroupOf(kind, storey);
    RectRegister& reg = RectRegisterOf(p_, kind, storey);
    if (group == LimitGroup::GravityRects2F && std::max(reg.count, int32_t{0}) + 1 == LimitTextsOf(group).capacity) {
        // The last slot of the second-storey gravity rectangles: the new
        // rectangle is shown before the warning.
        Canvas& c = ui_.PlanCanvas();
        c.pen.color = clBlue;
        c.pen.width = 4;
        c.pen.style = PenStyle::InsideFrame;
        c.brush.color = clBtnFace;
        c.brush.style = BrushStyle::Solid;
        c.rectangle(p_.NewX1, p_.NewY1, p_.NewX2, p_.NewY2);
    }
    if (!ApplyLimitRule(p_, ui_, group, reg.count)) {
        p_.DragState = 0;
        return RectOutcome::Refused;
    }
    TPlanRect& r = reg[reg.count];
    r.X1 = a.x;
    r.Y1 = a.y;
    r.X2 = b.x;
    r.Y2 = b.y;
    if (fields.kind >= 0) r.Kind = fields.kind;
    if (fields.code1 >= 0) r.Code1 = fields.code1;
    if (fields.code2 >= 0) r.Code2 = fields.code2;
    ui_.InvalidatePlan();
    p_.DragState = 0;
    return RectOutcome::Stored;
}

}  // namespace rk
