/*
 * Builds the plan-input MDI child window: zoom buttons, a sheet list, a nine-page tool panel laid
 * out from the tables below, the scrolled plan canvas and a legend box. Each user event is passed
 * to editor_, which keeps the tool state in editor_.tools; most handlers then call showTools to
 * copy that state back onto the widgets. The window is also the editor's port: it shows messages,
 * asks for a room name, hands out and invalidates both canvases, and keeps the plan canvas placed
 * to match the scroll positions. The constructor calls FormCreate only after every widget and
 * handler exists.
 */
#include "gui/plan/form_fusezu.h"

#include "core/editor/item_texts.h"
#include "gui/platform/application.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/platform/paint_box.h"
#include "gui/plan/form_shitsu.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

// The one face for every font set in this file; only the pixel size changes.
constexpr const char* kFace = "ＭＳ Ｐゴシック";

// page is the tab sheet (1 to 9). number is the tool number that names the button "SpeedButton" +
// number and indexes toolButtons_. The bounds are in the page's coordinates.
struct ButtonPlace {
    int page, number;
    const char* caption;
    int left, top, width, height;
};

// The tool buttons on their tab pages.
constexpr ButtonPlace kButtons[] = {
    {1, 1, "柱", 11, 13, 223, 25},
    {1, 2, "壁", 11, 88, 223, 25},
    {1, 3, "開口", 11, 160, 223, 25},
    {1, 4, "室名", 11, 271, 223, 23},
    {2, 5, "外周壁", 12, 7, 223, 23},
    {2, 6, "間仕切壁", 12, 172, 223, 25},
    {3, 7, "筋カイ", 16, 9, 110, 41},
    {3, 8, "土　壁", 15, 240, 220, 23},
    {4, 9, "基　礎", 12, 22, 223, 23},
    {4, 10, "束石", 12, 158, 223, 23},
    {5, 51, "1階用（2F床レベル)", 12, 16, 223, 25},
    {5, 55, "2階用(2F屋根レベル)", 11, 157, 223, 25},
    {6, 52, "重心", 11, 21, 223, 25},
    {7, 53, "床仕様", 4, 8, 237, 25},
    {7, 54, "屋根仕様", 4, 172, 237, 23},
    {8, 56, "1階用(1F屋根・2F床)", 11, 21, 223, 25},
    {8, 57, "2階用(2F屋根・屋上)", 11, 52, 223, 25},
    {9, 58, "1階屋根・妻壁", 10, 21, 223, 25},
    {9, 59, "2階屋根・妻壁", 10, 52, 223, 25},
};

// As for buttons: number names the list, indexes toolLists_ and selects its items through
// ToolListItems.
struct ListPlace {
    int page, number;
    int left, top, width, height;
};

// The tool lists on their tab pages (some neighbours overlap by a few pixels).
constexpr ListPlace kLists[] = {
    {1, 1, 11, 39, 223, 43},   {1, 2, 11, 112, 110, 43},  {1, 3, 120, 112, 114, 43}, {1, 4, 11, 182, 115, 83},
    {1, 5, 120, 182, 114, 83}, {2, 6, 13, 29, 221, 68},   {2, 7, 14, 97, 221, 69},   {2, 8, 13, 197, 221, 56},
    {2, 9, 13, 253, 221, 56},  {3, 10, 15, 51, 220, 187}, {3, 11, 15, 263, 220, 43}, {4, 12, 12, 44, 223, 81},
    {5, 51, 11, 42, 223, 34},  {5, 57, 11, 184, 223, 33}, {6, 52, 11, 48, 223, 97},  {7, 53, 3, 30, 238, 81},
    {7, 54, 4, 111, 238, 55},  {7, 55, 4, 195, 238, 60},  {7, 56, 4, 251, 237, 55},  {8, 58, 11, 83, 223, 142},
    {9, 59, 11, 83, 223, 70},
};

// Entry page - 1 is the caption of TabSheet page.
constexpr const char* kPageCaptions[] = {"柱・壁", "壁仕様", "軸組", "基礎", "必耐面", "重心", "床倍率", "積載", "妻壁"};

// fontPixels sets the font in pixels: 12 for the zoom buttons, 15 for the tool buttons.
SpeedButton* MakeButton(QWidget* parent, const std::string& name, const char* caption, int left, int top,
                        int width, int height, int fontPixels) {
    auto* b = new SpeedButton(parent, caption);
    b->setName(name);
    b->setBounds(left, top, width, height);
    b->setFont(MakeFontPx(kFace, fontPixels));
    return b;
}

}  // namespace

TForm_Fusezu* Form_Fusezu() { return TForm_Fusezu::instance(); }

