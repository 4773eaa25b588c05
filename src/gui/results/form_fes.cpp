/*
 * Builds and runs the score window. The constructor makes six outer pages, then calls createViews,
 * createGrids and createLabelsAndButtons in that order. createViews adds two nested page controls,
 * each page holding a scroll box with a paint box; createGrids resets the model's Fes grids and
 * binds sixteen grid widgets to them. views_ and grids_ record what was made, and the handlers
 * work through them: show, activate and page changes lay the views out, each paint goes through
 * paintView, and the wheel scrolls only the views on front pages. Deactivation empties the gravity
 * cells in the model.
 */
#include "gui/results/form_fes.h"

#include <initializer_list>

#include "core/draw/eccentricity_frames.h"
#include "core/draw/eccentricity_views.h"
#include "core/draw/score_cell.h"
#include "core/results/fes_grids.h"
#include "core/results/gravity.h"
#include "core/model/model.h"
#include "gui/platform/fonts.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/string_grid.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

constexpr const char* kFace = "ＭＳ Ｐゴシック";

// The place and look of one grid widget; its shape comes from the model's
// grid (FesGridTable).
enum class Bars { Both, Horizontal, Vertical };
// Filled positionally in createGrids, so member order matters. For example {1014, 3, 217, 552, {},
// rows20, 130, 24, 15, Bars::Horizontal, false, false} gives bounds 1014,3 and 217×552, no column
// widths, twenty-five 20 px rows, default column 130 and row 24, a 15 px font, horizontal bars
// only, no current-cell highlight and no tab stop.
struct GridLook {
    int left, top, width, height;
    // {124, 138, ...} sets column 0 to 124 and column 1 to 138, and so on; columns past the list
    // keep defaultColWidth.
    std::initializer_list<int> colWidths;  // from column 0; the rest default
    std::initializer_list<int> rowHeights;  // from row 0; the rest default
    int defaultColWidth = 64, defaultRowHeight = 24;
    int fontPixels = 15;
    Bars bars = Bars::Both;
    bool current = true;  // draws its current cell highlighted
    bool tabStop = false;
};

// Sets the defaults first, then the listed widths and heights from index 0. The store is bound
// last, after every look setting is applied.
StringGrid* MakeGrid(QWidget* parent, const FesGridShape& shape, TextGrid& store, const GridLook& look) {
    auto* g = new StringGrid(parent);
    g->setName(shape.name);
    g->setBounds(look.left, look.top, look.width, look.height);
    g->setFontFace(kFace, look.fontPixels);
    g->setDefaultColWidth(look.defaultColWidth);
    g->setDefaultRowHeight(look.defaultRowHeight);
    int c = 0;
    for (int w : look.colWidths) g->setColWidth(c++, w);
    int r = 0;
    for (int h : look.rowHeights) g->setRowHeight(r++, h);
    // Bars::Both passes (true, true), Bars::Horizontal passes (true, false) and Bars::Vertical
    // passes (false, true).
    g->setScrollBars(look.bars != Bars::Vertical, look.bars != Bars::Horizontal);
    g->setDrawCurrentCell(look.current);
    g->setTabStop(look.tabStop);
    g->setGrid(&store);
    return g;
}

// A label of a fixed size whose caption wraps at its width.
Label* MakeWrappedLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const char* caption) {
    auto* l = new Label(parent, caption);
    l->setName(name);
    l->setWordWrap(true);
    l->setBounds(left, top, width, height);
    return l;
}

SpeedButton* MakeHeader(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height) {
    auto* b = new SpeedButton(parent, caption);
    b->setName(name);
    b->setAutoRaise(true);
    b->setFont(MakeFontPx(kFace, 13));
    b->setFocusPolicy(Qt::NoFocus);
    b->setBounds(left, top, width, height);
    return b;
}

// Searches FesGridTable linearly by name. A name not in the table yields the table's first shape
// instead of failing, so the table must hold at least one entry.
const FesGridShape& ShapeOf(const char* name) {
    for (const FesGridShape& s : FesGridTable())
        if (std::string(s.name) == name) return s;
    return FesGridTable().front();
}

}  // namespace

