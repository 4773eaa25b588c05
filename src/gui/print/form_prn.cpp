/*
 * Builds the print-selection dialog and runs it. The constructor lays out a heading and a two-tab
 * page control; BuildTab builds each tab from a TabLayout and the shared kTabButtons table, and
 * then the click handlers are wired. On each show, FormShow empties both lists, applies the
 * general-items window when it exists, captions the tabs by snow case and fills the lists from
 * ListEntries for one PrintState. A print button turns its list's shown texts and ticked indices
 * into sheets through CheckedSheets, and PrintSheetList hands one printer closure and one title
 * per sheet to a single print run. The close buttons empty their list and hide the dialog.
 */
#include "gui/print/form_prn.h"

#include <QFileInfo>
#include <QListWidgetItem>
#include <algorithm>
#include <array>
#include <string>

#include "core/draw/print_selection.h"
#include "core/draw/sheet_registry.h"
#include "core/model/project_file.h"
#include "gui/platform/fonts.h"
#include "gui/platform/print_job.h"
#include "gui/project/form_ippan.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

// The one face every control of the dialog uses; each helper builds its font from it at its own
// pixel height.
const char* const kDialogFont = "ＭＳ Ｐゴシック";
constexpr int kItemHeight = 15;

// Returns the label so that callers can adjust it further, as BuildTab does with adjustSize and
// WrapNote.
Label* MakeLabel(QWidget* parent, const std::string& name, const char* caption, int px, int l, int t, int w, int h) {
    auto* label = new Label(parent, caption);
    label->setName(name);
    label->setFont(MakeFontPx(kDialogFont, px));
    label->setBounds(l, t, w, h);
    return label;
}

// Every tab button shares left 256, width 161 and height 25; only the caption, font height and top
// differ, and these come from kTabButtons.
Button* MakeButton(QWidget* parent, const std::string& name, const char* caption, int px, int t) {
    auto* b = new Button(parent, caption);
    b->setName(name);
    b->setFont(MakeFontPx(kDialogFont, px));
    b->setBounds(256, t, 161, 25);
    return b;
}

// A word-wrapped note: as high as its lines need where the font's lines are
// higher than the layout allows for.
void WrapNote(Label* label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height only grows: it is the larger of the laid-out height and the wrapped text's height
    // at the current width. With a layout height of 45, text needing 60 gives 60, and text needing
    // 30 keeps 45.
    label->setHeight(std::max(label->height(), label->heightForWidth(label->width())));
}

// Both lists get the same bounds, each on its own sheet.
CheckListBox* MakeList(QWidget* parent, const std::string& name) {
    auto* list = new CheckListBox(parent);
    list->setName(name);
    list->setFont(MakeFontPx(kDialogFont, 15));
    list->setBounds(16, 16, 233, 265);
    return list;
}

// The five buttons of a tab, top to bottom: check all, uncheck all, invert,
// print, close.
struct TabButton {
    const char* caption;
    int px, top;
};
// BuildTab pairs entry k with buttons[k], so this order fixes which member each handler acts on.
// On the diagnosis tab, entry 3 becomes Button4, the print button.
constexpr TabButton kTabButtons[5] = {
    {"全て Check On", 15, 32}, {"全て Off", 15, 64}, {"On/Off反転", 15, 96}, {"印   刷", 12, 224}, {"印刷  終了", 12, 256},
};

// The tabs' captions are completed by the snow case.
const char* SnowCaption(int32_t snowCase) {
    // Any other value gives null, and FormShow then leaves the tab's caption as it already is.
    if (snowCase == 0) return "（雪なし）";
    if (snowCase == 1) return "（積雪時）";
    return nullptr;
}

// What sets one of the two tabs apart: its caption, the numbers in its
// widgets' names and its note beside the buttons.
struct TabLayout {
    const char* caption;
    int number;       // TabSheetN, CheckListBoxN
    int firstButton;  // Button<firstButton> .. Button<firstButton + 4>
    int markLabel;    // the label "注）" and its left
    int markLeft;
    int noteLabel;    // the note, its left and width
    int noteLeft, noteWidth;
    const char* note;
};
// These numbers must agree with the member pointers the constructor passes to BuildTab. For
// example, firstButton 6 names Button6..Button10, the same buttons handed in for the N-value tab.
const TabLayout kDiagnosisTab{.caption = "診断・補強", .number = 1, .firstButton = 1, .markLabel = 3, .markLeft = 263,
                              .noteLabel = 2, .noteLeft = 283, .noteWidth = 125,
                              .note = "入力チェックすれば耐力・評点等を印刷できます"};
const TabLayout kNValueTab{.caption = "診断用Ｎ値", .number = 2, .firstButton = 6, .markLabel = 6, .markLeft = 264,
                           .noteLabel = 5, .noteLeft = 285, .noteWidth = 120,
                           .note = "入力チェックすれば診断用Ｎ値を印刷できます"};

