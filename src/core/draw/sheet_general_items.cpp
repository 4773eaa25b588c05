// The general-items sheet (一般事項・補強方針): three portrait pages that
// print what the general-items window holds, laid out on one grid of columns
// of 107.48 and rows of 60 page units. Nothing is computed: the general items
// as the print-selection dialog refreshed them, the window's texts, marks and
// policy lines, the grid module and the user-defined elements are printed as
// they stand.
#include <string>
#include <vector>

#include "core/draw/sheet_drawings.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr Real kColumn = 107.48L;  // page units per column of the layout grid
constexpr Real kRow = 60.0L;       // page units per row

// The layout grid in device pixels. A grid position is truncated by itself;
// an offset d added to it is truncated by itself too.
struct Layout {
    PageUnits u;
    int x(int i) const { return TruncToInt(static_cast<Real>(i) * kColumn * u.s); }
    int y(int j) const { return TruncToInt(static_cast<Real>(j) * kRow * u.s); }
    int d(Real units) const { return u.T(units); }
    // The rule above row j.
    int rule(int j) const { return y(j) - d(10); }
    // The vertical edges the tables share.
    int left() const { return x(2) + d(60); }
    int value() const { return x(6) - d(30); }
    int number() const { return x(15) - d(30); }
    int mark() const { return x(18) - d(30); }
    int after() const { return x(19) + d(30); }
    int right() const { return x(21); }
};

// What one page of the sheet draws with.
struct Page {
    Canvas& c;
    Layout g;
    const SheetContext& ctx;

    void font(int size) {
        c.font.name = "MS Pゴシック";
        c.font.size = size;
        c.font.style = 0;
        c.font.color = clBlack;
    }
    // An empty text prints nothing.
    void text(int x, int y, const std::string& s) {
        if (!s.empty()) c.textOut(x, y, s);
    }
    void textAt(int col, int row, const std::string& s) { text(g.x(col), g.y(row), s); }
    void rulePen() {
        c.pen = Pen{clBlack, 2, PenStyle::Solid, PenMode::Copy};
        c.brush.style = BrushStyle::Clear;
    }
    void hline(int x1, int x2, int y) {
        c.moveTo(x1, y);
        c.lineTo(x2, y);
    }
    void vline(int x, int y1, int y2) {
        c.moveTo(x, y1);
        c.lineTo(x, y2);
    }
    const std::string& item(int k) const { return ctx.project.GeneralItems.at(static_cast<size_t>(k)); }
    const std::string& combo(int n) const { return ctx.form.ComboBox.at(static_cast<size_t>(n)).text; }
    bool checked(int n) const { return n > 0 && ctx.form.CheckBox.at(static_cast<size_t>(n)); }
};

// ---- Check tables

enum class CheckTableId { Building, Specifications, SpecificationsContinued, Heights, Problems };

// Where a choice row's text comes from: a general item, the text of a combo
// box of the window, or nothing (the second row of a one-row item).
struct Source {
    enum Kind { None, Item, Combo } kind = None;
    int n = 0;
};
constexpr Source kNone{};
constexpr Source Item(int k) { return {Source::Item, k}; }
constexpr Source Combo(int n) { return {Source::Combo, n}; }

// One item of a check table: its caption in row r, its two choice rows
// (r and r + 1) and the 現況 / 補強後 boxes of each row (0: none).
struct CheckItem {
    CheckTableId table;
    int row;
    const char* caption;
    Source first, second;
    int now1, now2, after1, after2;
};

