// The required-strength sheets of both methods: the score window's tables
// of the floor-area load method and of Article 88, copied cell by cell.
#include <initializer_list>

#include "core/draw/sheet_cells.h"
#include "core/draw/sheet_drawings.h"
#include "core/draw/sheets_score.h"
#include "core/results/art88_shear.h"
#include "core/results/floor_load_tables.h"

namespace rk {

using sheet::Gothic;
using sheet::Put;
using sheet::TablePen;

namespace {

bool IsContinuation(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// Byte offset of the character with the 0-based index k (the text's size
// when it has fewer characters).
size_t CharOffset(const std::string& s, size_t k) {
    size_t pos = 0;
    for (size_t n = 0; n < k && pos < s.size(); ++n) {
        ++pos;
        while (pos < s.size() && IsContinuation(s[pos])) ++pos;
    }
    return pos;
}

// The first rows of a grid, one at each of the heights (page units), row by
// row: column col at 360 + pitch·col, each part truncated on its own.
void PutRows(Canvas& c, sheet::Truncate T, const TextGrid& g, std::initializer_list<int> heights, int pitch) {
    int r = 0;
    for (int y : heights) {
        for (int col = 0; col < g.colCount(); ++col) Put(c, T(360) + T(pitch * col), T(y), g.cell(col, r));
        ++r;
    }
}

}  // namespace

std::array<std::string, 3> FormulaPieces(const std::string& cell) {
    const size_t cut = CharOffset(cell, 14);
    const size_t eq = cell.find('=');
    std::array<std::string, 3> out;
    out[0] = cell.substr(0, cut);
    if (eq == std::string::npos) {
        out[2] = cell;
    } else {
        if (eq > cut) out[1] = cell.substr(cut, eq - cut);
        out[2] = cell.substr(eq);
    }
    return out;
}

void DrawRequiredStrengthFloorLoad(SheetState& st) {
    Canvas& c = st.canvas();
    const sheet::Truncate T{st.units};
    const FesGrids& g = st.ctx.project.Grids.Fes;

    TablePen(c, 2);
    auto table = [&](std::initializer_list<int> rows, std::initializer_list<int> cols) {
        const int top = *rows.begin(), bottom = *(rows.end() - 1);
        for (int y : rows) c.line(T(260), T(y), T(2240), T(y));
        for (int x : cols) c.line(T(x), T(top), T(x), T(bottom));
    };
    table({530, 590, 710, 830}, {260, 860, 1460, 2240});
    table({950, 1010, 1130}, {260, 860, 1460, 2240});
    table({1250, 1310, 1370}, {260, 780, 1230, 1680, 2240});
    table({1490, 1550, 1610}, {260, 425, 590, 755, 920, 1085, 1250, 1415, 1580, 1745, 1910, 2075, 2240});
    table({1730, 1790, 1970, 2150, 2330}, {260, 780, 1230, 1680, 2240});

    // Areas.
    Gothic(c, 9);
    Put(c, T(360), T(420) + T(7), "１）算定用面積は、必要耐力面積より転記");
    Put(c, T(360), T(480), "２）形状割増係数用短辺長さは、必要耐力面積シートより転記");
    Gothic(c, 10);
    PutRows(c, T, g.StringGrid52, {540, 600, 720}, 640);

    // Rfl, QKfl1, QKfl2.
    Gothic(c, 9);
    Put(c, T(360), T(900), "Rf,K1,K2の値を計算して記入");
    Gothic(c, 10);
    PutRows(c, T, g.StringGrid53, {960, 1020}, 640);

    // Shape factor.
    Gothic(c, 9);
    Put(c, T(360), T(1200), "該当する割増係数");
    Gothic(c, 10);
    PutRows(c, T, g.StringGrid54, {1260, 1320}, 460);

    // Snow load: its cells only in a calculation with snow; the ruled table
    // stays empty without.
    Gothic(c, 9);
    Put(c, T(360), T(1440), "積雪荷重(Ws)--積雪なしのときは表示されません。");
    Gothic(c, 10);
    if (st.ctx.project.ResultSnow.scores == 1)
        for (int col = 0; col < g.StringGrid56.colCount(); ++col)
            for (int r = SnowGrid::kDepthRow; r <= SnowGrid::kLoadRow; ++r)
                Put(c, T(280) + T(165 * col), T(1500 + 60 * r), g.StringGrid56.cell(col, r));

    // Formulas: the heads, the class labels, then each filled cell on three
    // lines, the k-th class from line 3k - 2 under the heads.
    using F = FormulaGrid;
    const TextGrid& f = g.StringGrid55;
    auto line = [](int classRow, int k) { return 60 * (3 * (classRow - F::kFirstClassRow + 1) - 2 + k); };
    for (int col = 0; col < f.colCount(); ++col) Put(c, T(360) + T(460 * col), T(1740), f.cell(col, F::kHeadRow));
    for (int r = F::kFirstClassRow; r <= F::kLastClassRow; ++r)
        Put(c, T(360), T(1740 + line(r, 0)), f.cell(F::kLabelCol, r) + (r == F::kLastClassRow ? "建物" : ""));
    for (int col = F::kFirstCaseCol; col < f.colCount(); ++col)
        for (int r = F::kFirstClassRow; r <= F::kLastClassRow; ++r) {
            const std::string& text = f.cell(col, r);
            if (text.empty()) continue;
            const std::array<std::string, 3> pieces = FormulaPieces(text);
            for (int k = 0; k < 3; ++k)
                Put(c, T(360) + T(460 * col), T(1740) + T(line(r, k)), pieces[static_cast<size_t>(k)]);
        }

    Gothic(c, 9);
    Put(c, T(360), T(2340), "注）");
    Put(c, T(360) + T(100), T(2340), "該当する建物の必要耐力を計算して記入");
    Put(c, T(360) + T(100), T(2400) - T(7),
        "2階建1階の必要耐力算定においては、形状割増係数を乗じてもとめる。平屋建の場合は、形状");
    Put(c, T(360) + T(100), T(2460) - T(14), "割増係数を乗じない");
}

void DrawRequiredStrengthArt88(SheetState& st) {
    Canvas& c = st.canvas();
    const sheet::Truncate T{st.units};
    const FesGrids& g = st.ctx.project.Grids.Fes;
    // The outer frame of a table; the tables have no inner rules.
    auto frame = [&](int top, int bottom) {
        c.line(T(200), T(top), T(2240), T(top));
        c.line(T(200), T(bottom), T(2240), T(bottom));
        c.line(T(200), T(top), T(200), T(bottom));
        c.line(T(2240), T(top), T(2240), T(bottom));
    };
    Gothic(c, 10);

    // Self weights: as many rows as the grid has; the frame holds 26.
    const TextGrid& w = g.StringGrid57;
    Put(c, T(660) - T(420), T(480) - T(120), "自重");
    for (int r = 0; r < w.rowCount(); ++r)
        Put(c, T(660) - T(420), T(480) + T(60 * r), w.cell(SelfWeightGrid::kPartCol, r));
    for (int col = SelfWeightGrid::kPartCol + 1; col <= SelfWeightGrid::kGroupCol; ++col)
        for (int r = 0; r < w.rowCount(); ++r) Put(c, T(660) + T(320 * col), T(480) + T(60 * r), w.cell(col, r));
    TablePen(c, 2);
    frame(470, 2030);

    // Rt.
    Put(c, T(660) - T(420), T(2220) - T(140), "Rt（振動特性係数）");
    for (int col = 0; col < RtGrid::kCols; ++col)
        for (int r = RtGrid::kHeadRow; r <= RtGrid::kValueRow; ++r)
            Put(c, T(660) + T(320 * col), T(2220) + T(60 * r), g.StringGrid58.cell(col, r));
    frame(2200, 2340);

    // Qi.
    Put(c, T(240), T(2520) - T(140), "必要耐力");
    for (int col = 0; col <= ShearGrid::kLastCol; ++col)
        for (int r = ShearGrid::kHeadRow; r <= ShearGrid::kFirstStoreyRow; ++r)
            Put(c, T(240) + T(200 * col), T(2520) + T(60 * r), g.StringGrid59.cell(col, r));
    frame(2500, 2700);
}

}  // namespace rk
