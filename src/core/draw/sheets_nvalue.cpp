// The N-value calculation sheet of one frame line: the elevation of the line
// over both storeys and, under it, the rows of the N-value table that belong
// to the line, continued on further pages.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/draw/nvalue_views.h"
#include "core/draw/sheet_drawings.h"
#include "core/model/plan_geometry.h"
#include "core/results/nvalue.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr const char* kFace = "MS Pゴシック";

// The x of each of the table's columns (page units).
constexpr Real kColumnX[kNValueGridColumns] = {180, 290, 400, 510, 620, 730, 840, 1170, 1500, 1830, 2160, 2490, 2930, 3150};

// Table rows on the first page and on each further page.
constexpr int kFirstPageRows = 26;
constexpr int kLaterPageRows = 39;

// The elevation's dotted grid: the verticals of the line's axis, labelled
// X0.. (an X-direction line) or Y0.. (a Y-direction line, Y0 at the left),
// and the three storey lines.
void ElevationGrid(Canvas& c, const PageUnits& u, Dir d) {
    const int verticals = d == DirX ? 20 : 35;
    const char* axis = d == DirX ? "X" : "Y";
    const Real right = d == DirX ? 1680 : 2880;
    for (int i = 0; i < verticals; ++i) {
        c.pen = Pen{clBlack, 1, PenStyle::Dot, PenMode::Copy};
        c.brush.style = BrushStyle::Clear;
        const int x = u.T(160 + 80 * i);
        c.line(x, u.T(406), x, u.T(806));
        c.line(x, u.T(382), x, u.T(398));
        c.font.name = kFace;
        c.font.size = 8;
        c.font.color = clBlack;
        c.textOut(u.T(137 + 80 * i), u.T(332), axis + IntToStr(i));
    }
    for (int k = 0; k <= 2; ++k) {
        const int y = u.T(406 + 200 * k);
        c.line(u.T(160), y, u.T(right), y);
    }
}

// A storey's band on paper: 80 units a module from the grid's X0 or Y0, the
// Pw labels 35 units left of their column on two rows that alternate.
ElevationBand PaperBand(const PageUnits& u, Dir d, Storey s) {
    const bool upper = s == Storey2F;
    // Where a position along the line lies, in modules, read through its
    // two-decimal text as every step of the N-values reads it: from x = 0 on
    // an X-direction line (X0 two modules in, where a Y-direction line's
    // band starts at 160), from Y0 on a Y-direction line.
    auto modules = [d](Real along) {
        return RoundByPattern("0.00", d == DirX ? along / kModulePx : (kGridY0 - along) / kModulePx);
    };
    const Real left = d == DirX ? 0 : 160;
    // Label rows for odd and even n.
    const Real odd = upper ? 500 : 700;
    const Real even = d == DirX ? (upper ? 450 : 650) : (upper ? 550 : 750);

    ElevationBand band;
    band.top = u.T(upper ? 406 : 606);
    band.bottom = u.T(upper ? 606 : 806);
    band.x = [u, modules, left](Real along) { return u.R(modules(along) * 80 + left); };
    band.label = [u, modules, left, odd, even](const TFrameRecord& r, int n) {
        return Point{u.R(modules(r[FrameField::Position]) * 80 + left - 35), u.T(n % 2 == 1 ? odd : even)};
    };
    band.penWidth = 4;
    band.fromBottom = true;
    band.solidAfterPanel = false;
    band.panelBrush = RGBColor(128, 128, 128);
    band.labelSize = 8;
    band.labelBrush = clWhite;
    band.labelBrushSolid = false;
    return band;
}

// One table row: the cells of a grid row at their columns; empty cells
// print nothing.
void TableRow(Canvas& c, const PageUnits& u, const TextGrid& g, int gridRow, int y) {
    for (int col = 0; col < kNValueGridColumns; ++col) {
        const std::string& text = g.cell(col, gridRow);
        if (!text.empty()) c.textOut(u.T(kColumnX[col]), y, text);
    }
}

void TableFont(Canvas& c) {
    c.font.name = kFace;
    c.font.size = 8;
    c.font.color = clBlack;
}

}  // namespace

void DrawNValueSheet(SheetState& st) {
    const SheetContext& ctx = st.ctx;
    const Project& p = ctx.project;
    const std::string& entry = st.entry;
    const size_t at = entry.find("通軸組");
    const std::string lineName = at == std::string::npos ? std::string() : entry.substr(0, at);
    const char letter = entry.empty() ? '\0' : entry[0];

    Canvas& c = st.canvas();
    const PageUnits& u = st.units;

    // Y-lines are X-direction frame lines, X-lines Y-direction ones.
    if (letter == 'Y' || letter == 'X') {
        const Dir d = letter == 'Y' ? DirX : DirY;
        ElevationGrid(c, u, d);
        const std::string name = lineName + "通";
        if (p.StoreyCount == 2) DrawElevationBand(c, p, Storey2F, d, name, PaperBand(u, d, Storey2F));
        if (p.StoreyCount == 1 || p.StoreyCount == 2)
            DrawElevationBand(c, p, Storey1F, d, name, PaperBand(u, d, Storey1F));
    }

    // The grid rows of the line: data and separator rows of the four tables,
    // no further than the table reaches.
    const TextGrid& g = ctx.NValueTable;
    int64_t last = kNValueGridSeparators;
    for (const auto& storey : p.NValueRows)
        for (int32_t n : storey) last += n;
    last = std::min<int64_t>(last, g.rowCount() - 1);
    std::vector<int> rows;
    if (!lineName.empty())
        for (int r = 1; r <= last; ++r)
            if (g.cell(0, r) == lineName) rows.push_back(r);

    TableFont(c);
    TableRow(c, u, g, 0, u.T(900));
    const size_t firstPage = std::min<size_t>(rows.size(), kFirstPageRows);
    for (size_t i = 0; i < firstPage; ++i) TableRow(c, u, g, rows[i], u.T(900 + 50 * static_cast<Real>(i + 1)));
    for (size_t from = firstPage; from < rows.size(); from += kLaterPageRows) {
        SheetNewPage(st);
        TableFont(c);
        TableRow(c, u, g, 0, u.T(280));
        const size_t to = std::min(rows.size(), from + kLaterPageRows);
        for (size_t i = from; i < to; ++i) TableRow(c, u, g, rows[i], u.T(280 + 50 * static_cast<Real>(i - from + 1)));
    }
}

}  // namespace rk
