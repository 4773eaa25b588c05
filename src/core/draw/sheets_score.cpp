// The score sheets: the judgement sheets of both methods, the Fe sheet and
// the stiffness-ratio and eccentricity sheet. They copy the score window's
// grids and the stored results; they compute nothing.
#include "core/draw/sheet_cells.h"
#include "core/draw/sheet_drawings.h"
#include "core/draw/sheets_score.h"
#include "core/results/fe.h"
#include "core/results/gravity.h"
#include "core/results/score_tables.h"
#include "core/results/stiffness_ratio.h"

namespace rk {

using sheet::Gothic;
using sheet::Put;
using sheet::TablePen;

namespace {

// ---- judgement sheets -----------------------------------------------------

void DrawJudgement(SheetState& st, const TextGrid& g) {
    const Project& p = st.ctx.project;
    Canvas& c = st.canvas();
    const sheet::Truncate T{st.units};
    // Column 0 sits at 300, every other column i at 420 + 375·i, so i = 1 gives 795 and i = 2
    // gives 1170, each 55 units right of the rules at 740 and 1115.
    auto x = [](int i) -> Real { return i == 0 ? 300 : 420 + 375 * i; };
    // Row j sits at 420 + 240·j, 10 units under its rule at 410 + 240·j.
    auto y = [](int j) -> Real { return 420 + 240 * j; };

    TablePen(c, 2);
    // Ten rules from 410 to 2570 in steps of 240 bound the nine rows.
    for (int i = 0; i <= 9; ++i) c.line(T(260), T(410 + 240 * i), T(2240), T(410 + 240 * i));
    // The 1115 and 1865 rules start at 650, so each direction head in the top row spans two storey
    // columns. The 1490, 1115 and 1865 rules stop at 2330, so the upper-structure score row is one
    // cell.
    c.line(T(260), T(410), T(260), T(2570));
    c.line(T(740), T(410), T(740), T(2570));
    c.line(T(1115), T(650), T(1115), T(2330));
    c.line(T(1490), T(410), T(1490), T(2330));
    c.line(T(1865), T(650), T(1865), T(2330));
    c.line(T(2240), T(410), T(2240), T(2570));

    // The row of the upper-structure score, framed heavy.
    c.pen.width = 8;
    // The pen keeps width 8 until the next TablePen call, which the n == 1 branch below relies on.
    c.line(T(260), T(2330), T(2240), T(2330));
    c.line(T(260), T(2570), T(2240), T(2570));
    c.line(T(260), T(2330), T(260), T(2570));
    c.line(T(2240), T(2330), T(2240), T(2570));

    // Cell (i, j) of the score table at (x(i), y(j)); the direction heads
    // of the first storey's columns stand over both storeys' columns.
    using G = ScoreGrid;
    // Only storey counts 1 and 2 print the two direction heads; any other count prints just the
    // label cell of the direction row.
    const int n = p.StoreyCount;
    const int xHead = ScoreColumn(n, Storey1F, DirX), yHead = ScoreColumn(n, Storey1F, DirY);
    Gothic(c, 10);
    Put(c, T(x(G::kLabelCol)), T(y(G::kDirectionRow)), g.cell(G::kLabelCol, G::kDirectionRow));
    if (n == 1) {
        Put(c, T(x(xHead)) + T(100), T(y(G::kDirectionRow)), g.cell(xHead, G::kDirectionRow));
        Put(c, T(x(yHead)) + T(50), T(y(G::kDirectionRow)), g.cell(yHead, G::kDirectionRow));
        // With one storey this adds the top half (410 to 530) of the 1115 rule to the head row,
        // which the main rules leave open.
        c.line(T(1115), T(410), T(1115), T(530));  // still the heavy pen
    } else if (n == 2) {
        Put(c, T(x(xHead)) + T(200), T(y(G::kDirectionRow)), g.cell(xHead, G::kDirectionRow));
        Put(c, T(x(yHead)) + T(200), T(y(G::kDirectionRow)), g.cell(yHead, G::kDirectionRow));
    }
    // These cells include the label column, so each row's caption comes from the grid too.
    for (int i = G::kLabelCol; i <= G::kLastCaseCol; ++i)
        for (int j = G::kStoreyRow; j <= G::kUpperScoreRow; ++j) Put(c, T(x(i)), T(y(j)), g.cell(i, j));

    // The notes go in the label column, 40 to 70 units under the tops of their rows, in the
    // smaller font.
    Gothic(c, 8);
    Put(c, T(x(G::kLabelCol)), T(y(G::kHoldingRow)) + T(45), "=耐力*Fs*Fe");
    Put(c, T(x(G::kLabelCol)), T(y(G::kScoreRow)) + T(40), "(小数点3桁以下切捨て、");
    Put(c, T(x(G::kLabelCol)), T(y(G::kScoreRow)) + T(70), "小数点以下2桁表示)");
    Put(c, T(x(G::kLabelCol)), T(y(G::kUpperScoreRow)) + T(45), "(各階各方向評点の最小値)");
}

// ---- Fe sheet ---------------------------------------------------------------

struct FeGroup {
    // The group spans rows g, g + 1 and g + 2, one for each floor class in the order of the
    // captions "1.0以上", "0.5以上1.0未満" and "0.5未満".
    int g;           // top row of the group
    Storey storey;
    Dir dir;
    // These letters are passed on to FeCellLabel and appear inside each formula.
    const char* re;  // the letters of the labels
};
// The rows are listed 2F X, 1F X, 2F Y, 1F Y, the same order as the storey captions of the table.
const FeGroup kFeGroups[] = {
    {FeBlockRow(Storey2F, DirX), Storey2F, DirX, "Rex"},
    {FeBlockRow(Storey1F, DirX), Storey1F, DirX, "Rex"},
    {FeBlockRow(Storey2F, DirY), Storey2F, DirY, "Rey"},
    {FeBlockRow(Storey1F, DirY), Storey1F, DirY, "Rey"},
};

// The fixed texts of the table: at column col and row row, moved by dx and
// dy page units.
struct FeCaption {
    int col;
    Real dx;
    int row;
    Real dy;
    const char* text;
};
const FeCaption kFeCaptions[] = {
    {0, 10, 0, -50, "偏心率と床仕様による低減係数Feは下表により求めます。 "},
    // The head row.
    {0, 10, 0, 60, "方向"}, {1, 10, 0, 60, "階"}, {2, 10, 0, 60, "平均床倍率"},
    {4, 10, 0, 10, "偏心率"}, {4, 10, 0, 60, "0.15未満"}, {5, 10, 0, 60, "0.15以上0.3未満"},
    {9, 10, 0, 60, "0.3以上0.45未満"}, {13, -30, 0, 60, "0.45以上0.6未満"},
    {15, 10, 0, 10, "偏心率"}, {15, 10, 0, 60, "0.6以上"},
    // The directions and the storeys.
    {0, 10, 1, 60, "X方向"}, {0, 10, 7, 60, "Y方向"},
    {1, 10, 1, 60, "2階"}, {1, 10, 7, 60, "2階"}, {1, 10, 4, 60, "1階"}, {1, 10, 10, 60, "1階"},
};

}  // namespace

std::string FeCellLabel(int band, int cls, const std::string& re) {
    // Band 2 has one formula for all classes. Bands 3 and 4 choose by class, and any class other
    // than 1 or 2 gets the third form. For example, band 3, class 2 and "Rex" give
    // "(2.3-Rex)/{2*(3.33Rex+0.5)}=".
    switch (band) {
        case 2: return "1/(3.33" + re + "+0.5)=";
        case 3:
            if (cls == 1) return "(3.3-" + re + ")/{3*(3.33" + re + "+0.5)}=";
            if (cls == 2) return "(2.3-" + re + ")/{2*(3.33" + re + "+0.5)}=";
            return "(3.6-2" + re + ")/{3*(3.33" + re + "+0.5)}=";
        case 4:
            if (cls == 1) return "(3.3-" + re + ")/6=";
            if (cls == 2) return "(2.3-" + re + ")/4=";
            return "(3.6-2" + re + ")/6=";
        default: return {};
    }
}

void DrawFeSheet(SheetState& st) {
    Canvas& c = st.canvas();
    const sheet::Truncate T{st.units};
    // Column i sits at 210 + 190·i and row j at 400 + 110·j, so the table runs from 210 to 3250
    // across and from 400 to 1830 down.
    auto X = [T](int i) { return T(210 + 190 * i); };
    auto Y = [T](int j) { return T(400 + 110 * j); };

    TablePen(c, 2);
    for (int i : {0, 1, 2, 4, 5, 7, 12, 15, 16}) c.line(X(i), Y(0), X(i), Y(13));
    // Rules 0, 1, 7 and 13 run the full width and split the head from the X and Y halves. Rules 4
    // and 10 start at column 1, so each direction cell spans both storeys.
    for (int j : {0, 1, 7, 13}) c.line(X(0), Y(j), X(16), Y(j));
    for (int j : {4, 10}) c.line(X(1), Y(j), X(16), Y(j));
    // Class rules are drawn only over columns 2 to 4 and 7 to 16. The band-1 cell (4 to 5) and the
    // band-2 cell (5 to 7) therefore span all three class rows of a group.
    for (int j : {2, 3, 5, 6, 8, 9, 11, 12}) {
        c.line(X(2), Y(j), X(4), Y(j));
        c.line(X(7), Y(j), X(16), Y(j));
    }

    Gothic(c, 10);
    for (const FeCaption& k : kFeCaptions) Put(c, X(k.col) + T(k.dx), Y(k.row) + T(k.dy), k.text);
    // The class captions are written for every group, including the second-storey groups of a
    // one-storey building.
    for (const FeGroup& grp : kFeGroups) {
        Put(c, X(2) + T(10), Y(grp.g) + T(60), "1.0以上");
        Put(c, X(2) + T(10), Y(grp.g + 1) + T(60), "0.5以上1.0未満");
        Put(c, X(2) + T(10), Y(grp.g + 2) + T(60), "0.5未満");
    }

    Gothic(c, 9);
    Put(c, X(0) + T(10), Y(13) + T(5), "注：");
    Put(c, X(1) - T(100), Y(13) + T(5), "１）2階の検討時は２F屋根下地の平均床倍率");
    Put(c, X(1) - T(100), Y(13) + T(50), "２）1階の検討時は２F床・下屋下地の平均床倍率");

    // One cell per group, chosen by the floor class and the eccentricity
    // band; a one-storey building has no second-storey groups to fill.
    Gothic(c, 10);
    const Project& p = st.ctx.project;
    for (const FeGroup& grp : kFeGroups) {
        // Only the values are skipped here; the captions above stay.
        if (grp.storey == Storey2F && p.StoreyCount == 1) continue;
        const Real a = p.AvgFloorMag[grp.storey];
        const StoreyDirResults& r = p.res(grp.storey, grp.dir);
        const int cls = FloorMagClass(a);
        const int band = EccRatioBand(r.EccRatio);
        // For example, class 2 in the group starting at row 4 gives row 5.
        const int row = grp.g + cls - 1;
        const std::string fe = FormatFloat("0.00", r.Fe);
        const std::string label = FeCellLabel(band, cls, grp.re);
        switch (band) {
            // The band-1 and band-2 cells are merged over the group, so their texts go in its
            // middle and top rows rather than the class row.
            case 1: Put(c, X(4) + T(10), Y(grp.g + 1) + T(60), "1.0"); break;
            case 2:
                Put(c, X(5) + T(10), Y(grp.g) + T(60), label);
                Put(c, X(5) + T(10), Y(grp.g + 1) + T(60), fe);
                break;
            case 3:
                // Column 11 has no rule, so label and value share the cell from 7 to 12; band 4
                // likewise shares the cell from 12 to 15.
                Put(c, X(7) + T(10), Y(row) + T(60), label);
                Put(c, X(11) + T(10), Y(row) + T(60), fe);
                break;
            case 4: {
                const bool shifted = cls == 1 && grp.storey == Storey1F;
                Put(c, X(12) + T(shifted ? 12 : 10), Y(row) + T(60), label);
                Put(c, X(14) + T(shifted ? 14 : 10), Y(row) + T(60), fe);
                break;
            }
            default: {
                // Other bands print no formula, only a fixed value for the class in the last
                // column.
                static const char* const kFixed[4] = {"", "0.45", "0.425", "0.40"};
                Put(c, X(15) + T(10), Y(row) + T(60), kFixed[cls]);
                break;
            }
        }
    }
}

// ---- stiffness-ratio and eccentricity sheet -------------------------------

void DrawStiffnessEccentricitySheet(SheetState& st) {
    Canvas& c = st.canvas();
    const sheet::Truncate T{st.units};
    // Column k sits at 460 + 470·k and row r at 500 + 120·r, 30 units under the ratio table's
    // rules at 470 + 120·r.
    auto x = [T](int col) { return T(460 + 470 * col); };
    auto y = [T](int row) { return T(500 + 120 * row); };

    TablePen(c, 2);
    for (int i = 0; i <= 9; ++i) c.line(T(360), T(470 + 120 * i), T(3040), T(470 + 120 * i));
    // The 1750 and 2690 rules start at 590, so the head row holds three cells above six.
    for (int v : {360, 1280, 2220, 3040}) c.line(T(v), T(470), T(v), T(1550));
    for (int v : {1750, 2690}) c.line(T(v), T(590), T(v), T(1550));
    for (int i = 0; i <= 19; ++i) c.line(T(360), T(1790 + 120 * i), T(3040), T(1790 + 120 * i));
    // The 1280 and 2690 rules start at 1910, so the top row of the eccentricity table holds one
    // cell per storey.
    for (int v : {360, 1750, 3040}) c.line(T(v), T(1790), T(v), T(4070));
    for (int v : {1280, 2690}) c.line(T(v), T(1910), T(v), T(4070));

    Gothic(c, 10);
    // The ratio table's labels at x(0), its columns at x(2) to x(5).
    using R = StiffnessRatioGrid;
    const TextGrid& ratio = st.ctx.project.Grids.Fes.StringGrid2;
    Put(c, x(0), y(0) - T(120), "剛性率");
    for (int r = 0; r < ratio.rowCount(); ++r) Put(c, x(0), y(r), ratio.cell(R::kLabelCol, r));
    for (int col = R::kFirstCaseCol; col <= R::kLastCaseCol; ++col)
        for (int r = 0; r < ratio.rowCount(); ++r) Put(c, x(col + 1), y(r), ratio.cell(col, r));

    // The eccentricity table's start follows the ratio grid's row count, while its rules are
    // fixed. For example, 9 rows give top 11, so y(11) = 1820, 30 under the rule at 1790, and the
    // caption lands at 1700.
    const int top = ratio.rowCount() + 2;  // the storey captions' row
    Put(c, x(0), y(top) - T(120), "偏心率");
    // Each storey's sums and results of its gravity table, 1F from column
    // 0, 2F from column 3.
    for (Storey s : {Storey1F, Storey2F}) {
        const int col = s == Storey1F ? 0 : 3;
        Put(c, x(col), y(top), s == Storey1F ? "1階" : "2階");
        const TextGrid& g = st.ctx.gravityTable(s);
        using G = GravityGrid;
        for (int r = G::kFirstSumRow; r <= G::kLastRow; ++r) {
            // Sum row r goes one line below the storey caption plus its offset from the first sum
            // row. Captions and values sit two columns apart: 460 and 1400 for 1F, 1870 and 2810
            // for 2F.
            const int line = top + 1 + r - G::kFirstSumRow;
            Put(c, x(col), y(line), g.cell(G::kCaptionCol, r));
            Put(c, x(col + 2), y(line), g.cell(G::kValueCol, r));
        }
    }
}

// The two judgement sheets differ only in the score grid they copy.
void DrawJudgementFloorLoad(SheetState& st) { DrawJudgement(st, st.ctx.project.Grids.Fes.StringGrid1); }
void DrawJudgementArt88(SheetState& st) { DrawJudgement(st, st.ctx.project.Grids.Fes.StringGrid5); }

}  // namespace rk
