/*
 * Keeps the N-value window. Its first page lists the named frame lines of each direction and draws
 * the elevation of the chosen one, above a grid widget that displays
 * TheProject().Grids.Nchi.StringGrid1. The other two pages each scroll a tall paint box holding
 * one storey's hardware plan. Activation refills the lists, shows the 30 kN warning when one is
 * due and captions the first page by ResultSnow.nvalues. Showing the first page recalculates the N
 * values when NValueDone is 1, and leaving or hiding it cuts the grid down to its header row.
 */
#include "gui/results/form_nchi.h"

#include <algorithm>

#include "core/draw/nvalue_views.h"
#include "core/results/nvalue.h"
#include "core/results/pull_out_check.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/string_grid.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

constexpr const char* kFace = "ＭＳ Ｐゴシック";

// The label is sized after its font and caption are set, so it fits its text in that font.
Label* MakeLabel(QWidget* parent, const char* name, int left, int top, int fontPixels, const char* caption) {
    auto* l = new Label(parent, caption);
    l->setName(name);
    l->setFont(MakeFontPx(kFace, fontPixels));
    l->move(left, top);
    l->adjustSize();
    return l;
}

ListBox* MakeList(QWidget* parent, const char* name, int left, int top) {
    auto* l = new ListBox(parent);
    l->setName(name);
    l->setBounds(left, top, 98, 244);
    l->setStyleSheet(QStringLiteral("QListWidget::item { height: 15px; }"));
    return l;
}

// The grid before its first fill: 14 columns, five empty rows, no headers.
void ShapeEmptyGrid(TextGrid& g) {
    g.clear();
    g.resize(14, 5);
    g.setFixed(0, 1);
    g.clearCurrent();
}

}  // namespace

TForm_Nchi* Form_Nchi() { return TForm_Nchi::instance(); }