TForm_Fes* Form_Fes() { return TForm_Fes::instance(); }

// createViews must run before the active pages of PageControl11 and PageControl12 are set, because
// it creates them. createGrids must also come first, because the torsion paints read StringGrid13
// and StringGrid23.
TForm_Fes::TForm_Fes() : Form(FormKind::MdiChild, "評点算定", 1279, 698) {
    setObjectName(QStringLiteral("Form_Fes"));
    setColor(clSilver);
    setFont(MakeFontPx(kFace, 12));

    PageControl10 = new PageControl(this);
    PageControl10->setName("PageControl10");
    PageControl10->setBounds(9, 8, 1262, 621);
    PageControl10->setFont(MakeFontPx(kFace, 15));
    TabSheet20 = NewTabSheet(PageControl10, "TabSheet20", " ２階偏心率");
    TabSheet10 = NewTabSheet(PageControl10, "TabSheet10", " １階偏心率 ");
    TabSheet01 = NewTabSheet(PageControl10, "TabSheet01", "必要耐力・床均し荷重法");
    TabSheet04 = NewTabSheet(PageControl10, "TabSheet04", "必要耐力・令88法");
    TabSheet02 = NewTabSheet(PageControl10, "TabSheet02", "剛性率・床倍率");
    TabSheet03 = NewTabSheet(PageControl10, "TabSheet03", "診断・補強効果判定");

    createViews();
    createGrids();
    createLabelsAndButtons();

    // The window opens on the floor-area load method page, and each storey's view control opens on
    // its gravity page.
    PageControl10->setActivePage(TabSheet01);
    PageControl11->setActivePage(TabSheet13);
    PageControl12->setActivePage(TabSheet23);

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnDeactivate = [this] { FormDeactivate(); };
    OnMouseWheel = [this](ShiftState s, int d, int x, int y, bool& h) { FormMouseWheel(s, d, x, y, h); };
    setVisibleAtCreation(true, false);
}

void TForm_Fes::createViews() {
    PageControl11 = new PageControl(TabSheet10);
    PageControl11->setName("PageControl11");
    PageControl11->setBounds(0, 8, 1252, 582);
    PageControl12 = new PageControl(TabSheet20);
    PageControl12->setName("PageControl12");
    PageControl12->setBounds(0, 8, 1252, 582);
    TabSheet11 = NewTabSheet(PageControl11, "TabSheet11", "剛心算出 （１Ｆ）");
    TabSheet12 = NewTabSheet(PageControl11, "TabSheet12", "ねじり剛性（１F)");
    TabSheet13 = NewTabSheet(PageControl11, "TabSheet13", " 重心・偏心率(１Ｆ) ");
    TabSheet21 = NewTabSheet(PageControl12, "TabSheet21", "剛心（２Ｆ） ");
    TabSheet22 = NewTabSheet(PageControl12, "TabSheet22", "ねじり剛性（２F)");
    TabSheet23 = NewTabSheet(PageControl12, "TabSheet23", " 重心・偏心率(２Ｆ) ");
    PageControl11->OnChange = [this] { PageControl11Change(); };
    PageControl12->OnChange = [this] { PageControl12Change(); };

    // One row per eccentricity view. The rigidity and torsion scroll boxes are 1243 wide and the
    // gravity ones 925. The paint-box bounds given here hold only until layoutViews replaces them.
    struct Place {
        TabSheet* page;
        ScrollBox** box;
        PaintBox** paint;
        const char* boxName;
        const char* paintName;
        int boxWidth;
        int left, top, width, height;  // the paint box at creation
        ViewKind kind;
        int storey;
    };
    const Place places[] = {
        {TabSheet11, &ScrollBox11, &PaintBox11, "ScrollBox11", "PaintBox11", 1243, 0, 0, 961, 800, ViewKind::Rigidity,
         Storey1F},
        {TabSheet12, &ScrollBox12, &PaintBox12, "ScrollBox12", "PaintBox12", 1243, 0, 0, 961, 800, ViewKind::Torsion,
         Storey1F},
        {TabSheet13, &ScrollBox13, &PaintBox13, "ScrollBox13", "PaintBox13", 925, 3, 32, 622, 241, ViewKind::Gravity,
         Storey1F},
        {TabSheet21, &ScrollBox21, &PaintBox21, "ScrollBox21", "PaintBox21", 1243, 0, 0, 961, 800, ViewKind::Rigidity,
         Storey2F},
        {TabSheet22, &ScrollBox22, &PaintBox22, "ScrollBox22", "PaintBox22", 1243, 0, 0, 961, 800, ViewKind::Torsion,
         Storey2F},
        {TabSheet23, &ScrollBox23, &PaintBox23, "ScrollBox23", "PaintBox23", 925, 0, 22, 705, 235, ViewKind::Gravity,
         Storey2F},
    };
    // The box and paint pointers are written into the form's fields through the table. views_
    // follows the table's row order.
    for (const Place& p : places) {
        auto* box = new ScrollBox(p.page);
        box->setName(p.boxName);
        box->setBounds(0, 0, p.boxWidth, 552);
        box->setColor(clSilver);
        auto* paint = new PaintBox(box->client());
        paint->setName(p.paintName);
        paint->setBounds(p.left, p.top, p.width, p.height);
        paint->setBackground(clSilver);
        *p.box = box;
        *p.paint = paint;
        views_.push_back({p.kind, p.storey, p.page, box, paint});
        // kind and storey are copied into locals so the paint handler captures values. The loop
        // variable p does not outlive the loop.
        const ViewKind kind = p.kind;
        const int storey = p.storey;
        paint->OnPaint = [this, paint, kind, storey] { paintView(kind, storey, paint->canvas()); };
    }
}

