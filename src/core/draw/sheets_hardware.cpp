// The notified-hardware plans of both storeys: the storey's walls as grey
// bars on the module grid and, at every column end for which the N-value run
// chose a hardware class, a white square with the class of the X-direction
// line at its upper left and of the Y-direction line at its lower right;
// the legend to the right of the plan.
#include <string>

#include "core/draw/plan_print.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/plan_geometry.h"
#include "core/model/slots.h"

namespace rk {

namespace {

constexpr Color kWallGrey = RGBColor(128, 128, 128);

// The hardware classes as the printed plan names them: the label at the
// column, the symbol and the text of the legend. The N-value window names
// them otherwise.
struct PrintedClass {
    const char* label;
    const char* symbol;
    const char* text;
};
const PrintedClass kClasses[15] = {
    {"釘", "釘", "釘打、カスガイを示す"},
    {"PL", "PL", "CPL金物"},
    {"VP", "VP", "CPT,VP金物"},
    {"羽", "羽", "羽子板ﾎﾞﾙﾄor短冊金物"},
    {"羽ｽｸ", "羽ｽｸ", "羽子板ﾎﾞﾙﾄor短冊金物"},
    {"HD10", "10", "HD-10"},
    {"HD15", "15", "HD-15"},
    {"HD20", "20", "HD-20"},
    {"HD25", "25", "HD-25"},
    {"HD30", "30", "HD-30"},
    {"HD35", "35", "HD-35"},
    {"HD40", "40", "HD-40"},
    {"HD45", "45", "HD-45"},
    {"HD50", "50", "HD-50"},
    {"HD55", "55", "HD-55"},
};

const PrintedClass* ClassOf(int32_t code) { return code >= 1 && code <= 15 ? &kClasses[code - 1] : nullptr; }

// Grey bars 8 units to each side of the axis, 13 units short of each end.
// The pen keeps the style the grid left.
void Walls(Canvas& c, const PageUnits& u, const StoreyRegisters& plan) {
    for (Dir d : {DirX, DirY}) {
        const LineRegister100& walls = plan.Walls[d];
        for (int i : UsedSlots(walls)) {
            const TPlanSegment& w = walls[i];
            const Point p1 = MapPlan(u, kColumnWallOrigin, w.X1, w.Y1);
            const Point p2 = MapPlan(u, kColumnWallOrigin, w.X2, w.Y2);
            c.pen.color = clBlack;
            c.pen.width = 2;
            c.pen.mode = PenMode::Copy;
            c.brush = Brush{kWallGrey, BrushStyle::Solid};
            if (d == DirX)
                c.rectangle(p1.x + u.T(13), p1.y + u.T(8), p2.x - u.T(13), p2.y - u.T(8));
            else
                c.rectangle(p1.x + u.T(8), p1.y - u.T(13), p2.x - u.T(8), p2.y + u.T(13));
        }
    }
}

// The marks of one direction: every entry the model holds that has a
// position, its square and its label; a code outside the table prints the
// square alone.
void Marks(Canvas& c, const PageUnits& u, const Project& p, Storey s, Dir d) {
    const auto& marks = p.HardwareMarks[s][d];
    const int labelSize = s == Storey2F && d == DirY ? 7 : 6;
    for (size_t k = 1; k < marks.size(); ++k) {
        const THardwareMark& m = marks[k];
        if (m.X < kPlanLeft || m.Y < kPlanTop) continue;
        const Point at = MapPlan(u, kColumnWallOrigin, m.X, m.Y);
        SetPen(c, clBlack, 2);
        c.brush = Brush{clWhite, BrushStyle::Solid};
        c.rectangle(at.x - u.T(13), at.y - u.T(13), at.x + u.T(13), at.y + u.T(13));
        const PrintedClass* cls = ClassOf(m.Code);
        if (!cls) continue;
        SetFont(c, labelSize);
        if (d == DirX) c.textOut(at.x - u.T(50), at.y - u.T(44), cls->label);
        else c.textOut(at.x + u.T(18), at.y + u.T(10), cls->label);
    }
}

// The legend right of the plan, on its own columns ix(0..3) and rows
// iy(0..25); the second storey's columns are a little narrower.
void Legend(Canvas& c, const PageUnits& u, Storey s) {
    const int step = s == Storey2F ? 16 : 18;
    auto ix = [&](int i) { return u.R(static_cast<Real>(828 + step * i) * kPlanToPage + 107.48L); };
    auto iy = [&](int j) { return u.R(static_cast<Real>(140 + 16 * j) * kPlanToPage + 107.48L); };
    auto leader = [&](int j) {
        SetPen(c, clBlack, 3);
        c.brush.style = BrushStyle::Clear;
        c.line(ix(2), iy(j), ix(2) + u.R(22.768L), iy(j));
    };

    SetFont(c, 10);
    c.brush.style = BrushStyle::Clear;
    c.textOut(ix(0) + u.R(30), iy(0) + u.R(30), "凡例");

    SetPen(c, clBlack, 3);
    c.brush.style = BrushStyle::Clear;
    c.rectangle(ix(1) - u.R(8.538L), iy(3) - u.R(11.384L), ix(1) + u.R(11.384L), iy(3) + u.R(11.384L));
    SetFont(c, 7);
    c.brush.style = BrushStyle::Clear;
    c.textOut(ix(1) - u.R(45.536L), iy(3) - u.R(34.152L), "釘");
    c.textOut(ix(1) + u.R(11.384L), iy(3) + u.R(11.384L), "PL");
    leader(3);

    struct Row {
        int j;
        int code;  // the class whose symbol and text the row shows; 0: the text alone
        const char* text;
        bool leader;
    };
    static const Row kRows[] = {
        {3, 0, "柱を示す。", false},         {4, 0, "柱左上の文字はX方向", false}, {5, 0, "告示金物", false},
        {6, 0, "柱右下の文字はY方向", false}, {7, 0, "告示金物", false},          {9, 1, nullptr, true},
        {10, 2, nullptr, true},            {11, 3, nullptr, true},             {12, 4, nullptr, true},
        {13, 0, "(ｽｸﾘｭｳ釘なし)", false},      {14, 5, nullptr, false},            {15, 0, "(ｽｸﾘｭｳ釘あり)", false},
        {16, 6, nullptr, true},            {17, 7, nullptr, true},             {18, 8, nullptr, true},
        {19, 9, nullptr, true},            {20, 10, nullptr, true},            {21, 11, nullptr, true},
        {22, 12, nullptr, true},           {23, 13, nullptr, true},            {24, 14, nullptr, true},
        {25, 15, nullptr, true},
    };
    SetFont(c, 8);
    for (const Row& row : kRows) {
        const int y = iy(row.j) - u.R(17.076L);
        const PrintedClass* cls = ClassOf(row.code);
        if (cls) c.textOut(ix(1) - u.R(11.384L), y, cls->symbol);
        c.textOut(ix(3), y, cls ? cls->text : row.text);
    }
    // Row 3's leader stands beside the sample column, drawn with it.
    for (const Row& row : kRows)
        if (row.leader) leader(row.j);
}

}  // namespace

void DrawHardwarePlan(SheetState& st) {
    Canvas& c = st.canvas();
    const PageUnits& u = st.units;
    const Project& p = st.ctx.project;
    const Storey s = st.row.storey;
    DrawPlanCaption(c, u, st.row.routine);
    DrawPrintedPlanGrid(c, u, kRowEndsColumnWall);
    Walls(c, u, p.plan(s));
    Marks(c, u, p, s, DirX);
    Marks(c, u, p, s, DirY);
    Legend(c, u, s);
}

}  // namespace rk
