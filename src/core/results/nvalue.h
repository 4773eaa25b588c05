#pragma once
// The diagnostic N-value: the pull-out force To at every column where a
// wall or opening of the wall tables starts or ends, with the notified
// hardware class it calls for, and the N-value table of the N-value window.
#include <string>

#include "core/model/text_grid.h"
#include "core/model/model.h"

namespace rk {

// The hardware class of a pull-out force T (kN, as read from its "0.00"
// text): name and code 1..15, upper bounds inclusive ("釘" 1 for T <= 0 ..
// "HD-55以上" 15 above 50).
struct HardwareClass {
    const char* name;
    int32_t code;
};
HardwareClass HardwareClassOf(Real t);
// The code of HD-35 (T above 29.64 up to 35): the 30 kN warning is about
// it and the classes above it.
inline constexpr int32_t kHardwareHD35 = 11;

// B of a column (0.8 at an outline corner, 0.5 elsewhere) and the length
// term L of its own load with its text, by whether it carries a column of
// the storey above, and the snow case (1: with snow of depth snowDepthCm).
struct BAndL {
    Real B;
    std::string BText;
    Real L;
    std::string LText;
};
BAndL ColumnBAndL(bool corner, bool carriesUpperColumn, int32_t snowCase, int32_t snowDepthCm);

// The N-value run of one direction: clears that direction's records, rows,
// marks, work and line lists of both storeys, then works out every column
// point of the second storey (two storeys only) and of the first storey,
// their Pw, corner flags and brace corrections, the rows with B1, L, To and
// the hardware class, the marks, and the sorted frame-line names. Reads the
// wall tables of the direction, the gravity rectangles, the first-storey
// columns, StoreyCount, GridModule, SnowCase and SnowDepthCm. A wall-table
// text that is not a number throws the conversion error.
void CalcNValue(Project& p, Dir d);
void CalcNValueX(Project& p);
void CalcNValueY(Project& p);

// The N-value table grid (Form_Nchi.StringGrid1): kNValueGridColumns
// columns, "通" .. "告示金物"; a two-storey grid has kNValueGridSeparators
// empty rows between its four blocks (one storey: one between its two).
inline constexpr int kNValueGridColumns = 14;
inline constexpr int kNValueGridSeparators = 3;

// Fills the N-value table grid from the stored rows alone: headers, then
// the blocks 2F X, 1F X, 2F Y, 1F Y (two storeys) or 1F X, 1F Y (one
// storey) with an empty row between blocks. Any other storey count leaves
// the grid as it is.
void FillNValueGrid(const Project& p, TextGrid& grid);
// The run's step: into the N-value window's grid of the model.
void FillNValueGrid(Project& p);

// The N-values worked out again from the wall tables as they stand (X, Y,
// then the grid), with the snow case the N-values were computed with
// (ResultSnow.nvalues), whatever has been chosen since; SnowCase is as it
// was afterwards, also when a step throws. Only where the tables were built
// with that snow case too: after a run of the other case rebuilt them, the
// N-values stay as they are and the grid is filled again from them.
void RecalcNValues(Project& p);

}  // namespace rk