TForm_Nchi::TForm_Nchi() : Form(FormKind::MdiChild, "診断用N値", 1275, 683) {
    setObjectName(QStringLiteral("Form_Nchi"));
    setColor(clSilver);
    setFont(MakeFontPx(kFace, 12));

    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(10, 10, 1256, 623);
    PageControl1->setFont(MakeFontPx(kFace, 15));
    TabSheet0 = NewTabSheet(PageControl1, "TabSheet0", " 診断用N値計算 ");
    TabSheet1 = NewTabSheet(PageControl1, "TabSheet1", " 金物伏図(1F) ");
    TabSheet2 = NewTabSheet(PageControl1, "TabSheet2", " 金物伏図(2F) ");

    Label1 = MakeLabel(TabSheet0, "Label1", 16, 9, 12, "[X方向Ｙ通]");
    ListBox1 = MakeList(TabSheet0, "ListBox1", 16, 29);
    Label3 = MakeLabel(TabSheet0, "Label3", 120, 9, 12, "[Ｙ方向Ｘ通]");
    ListBox2 = MakeList(TabSheet0, "ListBox2", 119, 29);
    PaintBox0 = new PaintBox(TabSheet0);
    PaintBox0->setName("PaintBox0");
    PaintBox0->setBounds(235, 2, 998, 273);
    PaintBox0->setBackground(clSilver);
    Label2 = MakeLabel(TabSheet0, "Label2", 536, 248, 13, "軸組表示 (斜め線は方向調査済片筋カイを示す）");

    // The model grid is shaped before the widget is bound to it, so the first paint shows the
    // empty 14 x 5 table.
    TextGrid& store = TheProject().Grids.Nchi.StringGrid1;
    ShapeEmptyGrid(store);
    StringGrid1 = new StringGrid(TabSheet0);
    StringGrid1->setName("StringGrid1");
    StringGrid1->setBounds(16, 298, 1217, 287);
    StringGrid1->setFontFace(kFace, 13);
    StringGrid1->setDefaultRowHeight(18);
    // There is one width for each of the 14 columns that ShapeEmptyGrid makes.
    const int widths[14] = {53, 42, 43, 50, 47, 46, 121, 75, 134, 131, 134, 150, 60, 76};
    for (int c = 0; c < 14; ++c) StringGrid1->setColWidth(c, widths[c]);
    StringGrid1->setGrid(&store);

    // The new scroll box and paint box come back through the reference parameters into the members
    // passed in.
    auto makePlan = [](TabSheet* page, const char* boxName, const char* paintName, ScrollBox*& box,
                       PaintBox*& paint) {
        box = new ScrollBox(page);
        box->setName(boxName);
        box->setBounds(0, 0, 1247, 592);
        box->setColor(clSilver);
        paint = new PaintBox(box->client());
        paint->setName(paintName);
        // The plan is 1640 pixels tall against the box's 592, so only part of it is in view at a
        // time.
        paint->setBounds(0, 0, 1244, 1640);
        paint->setBackground(clSilver);
    };
    makePlan(TabSheet1, "ScrollBox1", "PaintBox1", ScrollBox1, PaintBox1);
    makePlan(TabSheet2, "ScrollBox2", "PaintBox2", ScrollBox2, PaintBox2);
    PageControl1->setActivePage(TabSheet2);

    OnActivate = [this] { FormActivate(); };
    OnMouseWheel = [this](ShiftState s, int d, int x, int y, bool& h) { FormMouseWheel(s, d, x, y, h); };
    TabSheet0->OnShow = [this] { TabSheet0Show(); };
    TabSheet0->OnHide = [this] { TabSheet0Hide(); };
    TabSheet0->OnExit = [this] { TabSheet0Exit(); };
    TabSheet1->OnShow = [this] { TabSheet1Show(); };
    TabSheet2->OnShow = [this] { TabSheet2Show(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox2->OnClick = [this] { ListBox2Click(); };
    PaintBox0->OnPaint = [this] { PaintBox0Paint(); };
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    PaintBox2->OnPaint = [this] { PaintBox2Paint(); };
    // The page in front from the start was made active before its show
    // handler was connected: it gets its size, scroll range and position now,
    // as every later showing gives them.
    TabSheet2Show();

    setVisibleAtCreation(true, true);
}

void TForm_Nchi::refreshGrids() {
    StringGrid1->refresh();
    PaintBox0->invalidate();
    PaintBox1->invalidate();
    PaintBox2->invalidate();
}

// The grid goes back to the empty 14 x 5 shape, not to the single header row that emptyGrid
// leaves.
void TForm_Nchi::emptyResults() {
    ShapeEmptyGrid(TheProject().Grids.Nchi.StringGrid1);
    ListBox1->clearItems();
    ListBox2->clearItems();
    refreshGrids();
    hide();
}

void TForm_Nchi::refillLineLists() {
    const Project& p = TheProject();
    ListBox1->clearItems();
    ListBox2->clearItems();
    // Empty names are skipped, so a list position need not match an index of LineNames; the
    // drawing uses the item text instead.
    for (const std::string& name : p.LineNames[DirX])
        if (!name.empty()) ListBox1->addItem(name);
    for (const std::string& name : p.LineNames[DirY])
        if (!name.empty()) ListBox2->addItem(name);
    // No line is chosen after a refill, so the elevation stays blank until a click.
    ListBox1->setItemIndex(-1);
    ListBox2->setItemIndex(-1);
}

// Only the header row kept: the rows below it go with their cells.
void TForm_Nchi::emptyGrid() {
    TextGrid& g = TheProject().Grids.Nchi.StringGrid1;
    // The column count is kept; a 14 x 20 grid, for example, becomes 14 x 1.
    g.resize(g.colCount(), 1);
    StringGrid1->refresh();
}

void TForm_Nchi::FormActivate() {
    // The refill drops any chosen line, so the invalidation repaints the elevation blank.
    refillLineLists();
    PaintBox0->invalidate();
    CheckPullOut30kN();
    const Project& p = TheProject();
    // These are two separate tests: another value leaves the caption as it was.
    if (p.ResultSnow.nvalues == 0) TabSheet0->setCaption("診断用Ｎ値計算（雪なし）");
    if (p.ResultSnow.nvalues == 1) TabSheet0->setCaption("診断用Ｎ値計算（積雪時）");
}

void TForm_Nchi::CheckPullOut30kN() {
    const std::string message = PullOut30kNMessage(TheProject());
    // An empty message means that no warning is due.
    if (message.empty()) return;
    // The bare CR between the two sentences is shown as a line break.
    std::string shown = message;
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    Dialogs::showMessage(shown);
}

void TForm_Nchi::TabSheet0Show() {
    Project& p = TheProject();
    // This runs only when NValueDone is 1. The recalculated values reach the grid and both
    // hardware plans, so all three are repainted.
    if (p.NValueDone == 1) {
        RecalcNValues(p);
        StringGrid1->refresh();
        PaintBox1->invalidate();
        PaintBox2->invalidate();
    }
    refillLineLists();
    PaintBox0->invalidate();
}

void TForm_Nchi::TabSheet0Hide() {
    // Hiding empties the grid in the same way as leaving does, then drops the lists and blanks the
    // elevation.
    TabSheet0Exit();
    ListBox1->clearItems();
    ListBox2->clearItems();
    PaintBox0->invalidate();
}

void TForm_Nchi::TabSheet0Exit() { emptyGrid(); }

void TForm_Nchi::showPlanPage(ScrollBox* box, PaintBox* paint) {
    // Each showing sets the same size, range and position again, so a plan that was scrolled
    // earlier comes back at the start position.
    paint->setWidth(1244);
    paint->setHeight(1640);
    box->setVertRange(1640);
    box->setVertPosition(600);
    paint->setTop(-400);
    paint->invalidate();
}

void TForm_Nchi::TabSheet1Show() { showPlanPage(ScrollBox1, PaintBox1); }
void TForm_Nchi::TabSheet2Show() { showPlanPage(ScrollBox2, PaintBox2); }

void TForm_Nchi::ListBox1Click() {
    // Clearing the other list's choice keeps at most one choice. PaintBox0Paint tests ListBox1
    // first and would otherwise ignore a click in ListBox2.
    ListBox2->setItemIndex(-1);
    PaintBox0->invalidate();
}

void TForm_Nchi::ListBox2Click() {
    ListBox1->setItemIndex(-1);
    PaintBox0->invalidate();
}

// The wheel scrolls the plan in front by a quarter of its delta; the first
// page has nothing to scroll.
void TForm_Nchi::FormMouseWheel(ShiftState, int wheelDelta, int, int, bool&) {
    ScrollBox* box = nullptr;
    PaintBox* paint = nullptr;
    if (PageControl1->activePage() == TabSheet1) {
        box = ScrollBox1;
        paint = PaintBox1;
    } else if (PageControl1->activePage() == TabSheet2) {
        box = ScrollBox2;
        paint = PaintBox2;
    }
    if (!box) return;
    // Example: a wheel delta of 120 lowers the position by 30, and a negative delta raises it.
    // Deltas between -3 and 3 move nothing because of the integer division.
    box->setVertPosition(box->vertPosition() - wheelDelta / 4);
    paint->invalidate();
}

void TForm_Nchi::PaintBox0Paint() {
    const Project& p = TheProject();
    Canvas& c = PaintBox0->canvas();
    // When neither list holds a choice, nothing is drawn and the background stays.
    if (ListBox1->itemIndex() >= 0) DrawFrameElevation(c, p, DirX, ListBox1->item(ListBox1->itemIndex()));
    else if (ListBox2->itemIndex() >= 0) DrawFrameElevation(c, p, DirY, ListBox2->item(ListBox2->itemIndex()));
}

void TForm_Nchi::PaintBox1Paint() {
    Canvas& c = PaintBox1->canvas();
    // The frame is drawn with the current scroll position, then the plan is drawn over it.
    DrawHardwarePlanFrame(c, Storey1F, ScrollBox1->vertPosition());
    DrawHardwarePlan(c, TheProject(), Storey1F);
}

void TForm_Nchi::PaintBox2Paint() {
    Canvas& c = PaintBox2->canvas();
    DrawHardwarePlanFrame(c, Storey2F, ScrollBox2->vertPosition());
    DrawHardwarePlan(c, TheProject(), Storey2F);
}

}  // namespace rk::gui
