#include "gui/print/form_prn.h"

#include <QListWidgetItem>
#include <algorithm>

#include "core/draw/print_selection.h"
#include "core/model/project_file.h"
#include "gui/platform/fonts.h"
#include "gui/platform/print_job.h"
#include "gui/shell/form_ippan.h"
#include "gui/shell/the_project.h"

namespace rk::gui {

namespace {

const char* const kDialogFont = "ＭＳ Ｐゴシック";
constexpr int kItemHeight = 15;

Label* MakeLabel(QWidget* parent, const char* name, const char* caption, int px, int l, int t, int w, int h) {
    auto* label = new Label(parent, caption);
    label->setName(name);
    label->setFont(MakeFontPx(kDialogFont, px));
    label->setBounds(l, t, w, h);
    return label;
}

Button* MakeButton(QWidget* parent, const char* name, const char* caption, int px, int t) {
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
    label->setHeight(std::max(label->height(), label->heightForWidth(label->width())));
}

CheckListBox* MakeList(QWidget* parent, const char* name) {
    auto* list = new CheckListBox(parent);
    list->setName(name);
    list->setFont(MakeFontPx(kDialogFont, 15));
    list->setBounds(16, 16, 233, 265);
    return list;
}

}  // namespace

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

    TabSheet1 = new TabSheet(PageControl1, "診断・補強");
    TabSheet1->setName("TabSheet1");
    CheckListBox1 = MakeList(TabSheet1, "CheckListBox1");
    Button1 = MakeButton(TabSheet1, "Button1", "全て Check On", 15, 32);
    Button2 = MakeButton(TabSheet1, "Button2", "全て Off", 15, 64);
    Button3 = MakeButton(TabSheet1, "Button3", "On/Off反転", 15, 96);
    Button4 = MakeButton(TabSheet1, "Button4", "印   刷", 12, 224);
    Button5 = MakeButton(TabSheet1, "Button5", "印刷  終了", 12, 256);
    Label3 = MakeLabel(TabSheet1, "Label3", "注）", 15, 263, 136, 30, 15);
    Label3->adjustSize();
    Label2 = MakeLabel(TabSheet1, "Label2", "入力チェックすれば耐力・評点等を印刷できます", 15, 283, 136, 125, 45);
    WrapNote(Label2);

    TabSheet2 = new TabSheet(PageControl1, "診断用Ｎ値");
    TabSheet2->setName("TabSheet2");
    CheckListBox2 = MakeList(TabSheet2, "CheckListBox2");
    Button6 = MakeButton(TabSheet2, "Button6", "全て Check On", 15, 32);
    Button7 = MakeButton(TabSheet2, "Button7", "全て Off", 15, 64);
    Button8 = MakeButton(TabSheet2, "Button8", "On/Off反転", 15, 96);
    Button9 = MakeButton(TabSheet2, "Button9", "印   刷", 12, 224);
    Button10 = MakeButton(TabSheet2, "Button10", "印刷  終了", 12, 256);
    Label6 = MakeLabel(TabSheet2, "Label6", "注）", 15, 264, 136, 30, 15);
    Label6->adjustSize();
    Label5 = MakeLabel(TabSheet2, "Label5", "入力チェックすれば診断用Ｎ値を印刷できます", 15, 285, 136, 120, 45);
    WrapNote(Label5);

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
    FormCreate();
}

void TForm_Prn::FormCreate() {
    Button1->setEnabled(false);
    Button3->setEnabled(false);
}

void TForm_Prn::ClearPrnSheetList() {
    CheckListBox1->clearItems();
    Button1->setEnabled(false);
    Button3->setEnabled(false);
}

void TForm_Prn::Fill(CheckListBox* list, const std::vector<std::string>& entries) {
    for (const std::string& e : entries) {
        list->addItem(e);
        list->QListWidget::item(list->count() - 1)->setSizeHint(QSize(list->viewport()->width(), kItemHeight));
    }
}