// One tab, built alike for both: its list, its five buttons, "注）" and the
// note.
void BuildTab(PageControl* pages, const TabLayout& layout, TabSheet*& sheet, CheckListBox*& list,
              const std::array<Button**, 5>& buttons, Label*& mark, Label*& note) {
    // For example, name("Button", 6 + 2) gives "Button8".
    auto name = [](const char* kind, int number) { return kind + std::to_string(number); };
    sheet = new TabSheet(pages, layout.caption);
    sheet->setName(name("TabSheet", layout.number));
    list = MakeList(sheet, name("CheckListBox", layout.number));
    // buttons has five slots, as kTabButtons has, so k indexes both arrays.
    for (size_t k = 0; k < buttons.size(); ++k) {
        const TabButton& b = kTabButtons[k];
        *buttons[k] =
            MakeButton(sheet, name("Button", layout.firstButton + static_cast<int>(k)), b.caption, b.px, b.top);
    }
    mark = MakeLabel(sheet, name("Label", layout.markLabel), "注）", 15, layout.markLeft, 136, 30, 15);
    // The mark takes its text's size; the note beside it starts at markLeft plus about 20 pixels.
    mark->adjustSize();
    note =
        MakeLabel(sheet, name("Label", layout.noteLabel), layout.note, 15, layout.noteLeft, 136, layout.noteWidth, 45);
    WrapNote(note);
}

}  // namespace

// Returns the single instance kept by SingleInstance.
TForm_Prn* Form_Prn() { return TForm_Prn::instance(); }

