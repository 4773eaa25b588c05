// The foundation plan of the first storey: foundations as grey bars with
// their class, footing stones as crosses, and the room names.
#include <algorithm>
#include <string>

#include "core/draw/plan_print.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/slots.h"

namespace rk {

namespace {

constexpr Color kFoundationGrey = RGBColor(128, 128, 128);

// The class mark of a foundation; no mark for a class outside 1..3.
std::string FoundationClassMark(int32_t code1) {
    switch (code1) {
        case 1: return "Ⅰ";
        case 2: return "Ⅱ";
        case 3: return "Ⅲ";
        default: return {};
    }
}

void Legend(Canvas& c, const PageUnits& u) {
    c.font.name = "MS Pゴシック";
    c.font.size = 9;
    c.font.color = clBlack;
    c.brush.style = BrushStyle::Clear;
    struct Row {
        Real x, y;
        const char* text;
    };
    const Row rows[] = {
        {2400, 500, "凡例"},
        {2550, 585, "布、ベタ基礎立上り部を示す。"},
        {2550, 704, "束石、玉石を示す。"},
        {2400, 824, "仕様記号"},
        {2400, 884, "Ⅰ-鉄筋コンクリート"},
        {2400, 944, "Ⅱ-ひび割れ鉄筋コンクリート"},
        {2400, 1024, "Ⅱ-無筋コンクリート"},
        {2400, 1084, "Ⅱ-軽微なひび割れ無筋コンクリート"},
        {2400, 1144, "Ⅱ-足固め玉石"},
        {2400, 1204, "Ⅲ-その他の基礎"},
    };
    for (const Row& r : rows) c.textOut(u.T(r.x), u.T(r.y), r.text);

    SetPen(c, clBlack, 3);
    c.brush.style = BrushStyle::Solid;
    c.brush.color = kFoundationGrey;
    c.rectangle(u.T(2400), u.T(595), u.T(2520), u.T(608));
    c.pen.width = 6;
    c.line(u.T(2450), u.T(707), u.T(2450), u.T(747));
    c.line(u.T(2428), u.T(727), u.T(2470), u.T(727));
}

// Grey bars 12 units thick and 6 units short of each end (the insets
// rounded, not truncated), each with its class mark.
void Foundations(Canvas& c, const PageUnits& u, Dir d, const LineRegister50& reg) {
    for (int i : UsedSlots(reg)) {
        const TPlanSegment& f = reg[i];
        const Point p1 = MapPlan(u, kFoundationOrigin, f.X1, f.Y1);
        const Point p2 = MapPlan(u, kFoundationOrigin, f.X2, f.Y2);
        SetPen(c, clBlack, 3);
        c.brush.style = BrushStyle::Solid;
        c.brush.color = kFoundationGrey;
        const int inset = u.R(6);
        int64_t ax = 0, ay = 0;  // the mark's plan point, in 64 bits
        if (d == DirX) {
            c.rectangle(p1.x + inset, p1.y + inset, p2.x - inset, p2.y - inset);
            ax = RoundToInt(std::min<Real>(f.X1, f.X2) - 15 + HalfSpan(f.X1, f.X2));
            ay = int64_t{f.Y1} - 13;
        } else {
            c.rectangle(p1.x + inset, p1.y - inset, p2.x - inset, p2.y + inset);
            ax = int64_t{f.X1} - 14;
            ay = RoundToInt(std::min<Real>(f.Y1, f.Y2) - 6 + HalfSpan(f.Y1, f.Y2));
        }
        const std::string mark = FoundationClassMark(f.Code1);
        if (mark.empty()) continue;
        const Point m = MapPlan(u, kFoundationOrigin, ax, ay);
        DrawPlanLabel(c, m.x, m.y, 8, mark);
    }
}

// Crosses with arms of 10 units on the stone's mapped point.
void FootingStones(Canvas& c, const PageUnits& u, const FootingStoneRegister& reg) {
    for (int i : UsedSlots(reg)) {
        const Point p = MapPlan(u, kFoundationOrigin, reg[i].X1, reg[i].Y1);
        SetPen(c, clBlack, 6);
        const int arm = u.T(10);
        c.line(p.x - arm, p.y, p.x + arm, p.y);
        c.line(p.x, p.y - arm, p.x, p.y + arm);
    }
}

}  // namespace

void DrawFoundationPlan(SheetState& st) {
    Canvas& c = st.canvas();
    const Project& p = st.ctx.project;
    DrawPlanCaption(c, st.units, st.row.routine);
    Legend(c, st.units);
    DrawPrintedPlanGrid(c, st.units, kRowEndsFoundation);
    Foundations(c, st.units, DirX, p.Foundations[DirX]);
    Foundations(c, st.units, DirY, p.Foundations[DirY]);
    FootingStones(c, st.units, p.FootingStones);
    DrawPrintedRoomNames(c, st.units, kFoundationOrigin, p.plan(Storey1F).RoomNames);
}

}  // namespace rk
