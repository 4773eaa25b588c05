#pragma once
// The six tables of the floor-area load method on the score window's page
// "必要耐力・床均し荷重法": the required-area rectangles (StringGrid51), the
// calculation areas with the short side for the shape factor
// (StringGrid52), Rfl, QKfl1 and QKfl2 (StringGrid53), the shape factor Cd
// (StringGrid54), the required-strength formulas by weight class
// (StringGrid55) and the snow load Ws (StringGrid56).
//
// Each fill sets its grid's shape, empties every cell below the header row,
// writes the header texts and the data of the storey case from the stored
// results alone, and selects the cell of the case that applies where there
// is one. The printed sheets copy these texts as they stand.
#include "core/model/text_grid.h"
#include "core/model/model.h"

namespace rk {

// StringGrid51: a header row, the second-storey rows ("2F") first, then the
// first-storey rows ("1F"): the storey in column kStoreyCol, the columns
// Number..Area of the storey's required-area table (ReqAreaColumn) in the
// grid columns of the same numbers, each storey's area sum in column
// kSumCol of its last row, the last column.
struct ReqAreaGrid {
    static constexpr int kStoreyCol = 0;
    static constexpr int kSumCol = 6;
    static constexpr int kCols = kSumCol + 1;
};
void FillRequiredAreaTable(const Project& p, TextGrid& grid);
// StringGrid52: A2 and A1 and the largest second-storey short side; with
// one storey A1 alone, without its " A1 =" prefix.
void FillAreaShapeTable(const Project& p, TextGrid& grid);
// StringGrid53: the header of the weight class and Rfl, QKfl1, QKfl2.
void FillRflTable(const Project& p, TextGrid& grid);
// StringGrid54: the three shape factors, the one of ShapeFactorCd selected.
void FillCdTable(const Project& p, TextGrid& grid);
// StringGrid55: under the head row one row per weight class (light, heavy,
// very heavy) with its label in column kLabelCol and, in the class of the
// building, the formula with the required strength of each storey case in
// columns kFirstCaseCol..kLastCaseCol (2F and 1F of two storeys, one storey).
struct FormulaGrid {
    static constexpr int kLabelCol = 0;
    static constexpr int kFirstCaseCol = 1;
    static constexpr int kLastCaseCol = 3;
    static constexpr int kHeadRow = 0;
    static constexpr int kFirstClassRow = 1;  // the row of weight class 1
    static constexpr int kLastClassRow = 3;
};
void FillRequiredFormulaTable(const Project& p, TextGrid& grid);
// StringGrid56: one column per snow depth, its depth in row kDepthRow and
// its load in row kLoadRow, the load equal to SnowLoadWs selected.
struct SnowGrid {
    static constexpr int kDepthRow = 0;
    static constexpr int kLoadRow = 1;
    static constexpr int kCols = 12;
};
void FillSnowTable(const Project& p, TextGrid& grid);
// StringGrid56 of a run without snow: the grid's shape, every cell empty and
// no cell selected.
void EmptySnowTable(TextGrid& grid);

// The run's steps on the score window's grids in the model.
// FillAreaShapeTable sets ShapeFactorCd (two storeys) before it fills.
void FillRequiredAreaTable(Project& p);
void FillAreaShapeTable(Project& p);
void FillRflTable(Project& p);
void FillCdTable(Project& p);
void FillRequiredFormulaTable(Project& p);
void FillSnowTable(Project& p);
void EmptySnowTable(Project& p);

}  // namespace rk