TForm_Prn::TForm_Prn() : Form(FormKind::Dialog, "   印  刷", 520, 430) {
    setObjectName(QStringLiteral("Form_Prn"));
    setColor(clSilver);
    setFont(MakeFontPx(kDialogFont, 12));

    Label1 = MakeLabel(this, "Label1", " 印刷するシートを選んで下さい！", 16, 48, 32, 223, 16);
    Shape1 = new Panel(this);
    Shape1->setName("Shape1");
    Shape1->setFrameStyle(QFrame::NoFrame);
    Shape1->setColor(clBlack);
    Shape1->setBounds(48, 54, 217, 2);
    Label4 = MakeLabel(this, "Label4", "(該当項目にレ点記入)", 15, 272, 34, 142, 15);

    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setFont(MakeFontPx(kDialogFont, 13));
    PageControl1->setBounds(40, 72, 449, 337);

    // Label3 and Label2 match kDiagnosisTab's markLabel 3 and noteLabel 2; Label6 and Label5 match
    // kNValueTab.
    BuildTab(PageControl1, kDiagnosisTab, TabSheet1, CheckListBox1, {&Button1, &Button2, &Button3, &Button4, &Button5},
             Label3, Label2);
    BuildTab(PageControl1, kNValueTab, TabSheet2, CheckListBox2, {&Button6, &Button7, &Button8, &Button9, &Button10},
             Label6, Label5);

    // The diagnosis tab is in front when the dialog opens.
    PageControl1->setActivePage(TabSheet1);

    OnShow = [this] { FormShow(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };

    setVisibleAtCreation(false, false);
    // Runs after the wiring, so the dialog starts with Button1 and Button3 disabled until FormShow
    // finds diagnosis entries.
    FormCreate();
}

void TForm_Prn::FormCreate() {
    // Button2 stays enabled; on an empty list its loop runs zero times.
    Button1->setEnabled(false);
    Button3->setEnabled(false);
}

void TForm_Prn::ClearPrnSheetList() {
    // CheckListBox2 is not emptied here; FormShow and Button10Click empty it themselves.
    CheckListBox1->clearItems();
    Button1->setEnabled(false);
    Button3->setEnabled(false);
}

bool TForm_Prn::Fill(CheckListBox* list, const std::vector<ListEntry>& entries) {
    for (const ListEntry& e : entries) {
        list->addItem(e.text);
        // The new item is always the last one, so count() - 1 addresses it, and its height is
        // fixed at kItemHeight. QListWidget::item is named explicitly because CheckListBox's own
        // item(i), used in Checked, hides the base member.
        list->QListWidget::item(list->count() - 1)->setSizeHint(QSize(list->viewport()->width(), kItemHeight));
    }
    // True when at least one entry was added.
    return !entries.empty();
}

void TForm_Prn::FormShow() {
    // Both lists are emptied first, so reopening the dialog does not add to the old entries.
    ClearPrnSheetList();
    CheckListBox2->clearItems();

    Project& p = TheProject();
    // Form_Ippan can be null; in that case the general items are not applied and the project's
    // images are not saved.
    if (TForm_Ippan* ippan = Form_Ippan()) {
        ippan->ApplyGeneralItems();
        SaveProjectToImages(p, ippan->ReadForm());
    }

    // Each tab names the snow case of the results its sheets print.
    if (const char* snow = SnowCaption(p.ResultSnow.scores))
        TabSheet1->setCaption(kDiagnosisTab.caption + std::string(snow));
    if (const char* snow = SnowCaption(p.ResultSnow.nvalues))
        TabSheet2->setCaption(kNValueTab.caption + std::string(snow));

    // The state is decided once, so both lists reflect the same result state.
    const PrintState state = DecidePrintState(p);
    // Only the diagnosis list switches Button1 and Button3; the N-value list's buttons are never
    // disabled.
    if (Fill(CheckListBox1, ListEntries(p, state, PrintList::Diagnosis))) {
        Button1->setEnabled(true);
        Button3->setEnabled(true);
    }
    Fill(CheckListBox2, ListEntries(p, state, PrintList::NValue));
}

void TForm_Prn::SetAll(CheckListBox* list, bool on) {
    for (int i = 0; i < list->itemCount(); ++i) list->setChecked(i, on);
}

void TForm_Prn::Invert(CheckListBox* list) {
    for (int i = 0; i < list->itemCount(); ++i) list->setChecked(i, !list->checked(i));
}

void TForm_Prn::Button1Click() { SetAll(CheckListBox1, true); }
void TForm_Prn::Button2Click() { SetAll(CheckListBox1, false); }
void TForm_Prn::Button3Click() { Invert(CheckListBox1); }
void TForm_Prn::Button6Click() { SetAll(CheckListBox2, true); }
void TForm_Prn::Button7Click() { SetAll(CheckListBox2, false); }
void TForm_Prn::Button8Click() { Invert(CheckListBox2); }

// Hands over every shown text and the indices of the ticked ones. For items A, B and C with B and
// C ticked, shown is {A, B, C} and checked is {1, 2}.
std::vector<SheetToPrint> TForm_Prn::Checked(const CheckListBox* box, PrintList list) const {
    std::vector<std::string> shown;
    std::vector<int> checked;
    for (int i = 0; i < box->itemCount(); ++i) {
        shown.push_back(box->item(i));
        if (box->checked(i)) checked.push_back(i);
    }
    return CheckedSheets(TheProject(), list, shown, checked);
}

std::vector<SheetToPrint> TForm_Prn::CheckedDiagnosisSheets() const {
    return Checked(CheckListBox1, PrintList::Diagnosis);
}
std::vector<SheetToPrint> TForm_Prn::CheckedNValueSheets() const { return Checked(CheckListBox2, PrintList::NValue); }

namespace {

// The folder of the open project; empty (the working folder) for a project
// never saved or opened.
std::string ProjectFolder() {
    const std::string& file = TheProject().ProjectFileName;
    // absolutePath gives the folder that holds the file, not the file itself.
    return file.empty() ? std::string() : QFileInfo(QString::fromStdString(file)).absolutePath().toStdString();
}

}  // namespace

void TForm_Prn::PrintSheetList(const std::vector<SheetToPrint>& sheets, const std::string& nameTail) const {
    if (sheets.empty()) return;
    const TForm_Ippan* ippan = Form_Ippan();
    // Without the general-items window, an empty GeneralItemsForm is used. The printers below
    // refer to ctx by reference, so they can only be used before this function returns.
    const SheetContext ctx{TheProject(), ippan ? ippan->ReadForm() : GeneralItemsForm{}, Clock};
    std::vector<SheetPrinter> printers;
    std::vector<std::string> titles;
    for (const SheetToPrint& sheet : sheets) {
        // Each sheet is captured by value, and printers and titles stay parallel index by index.
        printers.push_back([&ctx, sheet](PrintJob& job) { PrintSheet(job, ctx, sheet.routine, sheet.entry); });
        const SheetRow& row = SheetRowOf(sheet.routine);
        titles.push_back(JobTitle(row, TitleSnowCase(row, ctx.project), sheet.entry, {}));
    }
    // begin can return null, and the run is then skipped.
    std::shared_ptr<PrintRun> run = PrintRuns::begin(ctx.planName(), nameTail, ProjectFolder());
    if (!run) return;  // the question for a file was cancelled
    // An error goes on to the handler's error box, saying which sheets a
    // printer already has; the dialog stays open with its ticks.
    PrintSheets(*run, printers, titles);
}

// No name tail: the proposed file name is the plan name alone.
void TForm_Prn::Button4Click() { PrintSheetList(CheckedDiagnosisSheets()); }
// The N-value sheets go to a file of their own name, beside the diagnosis sheets'.
void TForm_Prn::Button9Click() { PrintSheetList(CheckedNValueSheets(), "_N値"); }

// The dialog is hidden with a cancel result, not destroyed, so the same instance is shown again
// next time.
void TForm_Prn::Close() {
    setModalResult(mrCancel);
    hide();
}

// ClearPrnSheetList also disables Button1 and Button3, so they are off again until the next
// FormShow.
void TForm_Prn::Button5Click() {
    ClearPrnSheetList();
    Close();
}

void TForm_Prn::Button10Click() {
    CheckListBox2->clearItems();
    Close();
}

}  // namespace rk::gui
