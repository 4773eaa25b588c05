/*
 * Shows the wall-detail rows of both storeys in two tabbed grid widgets that only display the text
 * grids held in TheProject().Grids.Hyouji. Each showing fills those model grids from the wall
 * tables, refreshes the widgets and captions the tabs by ResultSnow.details. ClearAndHide empties
 * the model grids, refreshes the widgets and hides the window. The model grids must change first
 * and refreshGrids follow, since the widgets draw from the model and would otherwise keep showing
 * the old rows. resizeEvent keeps the margins by passing all growth to the page control and the
 * grids.
 */
#include "gui/results/form_hyouji.h"

#include "core/results/wall_detail.h"
#include "gui/platform/controls.h"
#include "gui/platform/fonts.h"
#include "gui/platform/string_grid.h"
#include "gui/project/the_project.h"

namespace rk::gui {

TForm_Hyouji* Form_Hyouji() { return TForm_Hyouji::instance(); }

namespace {

// Column widths of the first- and second-storey lists.
const int kWidths11[25] = {34, 39, 46, 47, 55, 56, 41, 43, 42, 42, 41, 42, 40, 43, 44, 45, 44, 44, 43, 44, 45, 46, 43, 45, 42};
const int kWidths21[25] = {34, 38, 45, 51, 53, 52, 48, 43, 42, 42, 41, 42, 40, 43, 45, 44, 44, 44, 43, 44, 45, 46, 43, 45, 42};

}  // namespace

TForm_Hyouji::TForm_Hyouji() : Form(FormKind::ToolWindow, "詳細表示", 976, 167) {
    setObjectName(QStringLiteral("Form_Hyouji"));
    setColor(clSilver);
    setFont(MakeFontPx("ＭＳ Ｐゴシック", 16));

    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(8, 8, 969, 161);
    PageControl1->setFont(MakeFontPx("ＭＳ Ｐゴシック", 15));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new TabSheet(PageControl1, " 1F 耐力剛性集計");
    TabSheet1->setName("TabSheet1");
    TabSheet2 = new TabSheet(PageControl1, " 2F耐力剛性集計 ");
    TabSheet2->setName("TabSheet2");

    HyoujiGrids& grids = TheProject().Grids.Hyouji;
    // The array reference makes each width table hold exactly 25 entries, one for each column set
    // here.
    auto makeGrid = [](TabSheet* sheet, const char* name, TextGrid& store, int width, const int (&widths)[25]) {
        auto* g = new StringGrid(sheet);
        g->setName(name);
        g->setGrid(&store);
        g->setBounds(8, 16, width, 105);
        g->setFont(MakeFontPx("ＭＳ Ｐゴシック", 13));
        g->setFocusPolicy(Qt::NoFocus);
        for (int c = 0; c < 25; ++c) g->setColWidth(c, widths[c]);
        return g;
    };
    StringGrid11 = makeGrid(TabSheet1, "StringGrid11", grids.StringGrid11, 945, kWidths11);
    StringGrid21 = makeGrid(TabSheet2, "StringGrid21", grids.StringGrid21, 950, kWidths21);

    OnShow = [this] { FormShow(); };
    setVisibleAtCreation(false, false);
    centreOnDesktop();
}

void TForm_Hyouji::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // Resize events that come before the constructor has created the widgets find null members,
    // and only the base handling runs.
    if (!PageControl1 || !StringGrid11 || !StringGrid21) return;
    // Laid out for a client area of 976 x 167; the growth goes to the page
    // control and the lists.
    const int dw = width() - 976, dh = height() - 167;
    // Example: a 1076 x 267 window gives dw = dh = 100, so the page control becomes 1069 x 261 and
    // the first grid 1045 x 205.
    PageControl1->setBounds(8, 8, 969 + dw, 161 + dh);
    StringGrid11->setBounds(8, 16, 945 + dw, 105 + dh);
    StringGrid21->setBounds(8, 16, 950 + dw, 105 + dh);
}

void TForm_Hyouji::FormShow() {
    // The window moves to a fixed position on each showing, which replaces the centring done at
    // creation.
    setLeft(100);
    setTop(478);
    Project& p = TheProject();
    FillWallDetail1F(p);
    FillWallDetail2F(p);
    refreshGrids();
    captionTabsBySnowCase();
}

void TForm_Hyouji::captionTabsBySnowCase() {
    const int32_t snowCase = TheProject().ResultSnow.details;
    // These are two separate tests: any other value leaves the captions from the previous call.
    if (snowCase == 0) {
        TabSheet1->setCaption("1階耐力剛性（雪なし）");
        TabSheet2->setCaption("2階耐力剛性（雪なし）");
    }
    if (snowCase == 1) {
        TabSheet1->setCaption("1階耐力剛性（積雪1m）");
        TabSheet2->setCaption("2階耐力剛性（積雪1m）");
    }
}

void TForm_Hyouji::ClearAndHide() {
    HyoujiGrids& g = TheProject().Grids.Hyouji;
    for (TextGrid* grid : {&g.StringGrid11, &g.StringGrid21}) {
        grid->clear();
        grid->clearCurrent();
    }
    refreshGrids();
    hide();
}

void TForm_Hyouji::refreshGrids() {
    StringGrid11->refresh();
    StringGrid21->refresh();
}

}  // namespace rk::gui
