/*
 * Fills the six text grids of the floor-area load method from results already stored in the
 * project, and computes nothing new itself. Each fill first calls Shape, which gives the grid its
 * final size and empty data rows. It then writes the header with WriteRow, then the rows for
 * StoreyCount 1 or 2, and last moves the selection to the cell of the case in use. The Project&
 * overloads bind each fill to its grid in the model. The area-shape overload also sets
 * ShapeFactorCd, which the Cd table selects by, so it has to run before FillCdTable.
 */
#include "core/results/floor_load_tables.h"

#include <array>
#include <initializer_list>
#include <string>

#include "core/results/floor_load_required.h"
#include "core/model/general_items.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Sets the grid's shape and empties every cell below the header row.
void Shape(TextGrid& g, int cols, int rows, int fixedCols) {
    g.resize(cols, rows);
    // The first fixedCols columns and the single header row stay fixed. Row 0 is not emptied by
    // this function, so a header is current only once the caller writes it.
    g.setFixed(fixedCols, 1);
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.setCell(c, r, "");
}

// Places the texts in row `row` from column 0 onward, one column each. Columns beyond the end of
// the list keep whatever they already hold.
void WriteRow(TextGrid& g, int row, std::initializer_list<const char*> texts) {
    int c = 0;
    for (const char* t : texts) g.setCell(c++, row, t);
}

// Every number in these tables has two decimals; for example, 3.456 becomes "3.46".
std::string Two(Real v) { return FormatFloat("0.00", v); }

// The formula texts of a weight class: second storey and first storey of a
// two-storey building, one-storey building.
struct FormulaTexts {
    const char* upper;
    const char* lower;
    const char* single;
};
// Indexed by weight class minus one. Each text ends in "=" so that the storey's required strength
// can be appended directly after it.
const FormulaTexts kFormulas[3] = {
    {"(0.28QKfl2+Ws)xA2xZxCg=", "(0.72QKfl1+Ws)xA1xCdxZxCg=", "(0.28+Ws)xA1xZxCg="},
    {"(0.40QKfl2+Ws)xA2xZxCg=", "(0.92QKfl1+Ws)xA1xCdxZxCg=", "(0.40+Ws)xA1xZxCg="},
    {"(0.64QKfl2+Ws)xA2xZxCg=", "(1.22QKfl1+Ws)xA1xCdxZxCg=", "(0.64+Ws)xA1xZxCg="},
};

// The snow depths as StringGrid56 heads them, in the order of the snow-depth table.
const std::array<const char*, 11> kSnowHeads = {"一般地", " 1m",   " 1.1m", " 1.2m", " 1.3m", " 1.4m",
                                                " 1.5m",  " 1.6m", " 1.7m", " 1.8m", " 1.9m"};

}  // namespace

// The grid has n2 + 1 + n1 rows: the header, then n2 second-storey rows, then n1 first-storey
// rows. With n2 = 3 and n1 = 2, 2F fills rows 1..3 and 1F fills rows 4..5, and the area sums go
// into column 6 of rows 3 and 5. The 1F block always starts at row n2 + 1.
void FillRequiredAreaTable(const Project& p, TextGrid& grid) {
    const int n1 = p.ReqAreaTableRows[Storey1F];
    const int n2 = p.ReqAreaTableRows[Storey2F];
    using G = ReqAreaGrid;
    Shape(grid, G::kCols, n2 + 1 + n1, 0);
    WriteRow(grid, 0, {"　階", "矩形No", "短辺(m)", "長辺(m)", "種別", "矩形面積", "面積計(m2)"});
    // Copies table rows 1..n of storey s from firstRow down. The sum goes only on the block's last
    // row, and only when the storey has rows, so n = 0 writes nothing at all.
    const auto storeyRows = [&](Storey s, int firstRow, int n, const char* label) {
        for (int i = 1; i <= n; ++i) {
            const int row = firstRow + i - 1;
            grid.setCell(G::kStoreyCol, row, label);
            for (int c = static_cast<int>(ReqAreaColumn::Number); c <= static_cast<int>(ReqAreaColumn::Area); ++c)
                grid.setCell(c, row, ReqAreaCell(p, s, i, c));
        }
        if (n > 0) grid.setCell(G::kSumCol, firstRow + n - 1, ReqAreaCell(p, s, n, ReqAreaColumn::AreaSum));
    };
    // A StoreyCount outside 1 and 2 leaves only the header.
    if (p.StoreyCount == 2) storeyRows(Storey2F, 1, n2, "2F");
    if (p.StoreyCount == 1 || p.StoreyCount == 2) storeyRows(Storey1F, n2 + 1, n1, "1F");
}