// ResetFesGrids runs before any widget is made, so every widget binds to a grid already in its
// creation shape. store.*shape.grid picks which TextGrid of FesGrids the widget shows, and grids_
// keeps the creation order.
void TForm_Fes::createGrids() {
    // The model's grids get their shape at creation.
    FesGrids& store = TheProject().Grids.Fes;
    ResetFesGrids(store);
    auto make = [&](QWidget* parent, const char* name, const GridLook& look) {
        const FesGridShape& shape = ShapeOf(name);
        StringGrid* g = MakeGrid(parent, shape, store.*shape.grid, look);
        grids_.emplace_back(name, g);
        return g;
    };
    // The gravity tables: every row 20 px high, as their first painting leaves them.
    const std::initializer_list<int> rows20 = {20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,
                                               20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    StringGrid13 = make(TabSheet13, "StringGrid13",
                        {1014, 3, 217, 552, {}, rows20, 130, 24, 15, Bars::Horizontal, false, false});
    StringGrid23 = make(TabSheet23, "StringGrid23",
                        {1014, 3, 217, 552, {}, rows20, 130, 24, 15, Bars::Horizontal, false, false});
    // Fields left out keep their defaults: 64 px columns, 24 px rows, a 15 px font, both bars,
    // current-cell highlight and no tab stop.
    StringGrid51 = make(TabSheet01, "StringGrid51", {33, 47, 920, 88, {124, 138, 137, 129, 119, 118, 119}, {19, 19, 21}});
    StringGrid52 = make(TabSheet01, "StringGrid52",
                        {34, 182, 919, 68, {145, 186, 212}, {19, 19, 19}, 64, 24, 15, Bars::Both, false});
    StringGrid53 = make(TabSheet01, "StringGrid53", {33, 293, 481, 50, {169, 147, 153}, {19, 19}});
    StringGrid54 = make(TabSheet01, "StringGrid54", {520, 293, 433, 49, {139, 76, 118, 91}, {19, 20}});
    StringGrid56 = make(TabSheet01, "StringGrid56",
                        {34, 387, 919, 50, {52, 58, 60, 61, 60, 60, 61, 62, 58, 58, 62, 59}, {19, 19}});
    StringGrid55 = make(TabSheet01, "StringGrid55", {34, 484, 919, 86, {147, 268, 276, 216}, {19, 19, 19, 21}});
    // The row list is empty, so every row takes the 18 px default. This grid and StringGrid3 and
    // StringGrid2 are the only ones with tab stops.
    StringGrid57 = make(TabSheet04, "StringGrid57",
                        {81, 34, 512, 439, {135, 86, 85, 84, 79}, {}, 64, 18, 13, Bars::Both, true, true});
    StringGrid59 = make(TabSheet04, "StringGrid59",
                        {81, 495, 919, 66, {90, 88, 88, 87, 88, 90, 85, 81, 89, 83}, {19, 19, 21}});
    StringGrid58 = make(TabSheet04, "StringGrid58", {625, 405, 375, 66, {81, 87, 86, 79}, {19, 19, 21}});
    // Rows 0..12 18 px high, as its cell painting sets them.
    StringGrid3 = make(TabSheet02, "StringGrid3",
                       {241, 330, 716, 251, {135, 112, 115, 109, 109, 98}, {18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18,
                                                                            18, 18},
                        64, 18, 13, Bars::Both, true, true});
    // Bars::Vertical turns off the horizontal bar here.
    StringGrid4 = make(TabSheet02, "StringGrid4",
                       {128, 229, 833, 91, {52, 83, 84, 80, 80, 82, 85, 84, 74, 87}, {20, 19, 21, 21}, 64, 24, 15,
                        Bars::Vertical});
    StringGrid2 = make(TabSheet02, "StringGrid2",
                       {128, 17, 831, 202, {202, 157, 150, 151, 136}, {21, 21, 19, 22, 21, 21, 21, 20, 21}, 64, 24, 15,
                        Bars::Both, true, true});
    StringGrid1 = make(TabSheet03, "StringGrid1",
                       {81, 32, 832, 185, {201, 160, 159, 149, 147}, {19, 18, 19, 19, 19, 19, 19, 18, 18}, 64, 24, 15,
                        Bars::Horizontal});
    StringGrid5 = make(TabSheet03, "StringGrid5",
                       {81, 248, 832, 185, {201, 160, 159, 149, 147}, {19, 18, 19, 19, 19, 19, 19, 18, 18}, 64, 24, 15,
                        Bars::Horizontal});
    // Only the two score tables have custom cell drawing. Both go to DrawUpperScoreCell with the
    // project's storey count.
    StringGrid1->OnDrawCell = [this](Canvas& c, int col, int row, int l, int t, int r, int b) {
        StringGrid1DrawCell(c, col, row, l, t, r, b);
    };
    StringGrid5->OnDrawCell = [this](Canvas& c, int col, int row, int l, int t, int r, int b) {
        StringGrid5DrawCell(c, col, row, l, t, r, b);
    };
}

void TForm_Fes::createLabelsAndButtons() {
    Label3 = NewLabel(TabSheet01, "Label3", 33, 31, "算定用面積");
    Label2 = NewLabel(TabSheet01, "Label2", 37, 166, "形状係数用短辺");
    Label4 = NewLabel(TabSheet01, "Label4", 34, 278, "Rfl,QKfl1,QKfl2");
    Label5 = NewLabel(TabSheet01, "Label5", 519, 277, "形状割増(Cd)");
    Label10 = NewLabel(TabSheet01, "Label10", 34, 372, "積雪荷重(Ws)--積雪なしの時は表示されません");
    Label6 = NewLabel(TabSheet01, "Label6", 37, 469, "必要耐力");
    Label11 = NewLabel(TabSheet04, "Label11", 45, 35, "自重");
    Label17 = NewLabel(TabSheet04, "Label17", 599, 58, "(屋根の単位自重は水平投影換算)");
    Label12 = NewLabel(TabSheet04, "Label12", 625, 387, "Rt(振動特性係数)");
    // Wrapped labels break captions into a fixed box, for example 必要耐力 in a box 30 px wide and 30
    // high.
    Label13 = MakeWrappedLabel(TabSheet04, "Label13", 45, 496, 30, 30, "必要耐力");
    Label1 = NewLabel(TabSheet02, "Label1", 77, 17, "剛性率");
    Label7 = NewLabel(TabSheet02, "Label7", 47, 229, "平均床倍率");
    Label8 = MakeWrappedLabel(TabSheet02, "Label8", 54, 330, 68, 30, "偏心率・床仕様低減");
    Label9 = NewLabel(TabSheet03, "Label9", 34, 35, "評　点");
    Label14 = MakeWrappedLabel(TabSheet03, "Label14", 30, 56, 45, 30, "床均し荷重法");
    Label15 = NewLabel(TabSheet03, "Label15", 34, 251, "評　点");
    Label16 = MakeWrappedLabel(TabSheet03, "Label16", 26, 272, 50, 17, "令88法");

    // Flat, unfocusable buttons serve as row headings left of StringGrid3. 56 + 57 px wide from x
    // 128, they end at x 241, where the grid starts. The X and Y blocks span y 352–465 and
    // 467–580, each split into 56 px 2階 and 1階 cells.
    SpeedButton2 = MakeHeader(TabSheet02, "SpeedButton2", "方向", 128, 330, 56, 22);
    SpeedButton1 = MakeHeader(TabSheet02, "SpeedButton1", "階", 184, 330, 57, 22);
    SpeedButton3 = MakeHeader(TabSheet02, "SpeedButton3", "Ｘ方向", 128, 352, 56, 113);
    SpeedButton4 = MakeHeader(TabSheet02, "SpeedButton4", "Y方向", 128, 467, 56, 113);
    SpeedButton5 = MakeHeader(TabSheet02, "SpeedButton5", "２階", 184, 352, 57, 56);
    SpeedButton6 = MakeHeader(TabSheet02, "SpeedButton6", "１階", 184, 409, 57, 56);
    SpeedButton7 = MakeHeader(TabSheet02, "SpeedButton7", "２階", 184, 467, 57, 56);
    SpeedButton8 = MakeHeader(TabSheet02, "SpeedButton8", "１階", 184, 524, 57, 56);
}

// The widgets are refreshed from the model's grids first; then every paint box is invalidated so
// the views redraw.
void TForm_Fes::refreshGrids() {
    for (const auto& [name, g] : grids()) g->refresh();
    for (const View& v : views_) v.paint->invalidate();
}

// The model's grids are reset before the refresh, so the widgets show the emptied data, and then
// the window is hidden.
void TForm_Fes::emptyResults() {
    ResetFesGrids(TheProject().Grids.Fes);
    refreshGrids();
    hide();
}

// Any storey value other than Storey2F draws the first storey. The torsion case refills and
// refreshes its storey's gravity table only when HoldsGravityTable accepts that table.
void TForm_Fes::paintView(ViewKind kind, int storey, Canvas& c) {
    Project& p = TheProject();
    const Storey s = storey == Storey2F ? Storey2F : Storey1F;
    BeginEccentricityView(c);
    switch (kind) {
        case ViewKind::Rigidity:
            DrawRigidityFrame(c);
            DrawRigidityView(c, p, s);
            break;
        case ViewKind::Torsion: {
            DrawTorsionFrame(c);
            DrawTorsionView(c, p, s);
            StringGrid* table = s == Storey1F ? StringGrid13 : StringGrid23;
            if (HoldsGravityTable(table->grid())) {
                FillGravityTable(p, s, table->grid());
                table->refresh();
            }
            break;
        }
        case ViewKind::Gravity:
            DrawGravityGrid(c);
            DrawGravityView(c, p, s);
            break;
    }
}

// The storey filter applies only when storey >= 0, so -1 or any other negative value lays out all
// six views. Each call also resets the vertical scroll to 1260.
void TForm_Fes::layoutViews(int storey) {
    for (const View& v : views_) {
        if (storey >= 0 && v.storey != storey) continue;
        const int width = v.kind == ViewKind::Gravity ? 925 : 1260;
        v.paint->setWidth(width);
        v.paint->setHeight(1640);
        v.box->setHorzRange(width);
        v.box->setVertRange(1640);
        v.box->setVertPosition(1260);
        v.paint->setTop(-1080);
        v.paint->invalidate();
    }
}

// The window is maximized before the views are laid out.
void TForm_Fes::FormShow() {
    maximize();
    layoutViews(-1);
}

// A storey count of 1 hides the four second-storey pages and 2 shows them. The first-storey pages
// are shown in both cases, and any other count leaves tab visibility as it was. Snow case 0 also
// zeroes SnowLoadWs after the captions are set.
void TForm_Fes::FormActivate() {
    Project& p = TheProject();
    if (p.StoreyCount == 1 || p.StoreyCount == 2) {
        const bool upper = p.StoreyCount == 2;
        for (TabSheet* t : {TabSheet10, TabSheet11, TabSheet12, TabSheet13}) t->setTabVisible(true);
        for (TabSheet* t : {TabSheet20, TabSheet21, TabSheet22, TabSheet23}) t->setTabVisible(upper);
    }
    captionTabsBySnowCase();
    if (p.ResultSnow.scores == 0) p.SnowLoadWs = 0;
    layoutViews(-1);
}

// Only cases 0 and 1 change captions; other values keep the current ones.
void TForm_Fes::captionTabsBySnowCase() {
    const int32_t snowCase = TheProject().ResultSnow.scores;
    if (snowCase == 0) {
        TabSheet01->setCaption("必要耐力・床均し荷重法（雪なし）");
        TabSheet04->setCaption("必要耐力・令88法（雪なし）");
        TabSheet02->setCaption("剛性率・床倍率（雪なし）");
        TabSheet03->setCaption("診断・補強効果判定（雪なし）");
    } else if (snowCase == 1) {
        TabSheet01->setCaption("必要耐力・床均し荷重法（積雪時）");
        TabSheet04->setCaption("必要耐力・令88法（積雪時）");
        TabSheet02->setCaption("剛性率・床倍率（積雪時）");
        TabSheet03->setCaption("診断・補強効果判定（積雪時）");
    }
}

// The model's gravity cells are emptied first, then both gravity widgets are refreshed so they
// show the empty cells.
void TForm_Fes::FormDeactivate() {
    EmptyGravityRectCells(TheProject());
    StringGrid13->refresh();
    StringGrid23->refresh();
}

// The wheel scrolls the shown view of each storey, whichever page of the
// window is in front, a quarter of the delta at a time.
void TForm_Fes::FormMouseWheel(ShiftState, int wheelDelta, int, int, bool&) {
    // The division truncates, so a delta of 120 scrolls by 30 and deltas from -3 to 3 scroll by
    // nothing. Subtracting d makes a positive delta lower the scroll position.
    const int d = wheelDelta / 4;
    // Each view control has one active page, so at most one view per storey moves.
    for (const View& v : views_) {
        if (v.page->pageControl()->activePage() != v.page) continue;
        v.box->setVertPosition(v.box->vertPosition() - d);
        v.paint->invalidate();
    }
}

// A page change re-lays out only that storey's three views, which also returns them to scroll
// position 1260.
void TForm_Fes::PageControl11Change() { layoutViews(Storey1F); }
void TForm_Fes::PageControl12Change() { layoutViews(Storey2F); }

// The cell text is read from the widget and drawn with the current storey count.
void TForm_Fes::StringGrid1DrawCell(Canvas& c, int col, int row, int left, int top, int right, int bottom) {
    DrawUpperScoreCell(c, TheProject().StoreyCount, col, row, left, top, right, bottom, StringGrid1->cell(col, row));
}

void TForm_Fes::StringGrid5DrawCell(Canvas& c, int col, int row, int left, int top, int right, int bottom) {
    DrawUpperScoreCell(c, TheProject().StoreyCount, col, row, left, top, right, bottom, StringGrid5->cell(col, row));
}

}  // namespace rk::gui