// editor_ is bound to the shared project and to this window as its port. It is constructed before
// the body runs, so the handlers and FormCreate below can use it.
TForm_Fusezu::TForm_Fusezu()
    : Form(FormKind::MdiChild, "プラン入力", 1284, 636), editor_(TheProject(), *this) {
    setObjectName(QStringLiteral("Form_Fusezu"));
    setColor(clSilver);
    setFont(MakeFontPx(kFace, 12));

    SpeedButton11 = MakeButton(this, "SpeedButton11", "表示100%", 16, 11, 128, 25, 12);
    SpeedButton12 = MakeButton(this, "SpeedButton12", "表示200%", 144, 11, 128, 25, 12);
    // Group index 2 keeps the zoom pair apart from the tool buttons, which share group 1.
    for (SpeedButton* b : {SpeedButton11, SpeedButton12}) b->setGroupIndex(2);

    Panel1 = new Panel(this);
    Panel1->setName("Panel1");
    Panel1->setBounds(8, 41, 265, 588);
    Panel1->setColor(clSilver);

    ListBox13 = new ListBox(Panel1);
    ListBox13->setName("ListBox13");
    ListBox13->setBounds(4, 5, 255, 205);
    ListBox13->setFont(MakeFontPx(kFace, 15));
    ListBox13->setStyleSheet(QStringLiteral("QListWidget::item { height: 15px; }"));
    ListBox13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    PageControl1 = new PageControl(Panel1);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(6, 220, 253, 361);
    PageControl1->setFont(MakeFontPx(kFace, 13));
    PageControl1->setUsesScrollButtons(true);
    // Must run before the handler wiring below, which reaches the tool buttons, the lists and both
    // radio buttons through the members it fills.
    buildToolPanel();

    ScrollBox11 = new ScrollBox(this);
    ScrollBox11->setName("ScrollBox11");
    ScrollBox11->setBounds(279, 14, 834, 614);
    ScrollBox11->setColor(clInfoBk);
    // The viewport takes the scroll box's palette and fills its background, so space not covered
    // by the canvas shows the same clInfoBk.
    ScrollBox11->viewport()->setPalette(ScrollBox11->palette());
    ScrollBox11->viewport()->setAutoFillBackground(true);

    PaintBox11 = new PaintBox(ScrollBox11->client());
    PaintBox11->setName("PaintBox11");
    PaintBox11->setBackground(clInfoBk);
    // The x of -2 matches placeCanvas, which puts the canvas at -2 - horzPosition; at scroll
    // position 0 both give -2.
    PaintBox11->setBounds(-2, 0, 800, 1440);

    PaintBox1 = new PaintBox(this);
    PaintBox1->setName("PaintBox1");
    PaintBox1->setBackground(clSilver);
    PaintBox1->setBounds(1119, 37, 157, 444);

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnMouseWheel = [this](ShiftState s, int d, int x, int y, bool& h) { FormMouseWheel(s, d, x, y, h); };
    ListBox13->OnClick = [this] { ListBox13Click(); };
    PageControl1->OnChange = [this] { PageControl1Change(); };
    SpeedButton11->OnClick = [this] { SpeedButton11Click(); };
    SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    PaintBox11->OnPaint = [this] { PaintBox11Paint(); };
    PaintBox11->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { PaintBox11MouseDown(b, s, x, y); };
    PaintBox11->OnMouseMove = [this](ShiftState s, int x, int y) { PaintBox11MouseMove(s, x, y); };
    PaintBox11->OnMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { PaintBox11MouseUp(b, s, x, y); };
    ScrollBox11->OnScroll = [this] { ScrollBox11Scroll(); };
    // A mouse press on any tool button repaints the legend; only button 1 also repaints the plan,
    // on mouse release.
    for (int n : kToolButtonNumbers) toolButton(n)->OnMouseDown = [this](MouseButton, ShiftState, int, int) {
        ToolButtonMouseDown();
    };
    toolButton(1)->OnMouseUp = [this](MouseButton, ShiftState, int, int) { SpeedButton1MouseUp(); };
    // n is captured by value, so each button reports its own tool number.
    for (int n : kToolButtonNumbers) toolButton(n)->OnClick = [this, n] { ToolButtonClick(n); };
    // The user's own picks and choices go into the tool panel.
    for (int n : kToolListNumbers) {
        ListBox* l = toolList(n);
        // A list click writes its index straight into the tool state, with no showTools
        // afterwards.
        l->OnClick = [this, n, l] { editor_.tools.ListBox(n).ItemIndex = l->itemIndex(); };
    }
    RadioButton1->OnClick = [this] { editor_.tools.checkRadio(1); };
    RadioButton2->OnClick = [this] { editor_.tools.checkRadio(2); };

    FormCreate();
    setVisibleAtCreation(true, true);
}