void FillAreaShapeTable(const Project& p, TextGrid& grid) {
    Shape(grid, 3, 3, 0);
    WriteRow(grid, 0, {"　　階", "算定用面積(m2)", "形状係数用短辺長さ(m)"});
    grid.setCell(0, 1, "　　2F");
    grid.setCell(0, 2, "　　1F");
    // With two storeys, both areas get their prefixes. The largest second-storey short side is
    // taken from the LongestShortSide cell of the 2F table's last row and written in the 1F row,
    // and that cell is then selected.
    if (p.StoreyCount == 2) {
        grid.setCell(1, 1, " A2 =" + Two(p.AreaA2));
        grid.setCell(1, 2, " A1 =" + Two(p.AreaA1));
        grid.setCell(2, 2, ReqAreaCell(p, Storey2F, p.ReqAreaTableRows[Storey2F], ReqAreaColumn::LongestShortSide));
        grid.setCurrent(2, 2);
    } else if (p.StoreyCount == 1) {
        grid.setCell(1, 2, Two(p.AreaA1));
        grid.setCurrent(0, 2);
    }
}

void FillRflTable(const Project& p, TextGrid& grid) {
    Shape(grid, 3, 2, 0);
    // Classes 1 and 2 share one header and class 3 has its own. Any other class writes no header.
    if (p.BuildingWeightClass == 1 || p.BuildingWeightClass == 2)
        WriteRow(grid, 0, {"Rfl (2階面積/１階面積)", "QKfl1 (0.4+0.6Rfl)", "QKfl2 (1.3+0.07/Rfl)"});
    if (p.BuildingWeightClass == 3)
        WriteRow(grid, 0, {"Rlf (2階面積/１階面積)", "QKfl1 (0.53+0.47Rfl)", "QKfl2 (1.06+0.15/Rfl)"});
    // Values appear only for two storeys with a first-storey area sum above 0. One storey shows
    // Rfl as 1.00 and leaves QKfl1 and QKfl2 empty, and every other case leaves the row empty.
    if (p.StoreyCount == 2 && ReqAreaSum(p, Storey1F) > 0) {
        grid.setCell(0, 1, Two(p.Rfl));
        grid.setCell(1, 1, Two(p.QKfl1));
        grid.setCell(2, 1, Two(p.QKfl2));
    } else if (p.StoreyCount == 1) {
        grid.setCell(0, 1, "1.00");
    }
}

void FillCdTable(const Project& p, TextGrid& grid) {
    Shape(grid, 4, 2, 0);
    WriteRow(grid, 0, {"形状係数用短辺長さ", "　4m未満", " 4m以上6m未満", "　6m以上"});
    grid.setCell(0, 1, "形状割増係数(Cd)");
    // The three factors appear only for two storeys. The one equal to ShapeFactorCd, compared
    // exactly with the long double literals, is selected; if none matches, the selection does not
    // move.
    if (p.StoreyCount == 2) {
        grid.setCell(1, 1, "    1.3");
        grid.setCell(2, 1, "    1.15");
        grid.setCell(3, 1, "    1.0");
        if (p.ShapeFactorCd == 1.3L) grid.setCurrent(1, 1);
        if (p.ShapeFactorCd == 1.15L) grid.setCurrent(2, 1);
        if (p.ShapeFactorCd == 1.0L) grid.setCurrent(3, 1);
    } else if (p.StoreyCount == 1) {
        // With one storey no factor is shown, and the caption cell is selected.
        grid.setCurrent(0, 1);
    }
}

