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

// StringGrid51: 7 columns, a header row, the second-storey rows ("2F")
// first, then the first-storey rows ("1F"), each storey's area sum in
// column 6 of its last row.
void FillRequiredAreaTable(const Project& p, TextGrid& grid);
// StringGrid52: A2 and A1 and the largest second-storey short side; with
// one storey A1 alone, without its " A1 =" prefix.
void FillAreaShapeTable(const Project& p, TextGrid& grid);
// StringGrid53: the header of the weight class and Rfl, QKfl1, QKfl2.
void FillRflTable(const Project& p, TextGrid& grid);
// StringGrid54: the three shape factors, the one of ShapeFactorCd selected.
void FillCdTable(const Project& p, TextGrid& grid);
// StringGrid55: the formula of the weight class with the required strength
// of each storey case.
void FillRequiredFormulaTable(const Project& p, TextGrid& grid);
// StringGrid56: the snow depths and their loads, the load equal to
// SnowLoadWs selected.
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