void TForm_Fusezu::buildToolPanel() {
    // tabSheets_ is indexed by the page number itself, 1 to 9, not from 0.
    for (int page = 1; page <= 9; ++page) {
        tabSheets_[static_cast<size_t>(page)] =
            NewTabSheet(PageControl1, "TabSheet" + std::to_string(page), kPageCaptions[page - 1]);
    }
    // The frame of the brace direction lies under its two radio buttons.
    RadioGroup1 = new GroupBox(tabSheet(3));
    RadioGroup1->setName("RadioGroup1");
    RadioGroup1->setBounds(132, 2, 101, 48);
    for (const ButtonPlace& b : kButtons) {
        SpeedButton* sb = MakeButton(tabSheet(b.page), "SpeedButton" + std::to_string(b.number), b.caption, b.left,
                                     b.top, b.width, b.height, 15);
        sb->setGroupIndex(1);
        sb->setAllowAllUp(true);
        // Stored at the tool number (for example 51), so toolButton(n) finds it by the same number
        // the editor uses.
        toolButtons_[static_cast<size_t>(b.number)] = sb;
    }
    for (const ListPlace& p : kLists) {
        auto* l = new ListBox(tabSheet(p.page));
        l->setName("ListBox" + std::to_string(p.number));
        l->setBounds(p.left, p.top, p.width, p.height);
        l->setStyleSheet(QStringLiteral("QListWidget::item { height: 13px; }"));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long items are cut at the edge
        l->setTextElideMode(Qt::ElideNone);
        // Each list is filled once here, from ToolListItems for its number.
        l->setItems(ToolListItems(p.number));
        toolLists_[static_cast<size_t>(p.number)] = l;
    }
    RadioButton1 = new RadioButton(tabSheet(3), "方向調査-済");
    RadioButton1->setName("RadioButton1");
    RadioButton1->setBounds(135, 9, 97, 22);
    RadioButton2 = new RadioButton(tabSheet(3), "方向調査-未");
    RadioButton2->setName("RadioButton2");
    RadioButton2->setBounds(135, 28, 97, 22);
    Label2 = NewLabel(tabSheet(8), "Label2", 16, 230, "（自重計算用）");
    Label1 = NewLabel(tabSheet(9), "Label1", 16, 157, "（自重計算用）");
}

gui::TabSheet* TForm_Fusezu::tabSheet(int n) const {
    // Gives null outside 1 to 9, so an ActivePage of 0 from the editor selects no page.
    return n >= 1 && n <= 9 ? tabSheets_[static_cast<size_t>(n)] : nullptr;
}
gui::SpeedButton* TForm_Fusezu::toolButton(int n) const {
    // A number for which ToolButtonIndex returns a negative value is not a tool and gives null;
    // toolList does the same through ToolListIndex.
    return ToolButtonIndex(n) >= 0 ? toolButtons_[static_cast<size_t>(n)] : nullptr;
}
gui::ListBox* TForm_Fusezu::toolList(int n) const {
    return ToolListIndex(n) >= 0 ? toolLists_[static_cast<size_t>(n)] : nullptr;
}

// Copies the whole tool state onto the widgets: enabled and down for each button, enabled, colour
// and selection for each list, and both radio buttons. It changes the page only when the editor's
// page differs from the one shown.
void TForm_Fusezu::showTools() {
    const PlanTools& t = editor_.tools;
    for (int n : kToolButtonNumbers) {
        SpeedButton* b = toolButton(n);
        b->setEnabled(t.SpeedButton(n).Enabled);
        b->setDown(t.SpeedButton(n).Down);
    }
    for (int n : kToolListNumbers) {
        ListBox* l = toolList(n);
        const rk::ToolList& s = t.ListBox(n);
        l->setEnabled(s.Enabled);
        l->setColor(s.color);
        l->setItemIndex(s.ItemIndex);
    }
    RadioButton1->setChecked(t.RadioButton1);
    RadioButton2->setChecked(t.RadioButton2);
    if (gui::TabSheet* page = tabSheet(t.ActivePage); page && PageControl1->activePage() != page)
        PageControl1->setActivePage(page);
}

// Clears the sheet-list selection and repaints the plan for a new project.
void TForm_Fusezu::ProjectReset() {
    ListBox13->setItemIndex(-1);
    PaintBox11->invalidate();
}

// ---- handlers

void TForm_Fusezu::FormCreate() {
    // The window starts with the 100% zoom button down.
    SpeedButton11->setDown(true);
    editor_.FormCreate();
    showTools();
}

void TForm_Fusezu::FormShow() {
    editor_.FormShow();
    showTools();
}

void TForm_Fusezu::FormActivate() {
    // The sheet list is replaced, items and selection, only when the editor returns one; otherwise
    // ListBox13 keeps what it shows.
    if (std::optional<SheetList> list = editor_.FormActivate()) {
        ListBox13->setItems(list->items);
        ListBox13->setItemIndex(list->itemIndex);
    }
    showTools();
}

