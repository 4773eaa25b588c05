#pragma once
// The result grids of the score, detail and N-value windows: the one store
// that the calculation run fills, the windows show and the printed sheets
// read. Each grid is named by the control that shows it
// ("Form_Fes.StringGrid51"); its shape (columns, rows, fixed rows and
// columns) is given by the window's own shaping routine.
#include <functional>
#include <string>

#include "core/model/text_grid.h"

namespace rk {

// The score window (評点算定).
struct FesGrids {
    TextGrid StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5;
    TextGrid StringGrid13, StringGrid23;
    TextGrid StringGrid51, StringGrid52, StringGrid53, StringGrid54, StringGrid55, StringGrid56, StringGrid57,
        StringGrid58, StringGrid59;
};

// The detail window (耐力剛性詳細).
struct HyoujiGrids {
    TextGrid StringGrid11, StringGrid21;
};

// The N-value window (診断用Ｎ値).
struct NchiGrids {
    TextGrid StringGrid1;
};

struct ResultGrids {
    FesGrids Fes;
    HyoujiGrids Hyouji;
    NchiGrids Nchi;
};

// Every grid with its form and control name, each window's grids in the order
// of the numbers in their names: "Form_Fes", "StringGrid1" ...
void ForEachResultGrid(ResultGrids& g, const std::function<void(const char* form, const char* name, TextGrid&)>& f);
void ForEachResultGrid(const ResultGrids& g,
                       const std::function<void(const char* form, const char* name, const TextGrid&)>& f);

// The grid named form.name, or null.
TextGrid* FindResultGrid(ResultGrids& g, const std::string& form, const std::string& name);

}  // namespace rk