using CT = CheckTableId;
const CheckItem kCheckItems[] = {
    {CT::Building, 21, "階　数", Item(25), Item(26), 1, 3, 2, 4},
    {CT::Building, 23, "用　途", Item(27), Item(28), 5, 7, 6, 8},
    {CT::Building, 25, "地階・地下車庫", Item(29), Item(30), 9, 11, 10, 12},
    {CT::Specifications, 41, "2階床下地仕様", Item(31), Item(32), 13, 15, 14, 16},
    {CT::Specifications, 43, "下屋下地仕様", Item(33), Item(34), 17, 19, 18, 20},
    {CT::Specifications, 45, "屋根下地仕様", Item(35), Item(36), 21, 23, 22, 24},
    {CT::Specifications, 47, "筋カイ仕様", Item(37), Item(38), 25, 27, 26, 28},
    {CT::Specifications, 49, "2階柱頭柱脚", Item(39), Item(40), 29, 31, 30, 32},
    {CT::SpecificationsContinued, 4, "1階柱頭柱脚", Item(41), Item(42), 33, 35, 34, 36},
    {CT::SpecificationsContinued, 6, "建物仕様", Item(43), Item(44), 37, 39, 38, 40},
    {CT::SpecificationsContinued, 8, "基礎仕様", Item(45), Item(46), 41, 43, 42, 44},
    {CT::SpecificationsContinued, 10, "地　盤", Combo(23), kNone, 45, 0, 46, 0},
    {CT::SpecificationsContinued, 12, "地　形", Item(48), kNone, 47, 0, 48, 0},
    {CT::SpecificationsContinued, 14, "積雪深", Item(131), kNone, 69, 0, 70, 0},
    {CT::SpecificationsContinued, 16, "地震地域係数", Item(132), kNone, 71, 0, 72, 0},
    {CT::Heights, 20, "最高の高さ", Combo(38), Combo(39), 73, 75, 74, 76},
    {CT::Heights, 22, "軒高", Combo(40), Combo(41), 77, 79, 78, 80},
    {CT::Heights, 24, "2F階高", Combo(42), Combo(43), 81, 83, 82, 84},
    {CT::Heights, 26, "1F階高", Combo(44), Combo(45), 85, 87, 86, 88},
    {CT::Heights, 28, "1F床高", Combo(46), Combo(47), 89, 91, 90, 92},
    {CT::Heights, 30, "2階妻勾配(寸)", Combo(48), Combo(49), 93, 95, 94, 96},
    {CT::Heights, 32, "2階屋根軒出", Combo(50), Combo(51), 97, 99, 98, 100},
    {CT::Heights, 34, "1階妻勾配(寸)", Combo(52), Combo(53), 101, 103, 102, 104},
    {CT::Heights, 36, "1階屋根軒出", Combo(54), Combo(55), 105, 107, 106, 108},
    {CT::Problems, 23, "地盤の破壊", Item(49), Item(50), 49, 51, 50, 52},
    {CT::Problems, 25, "基礎の破損", Item(51), Item(52), 53, 55, 54, 56},
    {CT::Problems, 27, "床面等の損傷", Item(53), Item(54), 57, 59, 58, 60},
    {CT::Problems, 29, "横架材の接合", Item(55), Item(56), 61, 63, 62, 64},
    {CT::Problems, 31, "瓦等落下防止", Item(57), Item(58), 65, 67, 66, 68},
};

// The rule pattern of a check table. A table with heading cells has its
// heading, "現況" and "補強後" in the heading row and a rule over the mark
// columns above it; the heights table has only a caption in its heading row.
struct CheckTable {
    CheckTableId id;
    int headingRow;  // 0: none
    const char* heading;
    bool headingCells;
    int firstFull, lastFull;  // rows whose rule runs the full width
    int closing;              // row of the closing rule from the value edge
};

const CheckTable kBuilding{CT::Building, 20, "該当項目にレ印記入", true, 21, 26, 28};
const CheckTable kSpecifications{CT::Specifications, 40, "仕様記入、該当項目にレ印記入", true, 41, 50, 51};
const CheckTable kSpecificationsContinued{CT::SpecificationsContinued, 0, "", false, 4, 17, 18};
const CheckTable kHeights{CT::Heights, 19, "高さ関係 (単位長さm、勾配寸)", false, 20, 37, 38};
const CheckTable kProblems{CT::Problems, 22, "評点に反映しない問題点の改修  (該当項目にレ印記入)", true, 23, 32, 33};

std::string SourceText(const Page& pg, Source s) {
    switch (s.kind) {
        case Source::Item: return pg.item(s.n);
        case Source::Combo: return pg.combo(s.n);
        case Source::None: break;
    }
    return {};
}

void DrawCheckTable(Page& pg, const CheckTable& t) {
    const Layout& g = pg.g;
    pg.font(10);
    if (t.headingRow != 0) {
        pg.textAt(3, t.headingRow, t.heading);
        if (t.headingCells) {
            pg.textAt(18, t.headingRow, "現況");
            pg.text(g.x(19) + g.d(60), g.y(t.headingRow), "補強後");
        }
    }
    std::vector<int> itemRows;
    for (const CheckItem& it : kCheckItems) {
        if (it.table != t.id) continue;
        itemRows.push_back(it.row);
        pg.textAt(3, it.row, it.caption);
        pg.textAt(6, it.row, SourceText(pg, it.first));
        pg.textAt(6, it.row + 1, SourceText(pg, it.second));
        if (pg.checked(it.now1)) pg.textAt(18, it.row, "レ");
        if (pg.checked(it.after1)) pg.textAt(20, it.row, "レ");
        if (pg.checked(it.now2)) pg.textAt(18, it.row + 1, "レ");
        if (pg.checked(it.after2)) pg.textAt(20, it.row + 1, "レ");
    }

    pg.rulePen();
    const int top = t.headingCells ? t.headingRow : t.firstFull;
    if (t.headingCells) pg.hline(g.mark(), g.right(), g.rule(t.headingRow));
    for (int j = t.firstFull; j <= t.lastFull; ++j) pg.hline(g.left(), g.right(), g.rule(j));
    pg.hline(g.value(), g.right(), g.rule(t.closing));
    for (int r : itemRows) pg.vline(g.left(), g.rule(r), g.rule(r + 1));
    pg.vline(g.value(), g.rule(t.firstFull), g.rule(t.closing));
    for (int edge : {g.mark(), g.after(), g.right()}) pg.vline(edge, g.rule(top), g.rule(t.closing));
}