void FillRequiredFormulaTable(const Project& p, TextGrid& grid) {
    using G = FormulaGrid;
    // Four columns, one for the labels and three for the storey cases, and four rows, with the
    // label column fixed.
    Shape(grid, G::kLastCaseCol + 1, G::kLastClassRow + 1, 1);
    WriteRow(grid, G::kHeadRow, {"　建物仕様", "２階建２Fの必要耐力", "２階建１Fの必要耐力", "　　平屋の必要耐力"});
    static const char* const kClassLabels[3] = {"　軽い建物", "　重い建物", "　非常に重い"};
    for (int r = G::kFirstClassRow; r <= G::kLastClassRow; ++r)
        grid.setCell(G::kLabelCol, r, kClassLabels[r - G::kFirstClassRow]);
    // The labels are already written, so an unknown weight class still shows them and returns with
    // every formula cell empty.
    const int k = p.BuildingWeightClass;
    if (k < 1 || k > 3) return;
    const FormulaTexts& f = kFormulas[k - 1];
    // Class k sits in row k. For example, class 2 writes row 2 with kFormulas[1].
    const int row = G::kFirstClassRow + k - 1;
    const int upper = G::kFirstCaseCol, lower = G::kFirstCaseCol + 1, single = G::kLastCaseCol;
    if (p.StoreyCount == 2) {
        // For example, class 1 with a second-storey strength of 12.5 gives
        // "(0.28QKfl2+Ws)xA2xZxCg=12.50".
        grid.setCell(upper, row, f.upper + Two(p.ReqStrengthFL[Storey2F]));
        grid.setCell(lower, row, f.lower + Two(p.ReqStrengthFL[Storey1F]));
        // Only class 1 moves the selection; the other classes leave it where it was.
        if (k == 1) grid.setCurrent(upper, row);
    } else if (p.StoreyCount == 1) {
        grid.setCell(single, row, f.single + Two(p.ReqStrengthFL[Storey1F]));
        if (k == 1) grid.setCurrent(single, row);
    }
}

void FillSnowTable(const Project& p, TextGrid& grid) {
    using G = SnowGrid;
    Shape(grid, G::kCols, G::kLoadRow + 1, 0);
    // One column per entry of SnowDepthTable, with its head taken from kSnowHeads at the same
    // index. The load exactly equal to SnowLoadWs is selected; if none matches, the selection does
    // not move.
    const auto& table = SnowDepthTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const int col = static_cast<int>(i);
        grid.setCell(col, G::kDepthRow, kSnowHeads[i]);
        grid.setCell(col, G::kLoadRow, " " + Two(table[i].load));
        if (p.SnowLoadWs == table[i].load) grid.setCurrent(col, G::kLoadRow);
    }
}

void EmptySnowTable(TextGrid& grid) {
    Shape(grid, SnowGrid::kCols, SnowGrid::kLoadRow + 1, 0);
    // Shape empties only the rows from 1 down, so the depth row 0 has to be emptied here.
    for (int c = 0; c < grid.colCount(); ++c) grid.setCell(c, SnowGrid::kDepthRow, "");
    grid.clearCurrent();
}

void FillRequiredAreaTable(Project& p) { FillRequiredAreaTable(p, p.Grids.Fes.StringGrid51); }

void FillAreaShapeTable(Project& p) {
    // ShapeFactorCd is set here because FillCdTable selects by it.
    SetShapeFactorCd(p);
    FillAreaShapeTable(p, p.Grids.Fes.StringGrid52);
}

void FillRflTable(Project& p) { FillRflTable(p, p.Grids.Fes.StringGrid53); }
void FillCdTable(Project& p) { FillCdTable(p, p.Grids.Fes.StringGrid54); }
void FillRequiredFormulaTable(Project& p) { FillRequiredFormulaTable(p, p.Grids.Fes.StringGrid55); }
void FillSnowTable(Project& p) { FillSnowTable(p, p.Grids.Fes.StringGrid56); }
void EmptySnowTable(Project& p) { EmptySnowTable(p.Grids.Fes.StringGrid56); }

}  // namespace rk
