#include "gui/results/form_fes.h"

#include "gui/platform/string_grid.h"
#include "gui/shell/the_project.h"

namespace rk::gui {

namespace {

StringGrid* MakeGrid(QWidget* parent, const char* name, TextGrid& store, int cols, int rows, int left, int top) {
    auto* g = new StringGrid(parent);
    g->setName(name);
    g->setGrid(&store);
    g->setSize(cols, rows);
    g->setFixed(0, 1);
    g->setBounds(left, top, cols * 65 + 4, 4 * 25 + 4);
    return g;
}
}  // namespace

void TForm_Fes::refreshGrids() {
    for (StringGrid* g : {StringGrid51, StringGrid52, StringGrid53, StringGrid55}) g->refresh();
}

TForm_Fes* Form_Fes() { return TForm_Fes::instance(); }

TForm_Fes::TForm_Fes() : Form(FormKind::MdiChild, "評点算定", 1279, 698) {
    setObjectName(QStringLiteral("Form_Fes"));
    setColor(clSilver);
    // Up to 20 required-area rectangles per storey: the header, 20 second-
    // storey rows, the row between and 20 first-storey rows.
    FesGrids& grids = TheProject().Grids.Fes;
    StringGrid51 = MakeGrid(this, "StringGrid51", grids.StringGrid51, 7, 1 + 20 + 1 + 20, 8, 8);
    StringGrid52 = MakeGrid(this, "StringGrid52", grids.StringGrid52, 3, 3, 472, 8);
    StringGrid53 = MakeGrid(this, "StringGrid53", grids.StringGrid53, 3, 2, 680, 8);
    StringGrid55 = MakeGrid(this, "StringGrid55", grids.StringGrid55, 4, 4, 888, 8);
    setVisibleAtCreation(true, false);
}

}  // namespace rk::gui