// ---- Page 1

void DrawPlanBlock(Page& pg) {
    const Layout& g = pg.g;
    pg.font(10);
    pg.textAt(3, 7, "補強計画");
    pg.textAt(11, 7, "設計者住所");
    if (pg.item(3) != "0") pg.textAt(14, 7, pg.item(3));
    pg.textAt(3, 8, "回数");
    pg.textAt(7, 8, pg.item(1) + "  回目");
    pg.textAt(11, 8, "氏名");
    if (pg.item(4) != "0") pg.textAt(14, 8, pg.item(4));

    pg.rulePen();
    const int top = g.rule(7), bottom = g.y(9);
    auto box = [&](int x1, int divider, int x2) {
        pg.hline(x1, x2, top);
        pg.hline(x1, x2, bottom);
        pg.vline(x1, top, bottom);
        pg.vline(divider, top, bottom);
        pg.vline(x2, top, bottom);
    };
    box(g.left(), g.x(5), g.x(8) + g.d(60));
    box(g.x(11) - g.d(60), g.x(14) - g.d(60), g.right());
}

void DrawPolicy(Page& pg) {
    const Layout& g = pg.g;
    pg.font(10);
    pg.textAt(3, 10, "補強方針（現況の診断では未記入）");
    const std::vector<std::string>& lines = pg.ctx.form.MemoLines;
    for (size_t i = 0; i < 8 && i < lines.size(); ++i) pg.textAt(3, 11 + static_cast<int>(i), lines[i]);

    pg.rulePen();
    pg.c.rectangle(g.left(), g.rule(11), g.right(), g.y(19));
    pg.c.pen = Pen{clBlack, 1, PenStyle::Dot, PenMode::Copy};
    for (int j = 12; j <= 18; ++j) pg.hline(g.left(), g.right(), g.rule(j));
}

// A floor-area figure: its text, the unit "m" and a raised "2" in size 6
// after it in the column `unitColumn`.
void DrawFigure(Page& pg, int x, int unitColumn, int row, const std::string& figure) {
    const Layout& g = pg.g;
    pg.text(x, g.y(row), figure);
    pg.textAt(unitColumn, row, "m");
    pg.font(6);
    pg.text(g.x(unitColumn) + g.d(30), g.y(row) - g.d(3), "2");
    pg.font(10);
}

void DrawNowFigure(Page& pg, int row, const std::string& figure) {
    DrawFigure(pg, pg.g.x(16) - pg.g.d(30), 17, row, figure);
}
void DrawAfterFigure(Page& pg, int row, const std::string& figure) {
    DrawFigure(pg, pg.g.x(19) - pg.g.d(30), 20, row, figure);
}

void DrawAreaHeading(Page& pg, int row, const char* heading) {
    pg.textAt(3, row, heading);
    pg.textAt(16, row, "現況");
    pg.textAt(19, row, "補強後");
}

// The outer rules of a floor-area table: heading row h, first figure row
// h + 1 (captioned), last rule at row `bottom`.
void DrawAreaRules(Page& pg, int h, int bottom) {
    const Layout& g = pg.g;
    pg.rulePen();
    pg.hline(g.number(), g.right(), g.rule(h));
    pg.hline(g.left(), g.right(), g.rule(h + 1));
    pg.hline(g.left(), g.right(), g.rule(h + 2));
    for (int j = h + 3; j <= bottom; ++j) pg.hline(g.value(), g.right(), g.rule(j));
    pg.vline(g.left(), g.rule(h + 1), g.rule(h + 2));
    pg.vline(g.value(), g.rule(h + 1), g.rule(bottom));
    for (int edge : {g.number(), g.mark(), g.right()}) pg.vline(edge, g.rule(h), g.rule(bottom));
}

