// The rectangle sheets of each storey: the average floor magnification, the
// required-strength areas and the centre of gravity. Each draws the storey's
// rectangles on the printed module grid and, under the plan, the table of
// the score window from which its result was taken.
#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/eccentricity_views.h"
#include "core/draw/plan_print.h"
#include "core/draw/sheet_cells.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/results/floor_load_tables.h"
#include "core/results/floor_magnification.h"
#include "core/results/gravity.h"
#include "core/results/rigidity.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Every layer of these sheets is mapped with one origin; the module grid's
// own pitch places the dimension lines.
constexpr PlanOrigin kOrigin{56.38L, 449.69L};
constexpr Real kGridPitch = 102.46L;

// More rows than a table can hold on its two pages: no table is printed.
constexpr int kMaxTableRows = 21;
constexpr int kRowsOnPage1 = 10;

const char* StoreyText(Storey s) { return s == Storey1F ? "1F" : "2F"; }

// A rectangle's corners on the page: left x1, bottom y1, right x2, top y2.
struct PageRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PageRect MapRect(const PageUnits& u, const TPlanRect& r) {
    const Point a = MapPlan(u, kOrigin, r.X1, r.Y1), b = MapPlan(u, kOrigin, r.X2, r.Y2);
    return {a.x, a.y, b.x, b.y};
}

// The module grid, its rows ending as on the column and wall plans.
void DrawModuleGrid(SheetState& st) { DrawPrintedPlanGrid(st.canvas(), st.units, kRowEndsColumnWall); }

struct LegendLine {
    Real x, y;
    int size;
    const char* text;
};

// Legend texts at rounded positions on a clear brush; a line that would run
// off the page is narrowed to end at its edge.
void DrawLegend(SheetState& st, const std::vector<LegendLine>& lines) {
    Canvas& c = st.canvas();
    SetBrush(c, c.brush.color, BrushStyle::Clear);
    for (const LegendLine& l : lines) {
        SetFont(c, l.size);
        TextOutWithin(c, st.units.R(l.x), st.units.R(l.y), l.text, st.layout.x);
    }
}

// The table under the plan: the grid rows from row 1 whose storey column
// (column 0 of both tables) holds the storey's text, in grid order, ten on
// page 1 and the rest on page 2, each page with the headers of columns
// 1..lastCol. Column c stands at 260 + pitch·c, column 0 at 360; line k at
// 4100 + 50k (page 2: 350 + 50k).
constexpr int kStoreyCol = FloorMagGrid::kStoreyCol;
static_assert(ReqAreaGrid::kStoreyCol == kStoreyCol);
void PrintStoreyTable(SheetState& st, const TextGrid& g, Storey s, int lastCol, Real pitch) {
    std::vector<int> rows;
    for (int r = 1; r < g.rowCount(); ++r)
        if (g.cell(kStoreyCol, r) == StoreyText(s)) rows.push_back(r);
    if (static_cast<int>(rows.size()) > kMaxTableRows) return;

    const PageUnits& u = st.units;
    auto page = [&](Real top, size_t from, size_t to) {
        Canvas& c = st.canvas();
        SetFont(c, 8);
        for (int col = 1; col <= lastCol; ++col) sheet::Put(c, u.T(260 + pitch * col), u.T(top), g.cell(col, 0));
        int k = 1;
        for (size_t i = from; i < to; ++i, ++k) {
            const int y = u.T(top + 50 * k);
            sheet::Put(c, u.T(360), y, g.cell(kStoreyCol, rows[i]));
            for (int col = 1; col <= lastCol; ++col) sheet::Put(c, u.T(260 + pitch * col), y, g.cell(col, rows[i]));
        }
    };
    const size_t first = std::min<size_t>(rows.size(), kRowsOnPage1);
    page(4100, 0, first);
    if (rows.size() > first) {
        SheetNewPage(st);
        page(350, first, rows.size());
    }
}

// ---- average floor magnification

