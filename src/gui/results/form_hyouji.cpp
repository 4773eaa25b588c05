#include "gui/results/form_hyouji.h"

#include "gui/platform/controls.h"
#include "gui/platform/string_grid.h"
#include "gui/shell/the_project.h"

namespace rk::gui {

TForm_Hyouji* Form_Hyouji() { return TForm_Hyouji::instance(); }

TForm_Hyouji::TForm_Hyouji() : Form(FormKind::ToolWindow, "詳細表示", 976, 167) {
    setObjectName(QStringLiteral("Form_Hyouji"));
    setColor(clSilver);

    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(8, 8, 969, 161);
    TabSheet1 = new TabSheet(PageControl1, " 1F 耐力剛性集計");
    TabSheet1->setName("TabSheet1");
    TabSheet2 = new TabSheet(PageControl1, " 2F耐力剛性集計 ");
    TabSheet2->setName("TabSheet2");

    HyoujiGrids& grids = TheProject().Grids.Hyouji;
    auto makeGrid = [](TabSheet* sheet, const char* name, TextGrid& store, int width) {
        auto* g = new StringGrid(sheet);
        g->setName(name);
        g->setGrid(&store);
        g->setBounds(8, 16, width, 105);
        return g;
    };
    StringGrid11 = makeGrid(TabSheet1, "StringGrid11", grids.StringGrid11, 945);
    StringGrid21 = makeGrid(TabSheet2, "StringGrid21", grids.StringGrid21, 950);

    setVisibleAtCreation(false, false);
    centreOnDesktop();
}

void TForm_Hyouji::refreshGrids() {
    StringGrid11->refresh();
    StringGrid21->refresh();
}

}  // namespace rk::gui