void TForm_Fusezu::FormMouseWheel(ShiftState, int wheelDelta, int, int, bool&) {
    editor_.FormMouseWheel(wheelDelta);
    showTools();
}

void TForm_Fusezu::ListBox13Click() {
    editor_.ListBox13Click(ListBox13->itemIndex());
    showTools();
}

void TForm_Fusezu::PageControl1Change() {
    gui::TabSheet* page = PageControl1->activePage();
    // pageIndex counts from 0, so 1 is added to match the page numbers 1 to 9; 0 is passed when no
    // page is active.
    editor_.PageControl1Change(page ? page->pageIndex() + 1 : 0);
    showTools();
}

void TForm_Fusezu::SpeedButton11Click() {
    // The button's down state after the click is passed to the editor.
    editor_.SpeedButton11Click(SpeedButton11->down());
    showTools();
}

void TForm_Fusezu::SpeedButton12Click() {
    editor_.SpeedButton12Click(SpeedButton12->down());
    showTools();
}

void TForm_Fusezu::ToolButtonMouseDown() { PaintBox1->invalidate(); }

void TForm_Fusezu::SpeedButton1MouseUp() { PaintBox11->invalidate(); }

void TForm_Fusezu::ToolButtonClick(int tool) {
    editor_.SpeedButtonClick(tool);
    showTools();
}

void TForm_Fusezu::PaintBox11Paint() { editor_.PaintBox11Paint(); }

namespace {

// Right and middle keep their meaning; every other button is passed as Left.
PlanMouseButton PlanButton(MouseButton button) {
    return button == MouseButton::Right    ? PlanMouseButton::Right
           : button == MouseButton::Middle ? PlanMouseButton::Middle
                                           : PlanMouseButton::Left;
}

}  // namespace

void TForm_Fusezu::PaintBox11MouseDown(MouseButton button, ShiftState, int x, int y) {
    editor_.PaintBox11MouseDown(PlanButton(button), x, y);
    showTools();
}

void TForm_Fusezu::PaintBox11MouseUp(MouseButton button, ShiftState, int x, int y) {
    editor_.PaintBox11MouseUp(PlanButton(button), x, y);
    showTools();
}

// Mouse moves go to the editor without showTools, so dragging does not refresh the panel.
void TForm_Fusezu::PaintBox11MouseMove(ShiftState, int x, int y) { editor_.PaintBox11MouseMove(x, y); }

// The grid's labels keep to the top and the right of the view, so a scroll
// by the user's scroll bar paints the plan again.
void TForm_Fusezu::ScrollBox11Scroll() { PaintBox11->invalidate(); }

// ---- the port

void TForm_Fusezu::ShowMessage(const std::string& text) { Dialogs::showMessage(text); }

std::optional<std::string> TForm_Fusezu::AskRoomName() {
    // Returns nullopt whenever the room dialog ends other than with mrOk; otherwise returns the
    // combo box's text.
    if (Form_Shitsu()->showModal() != mrOk) return std::nullopt;
    return Form_Shitsu()->ComboBox1->text();
}

void TForm_Fusezu::InvalidatePlan() { PaintBox11->invalidate(); }
void TForm_Fusezu::InvalidateLegend() { PaintBox1->invalidate(); }
Canvas& TForm_Fusezu::PlanCanvas() { return PaintBox11->canvas(); }
Canvas& TForm_Fusezu::LegendCanvas() { return PaintBox1->canvas(); }

// For example, scroll positions 100 and 50 put the canvas at (-102, -50), so the visible part
// follows the scroll bars.
void TForm_Fusezu::placeCanvas() { PaintBox11->move(-2 - ScrollBox11->horzPosition(), -ScrollBox11->vertPosition()); }

void TForm_Fusezu::SetPlanSize(int width, int height) { PaintBox11->resize(width, height); }

// The canvas is placed again after the ranges change, by the positions the scroll box reports
// then.
void TForm_Fusezu::SetScrollRanges(int horz, int vert) {
    ScrollBox11->setHorzRange(horz);
    ScrollBox11->setVertRange(vert);
    placeCanvas();
}

int TForm_Fusezu::HorzPosition() const { return ScrollBox11->horzPosition(); }
int TForm_Fusezu::VertPosition() const { return ScrollBox11->vertPosition(); }

// Each position change moves the canvas to match; SetVertPosition does the same for the vertical
// position.
void TForm_Fusezu::SetHorzPosition(int position) {
    ScrollBox11->setHorzPosition(position);
    placeCanvas();
}

void TForm_Fusezu::SetVertPosition(int position) {
    ScrollBox11->setVertPosition(position);
    placeCanvas();
}

}  // namespace rk::gui