const std::vector<LegendLine>& FloorMagLegend() {
    static const std::vector<LegendLine> lines = {
        {2400, 480, 9, "凡例 - "},
        {2400, 550, 8, "矩形内の床仕様数字は下記による。"},
        {2400, 600, 8, "( )は単位床倍率"},
        {2400, 700, 8, "1 -(0.24) 杉板12x180根太転ばし@500N50@150"},
        {2400, 750, 8, "2 -(0.24) 杉板12x180根太半欠@500N50@150"},
        {2400, 800, 8, "3 -(0.26) 杉板12x180根太落込@500N50@150"},
        {2400, 850, 8, "4 -(0.00) 吹抜・階段"},
        {2400, 900, 8, "5 -(0.70) 合板厚12根太転ばし@500N50@150"},
        {2400, 950, 8, "6 -(1.12) 合板厚12根太半欠@500N50@150"},
        {2400, 1000, 8, "7 -(1.40) 合板厚12根太落込@500N50@150"},
        {2400, 1050, 8, "8 -(0.10) 矩勾配杉板9x18垂木@500N50@150"},
        {2400, 1100, 8, "9 -(0.50) 矩勾配合板厚9垂木@500N50@150"},
        {2400, 1150, 8, "10 -(0.20) 5寸勾配杉板9x18垂木@500N50@150"},
        {2400, 1200, 8, "11 -(0.70) 5寸勾配合板厚9垂木@500N50@150"},
        {2400, 1300, 8, "12-(0.15) 火打梁負担面積5m2梁成105以上"},
        {2400, 1350, 8, "13-(0.18) 火打梁負担面積5m2梁成150以上"},
        {2400, 1400, 8, "14-(0.24) 火打梁負担面積5m2梁成240以上"},
        {2400, 1450, 8, "15-(0.00) 火打梁なし"},
        {2400, 1500, 8, "16-(0.30) 火打梁負担面積3.3m2梁成105以上"},
        {2400, 1550, 8, "17-(0.36) 火打梁負担面積3.3m2梁成150以上"},
        {2400, 1600, 8, "18-(0.48) 火打梁負担面積3.3m2梁成240以上"},
        {2400, 1650, 8, "19-(0.50) 火打梁負担面積2.5m2梁成105以上"},
        {2400, 1700, 8, "20-(0.60) 火打梁負担面積2.5m2梁成150以上"},
        {2400, 1750, 8, "21-(0.80) 火打梁負担面積2.5m2梁成240以上"},
    };
    return lines;
}

}  // namespace

void DrawFloorMagnificationSheet(SheetState& st) {
    const Project& project = st.ctx.project;
    DrawModuleGrid(st);
    Canvas& c = st.canvas();
    const RectRegister& reg = project.plan(st.row.storey).FloorSpecRects;
    for (int i : UsedSlots(reg)) {
        const TPlanRect& r = reg[i];
        const PageRect p = MapRect(st.units, r);
        SetBrush(c, clBtnFace, BrushStyle::Solid);
        SetPen(c, clBlack, 8, PenStyle::InsideFrame);
        c.rectangle(p.x1, p.y1, p.x2, p.y2);
        SetBrush(c, clBtnFace, BrushStyle::Clear);
        SetFont(c, 8);
        c.textOut(p.x1 + st.units.R(20), p.y1 - st.units.R(60), IntToStr(r.Code1) + "+" + IntToStr(r.Code2));
    }
    DrawLegend(st, FloorMagLegend());
    PrintStoreyTable(st, project.Grids.Fes.StringGrid4, st.row.storey, FloorMagGrid::kAverageCol, 250);
}

// ---- required-strength areas

void DrawRequiredAreaSheet(SheetState& st) {
    const Project& project = st.ctx.project;
    const Storey s = st.row.storey;
    DrawModuleGrid(st);
    Canvas& c = st.canvas();
    const RectRegister& reg = project.plan(s).ReqAreaRects;
    for (int i : UsedSlots(reg)) {
        const TPlanRect& r = reg[i];
        if (r.Kind < 1 || r.Kind > 3) continue;
        const PageRect p = MapRect(st.units, r);
        SetPen(c, clBlack, 8, PenStyle::InsideFrame);
        SetBrush(c, clBtnFace, BrushStyle::Solid);
        c.rectangle(p.x1, p.y1, p.x2, p.y2);
        // The label keeps the solid brush: it stands on the rectangle's colour.
        SetFont(c, 8);
        c.textOut(p.x1 + st.units.R(20), p.y1 - st.units.R(60), IntToStr(r.Kind));
    }
    DrawLegend(st, {
                       {2400, 585, 9, "凡例 - "},
                       {2550, 585, 8, "矩形内の数字は矩形種別を示す。"},
                       {2550, 645, 8, "1 -2階床・下屋"},
                       {2550, 705, 8, "2 -跳出しバルコニー"},
                       {2550, 765, 8, "3 -2階屋根"},
                   });
    PrintStoreyTable(st, project.Grids.Fes.StringGrid51, s, ReqAreaGrid::kSumCol, s == Storey1F ? 350 : 300);
}

namespace {

// ---- centre of gravity

const std::vector<LegendLine>& GravityLegend() {
    static const std::vector<LegendLine> lines = {
        {2400, 480, 9, "凡例 - "},
        {2400, 550, 8, "矩形内のA1 は1階重心矩形を示す。"},
        {2400, 600, 8, "矩形内の-1 数字は重心矩形Noを示す。"},
        {2400, 650, 8, "矩形内の(  )内数字は重心矩形種別を示す。"},
        {2480, 700, 8, "(1) は2階床矩形を示す。"},
        {2480, 750, 8, "(2) は跳ね出しバルコニ矩形を示す。"},
        {2480, 800, 8, "(3) は吹抜床矩形を示す。"},
        {2480, 850, 8, "(4) は軽い屋根矩形を示す。"},
        {2480, 900, 8, "(5) は重い屋根矩形を示す。"},
        {2480, 950, 8, "(6) は非常に重い屋根矩形を示す。"},
        {2480, 1000, 8, "(7) は小屋裏収納矩形を示す。"},
    };
    return lines;
}

// A filled dot whose bounds are centre ± 6 page units, each truncated.
void Dot(Canvas& c, const PageUnits& u, int x, int y) {
    const Real r = 6 * u.s;
    c.ellipse(TruncToInt(x - r), TruncToInt(y - r), TruncToInt(x + r), TruncToInt(y + r));
}

// The table turned: the captions and grid columns first..last become
// printed rows 0, 1, 2 ...; the rectangle rows and the storey's sums printed
// columns, without the spacer row between them.
void PrintGravityRows(Canvas& c, const PageUnits& u, const TextGrid& g, Real top, Real pitch, int first, int last) {
    using G = GravityGrid;
    auto row = [&](int col, int k) {
        const int y = u.T(top + pitch * k);
        for (int r = G::kFirstRectRow; r <= G::kLastSumRow; ++r) {
            if (r == G::kSpacerRow) continue;
            const int j = r < G::kSpacerRow ? r : r - 1;
            sheet::Put(c, u.T(260 + 270 * j), y, g.cell(col, r));
        }
    };
    row(G::kCaptionCol, 0);
    int k = 1;
    for (int col = first; col <= last; ++col, ++k) row(col, k);
}

}  // namespace

