#include "gui/results/form_nchi.h"

#include "gui/platform/controls.h"
#include "gui/platform/fonts.h"
#include "gui/platform/string_grid.h"
#include "gui/shell/the_project.h"

namespace rk::gui {

TForm_Nchi* Form_Nchi() { return TForm_Nchi::instance(); }

TForm_Nchi::TForm_Nchi() : Form(FormKind::MdiChild, "診断用N値", 1275, 683) {
    setObjectName(QStringLiteral("Form_Nchi"));
    setColor(clSilver);

    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(10, 10, 1256, 623);
    PageControl1->setFont(MakeFontPx("ＭＳ Ｐゴシック", 15));
    TabSheet0 = new TabSheet(PageControl1, " 診断用N値計算 ");
    TabSheet0->setName("TabSheet0");
    TabSheet1 = new TabSheet(PageControl1, " 金物伏図(1F) ");
    TabSheet1->setName("TabSheet1");
    TabSheet2 = new TabSheet(PageControl1, " 金物伏図(2F) ");
    TabSheet2->setName("TabSheet2");
    PageControl1->setActivePage(TabSheet2);

    StringGrid1 = new StringGrid(TabSheet0);
    StringGrid1->setName("StringGrid1");
    StringGrid1->setGrid(&TheProject().Grids.Nchi.StringGrid1);
    StringGrid1->setBounds(8, 8, 1232, 570);

    setVisibleAtCreation(true, true);
}

void TForm_Nchi::refreshGrids() { StringGrid1->refresh(); }

}  // namespace rk::gui