void TForm_Prn::FormShow() {
    ClearPrnSheetList();
    CheckListBox2->clearItems();

    Project& p = TheProject();
    if (TForm_Ippan* ippan = Form_Ippan()) {
        ippan->ApplyGeneralItems();
        SaveProjectToImages(p, ippan->ReadForm());
    }

    if (p.SnowCase == 0) {
        TabSheet1->setCaption("診断・補強（雪なし）");
        TabSheet2->setCaption("診断用Ｎ値（雪なし）");
    }
    if (p.SnowCase == 1) {
        TabSheet1->setCaption("診断・補強（積雪時）");
        TabSheet2->setCaption("診断用Ｎ値（積雪時）");
    }

    const PrintState state = DecidePrintState(p);
    std::vector<std::string> texts;
    for (const DiagnosisEntry& e : DiagnosisList(state)) texts.push_back(e.text);
    Fill(CheckListBox1, texts);
    if (!texts.empty()) {
        Button1->setEnabled(true);
        Button3->setEnabled(true);
    }
    Fill(CheckListBox2, NValueList(p, state));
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

std::vector<TForm_Prn::CheckedSheet> TForm_Prn::CheckedDiagnosisSheets() const {
    // The routine is chosen by the index within the current state's list,
    // not by the entry's text.
    const std::vector<DiagnosisEntry> column = DiagnosisList(DecidePrintState(TheProject()));
    std::vector<CheckedSheet> sheets;
    for (int i = 0; i < CheckListBox1->itemCount() && i < static_cast<int>(column.size()); ++i)
        if (CheckListBox1->checked(i)) sheets.push_back({column[static_cast<size_t>(i)].routine, {}});
    return sheets;
}

std::vector<TForm_Prn::CheckedSheet> TForm_Prn::CheckedNValueSheets() const {
    std::vector<CheckedSheet> sheets;
    const PrintState state = DecidePrintState(TheProject());
    if (!HasResults(state)) return sheets;
    const int plans = HardwarePlanEntries(state);
    for (int i = 0; i < CheckListBox2->itemCount(); ++i) {
        if (!CheckListBox2->checked(i)) continue;
        if (i < plans) sheets.push_back({i == 0 ? SheetRoutine::HardwarePlan1F : SheetRoutine::HardwarePlan2F, {}});
        else sheets.push_back({SheetRoutine::NValueSheet, CheckListBox2->item(i)});
    }
    return sheets;
}

void TForm_Prn::PrintSheetList(const std::vector<CheckedSheet>& sheets) const {
    if (sheets.empty()) return;
    const TForm_Ippan* ippan = Form_Ippan();
    const SheetContext ctx{TheProject(), ippan ? ippan->ReadForm() : GeneralItemsForm{}, Clock};
    std::vector<SheetPrinter> printers;
    for (const CheckedSheet& sheet : sheets) {
        if (sheet.routine == SheetRoutine::NValueSheet) {
            printers.push_back([&ctx, entry = sheet.entry](PrintJob& job) { PrintNValueSheet(job, ctx, entry); });
        } else {
            SheetRoutineFn routine = SheetRoutineOf(sheet.routine);
            printers.push_back([&ctx, routine](PrintJob& job) { routine(job, ctx); });
        }
    }
    std::shared_ptr<PrintRun> run = PrintRuns::begin(ctx.planName());
    if (!run) return;  // the question for a file was cancelled
    // An error goes on to the handler's error box; the dialog stays open.
    PrintSheets(*run, printers);
}

void TForm_Prn::Button4Click() { PrintSheetList(CheckedDiagnosisSheets()); }
void TForm_Prn::Button9Click() { PrintSheetList(CheckedNValueSheets()); }

void TForm_Prn::Close() {
    setModalResult(mrCancel);
    hide();
}

void TForm_Prn::Button5Click() {
    ClearPrnSheetList();
    Close();
}

void TForm_Prn::Button10Click() {
    CheckListBox2->clearItems();
    Close();
}

}  // namespace rk::gui