void DrawGravitySheet(SheetState& st) {
    const Project& p = st.ctx.project;
    const Storey s = st.row.storey;
    const bool lower = s == Storey1F;
    // The print run's table, never the score window's, whose rectangle rows
    // its deactivation empties.
    const TextGrid& table = st.ctx.gravityTable(s);

    const PageUnits& u = st.units;
    Canvas& c = st.canvas();
    DrawModuleGrid(st);
    if (lower) DrawLegend(st, GravityLegend());

    int32_t maxX = 0, minY = 0;
    ColumnExtents(p, s, maxX, minY);
    const int left = u.T(260), bottom = u.T(4034);
    const int rightX = u.T((int64_t{maxX} - kGridX0) * kGridPitch / kModulePx + 260);
    const int topY = u.T((int64_t{minY} - kPlanTop) * kGridPitch / kModulePx + 550);
    const GravitySums& sums = p.Gravity[static_cast<size_t>(s)];
    const RectRegister& reg = p.plan(s).GravityRects;
    for (int i : UsedSlots(reg)) {
        const TPlanRect& r = reg[i];
        const PageRect pr = MapRect(u, r);
        const int cx = static_cast<int>(int64_t{pr.x1} + (int64_t{pr.x2} - pr.x1) / 2);
        const int cy = static_cast<int>(int64_t{pr.y1} - (int64_t{pr.y1} - pr.y2) / 2);

        SetPen(c, clBlack, 8, PenStyle::InsideFrame);
        SetBrush(c, clWhite, BrushStyle::Solid);
        c.rectangle(pr.x1, pr.y1, pr.x2, pr.y2);
        if (r.Kind == 7) {
            c.line(pr.x1 + 4, pr.y1 - 4, pr.x2 - 4, pr.y2 + 4);
            c.line(pr.x1 + 4, pr.y2 + 4, pr.x2 - 4, pr.y1 - 4);
        }
        SetFont(c, 8);
        c.textOut(pr.x1 + u.R(12), pr.y1 - u.R(60),
                  std::string(lower ? "A1-" : "A2-") + IntToStr(i) + "(" + IntToStr(r.Kind) + ")");

        SetPen(c, clBlack, 1, PenStyle::Solid);
        SetBrush(c, clBlack, BrushStyle::Solid);
        const int step = u.T(51.23L * i + 51.23L);
        const int rowY = topY - step;
        if (550 * u.s <= rowY && rowY <= 4034 * u.s && cx <= 2166 * u.s) {
            c.line(left, rowY, cx, rowY);
            Dot(c, u, left, rowY);
            Dot(c, u, cx, rowY);
            SetFont(c, 8);
            SetBrush(c, clWhite, BrushStyle::Solid);
            c.textOut((left + cx) / 2, RoundToInt(rowY - 24 * u.s), sums.CentroidXText[i]);
        }
        SetBrush(c, clBlack, BrushStyle::Solid);
        const int colX = rightX + step;
        if (260 * u.s <= colX && colX <= 2166 * u.s && cy <= 4034 * u.s) {
            c.line(colX, bottom, colX, cy);
            Dot(c, u, colX, bottom);
            Dot(c, u, colX, cy);
            SetFont(c, 8);
            SetBrush(c, clWhite, BrushStyle::Solid);
            c.textOut(RoundToInt(colX - 39 * u.s), (bottom + cy) / 2, sums.CentroidYText[i]);
        }
        SetBrush(c, c.brush.color, BrushStyle::Clear);
    }

    const int n = table.colCount() - 1;
    const Real pitch = lower ? 50 : 60;
    if (n <= kMaxTableRows) {
        SetFont(c, 8);
        PrintGravityRows(c, u, table, 4100, pitch, 1, std::min(n, kRowsOnPage1));
        if (n > kRowsOnPage1) {
            SheetNewPage(st);
            SetFont(c, lower ? 9 : 8);
            PrintGravityRows(c, u, table, 350, pitch, kRowsOnPage1 + 1, 2 * kRowsOnPage1);
        }
    }
}

}  // namespace rk