void DrawFloorAreas(Page& pg) {
    pg.font(10);
    DrawAreaHeading(pg, 29, "数値記入");
    pg.textAt(3, 30, "床面積等");
    const char* const names[] = {"1階床面積", "2階床面積", "地階床面積", "延床面積", "建築面積"};
    for (int i = 0; i < 5; ++i) {
        const int row = 30 + i;
        pg.textAt(6, row, names[i]);
        DrawNowFigure(pg, row, pg.item(13 + i));
        DrawAfterFigure(pg, row, pg.item(18 + i));
    }
    DrawAreaRules(pg, 29, 35);
}

void DrawEnlargement(Page& pg) {
    const Layout& g = pg.g;
    pg.font(10);
    DrawAreaHeading(pg, 36, "耐震補強計画で増減する床面積記入");
    pg.textAt(3, 37, "増築・減築");
    pg.textAt(6, 37, "増築");
    DrawAfterFigure(pg, 37, pg.item(23));
    pg.textAt(6, 38, "減築");
    DrawAfterFigure(pg, 38, pg.item(24));
    DrawAreaRules(pg, 36, 39);
    // The 現況 cells are struck through from lower left to upper right.
    for (int row : {37, 38}) {
        pg.c.moveTo(g.number(), g.rule(row + 1));
        pg.c.lineTo(g.mark(), g.rule(row));
    }
}

// ---- Page 2

void DrawGridRow(Page& pg) {
    const Layout& g = pg.g;
    pg.font(10);
    pg.textAt(3, 40, "グリッド");
    pg.textAt(6, 40, "@" + IntToStr(pg.ctx.project.GridModule));
    pg.rulePen();
    pg.hline(g.left(), g.mark(), g.rule(40));
    pg.hline(g.left(), g.mark(), g.rule(41));
    for (int edge : {g.left(), g.value(), g.mark()}) pg.vline(edge, g.rule(40), g.rule(41));
}

void DrawUnitLoads(Page& pg) {
    const Layout& g = pg.g;
    pg.font(10);
    pg.textAt(3, 42, "部位自重 （kN / 部位面積当たり）");
    const char* const captions[] = {"2階屋根", "2階外壁", "2階内壁", "2階床", "1階屋根", "1階外壁", "1階内壁"};
    for (int i = 0; i < 7; ++i) {
        pg.textAt(3, 43 + i, captions[i]);
        pg.textAt(6, 43 + i, pg.combo(kFirstUnitLoadCombo + i));
    }
    pg.rulePen();
    for (int j = 43; j <= 50; ++j) pg.hline(g.left(), g.mark(), g.rule(j));
    for (int edge : {g.left(), g.value(), g.mark()}) pg.vline(edge, g.rule(43), g.rule(50));
}

// ---- Page 3

void DrawUserElements(Page& pg) {
    const Layout& g = pg.g;
    const Project& p = pg.ctx.project;
    pg.font(10);
    pg.textAt(3, 4, "ユーザー定義耐力要素");
    pg.textAt(3, 5, "記号");
    pg.textAt(6, 5, "基準耐力");
    pg.textAt(12, 5, "基準剛性");
    for (int k = 1; k <= 12; ++k) {
        pg.textAt(3, 5 + k, "U-" + IntToStr(k));
        pg.textAt(6, 5 + k, FormatFloat("0.00", p.UserStrength[k]));
        pg.textAt(12, 5 + k, FormatFloat("0", p.UserStiffness[k]));
    }
    pg.rulePen();
    for (int j = 6; j <= 18; ++j) pg.hline(g.left(), g.mark(), g.rule(j));
    for (int edge : {g.left(), g.value(), g.x(12) - g.d(30), g.mark()}) pg.vline(edge, g.rule(6), g.rule(18));
}

}  // namespace

void DrawGeneralItemsSheet(SheetState& st) {
    const SheetContext& ctx = st.ctx;
    const Layout g{st.units};

    Page one{st.canvas(), g, ctx};
    one.font(10);
    one.textAt(15, 6, "令和　    　年　    　月　    　日");
    DrawPlanBlock(one);
    DrawPolicy(one);
    DrawCheckTable(one, kBuilding);
    DrawFloorAreas(one);
    DrawEnlargement(one);
    DrawCheckTable(one, kSpecifications);
    SheetNewPage(st);

    Page two{st.canvas(), g, ctx};
    DrawCheckTable(two, kSpecificationsContinued);
    DrawCheckTable(two, kHeights);
    DrawGridRow(two);
    DrawUnitLoads(two);
    SheetNewPage(st);

    Page three{st.canvas(), g, ctx};
    DrawUserElements(three);
    DrawCheckTable(three, kProblems);
}

}  // namespace rk
