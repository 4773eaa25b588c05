/*
 * Runs the input check each time the window is shown, lists its findings in Memo1 and lets the
 * user pick a snow case and a calculation item. The start button checks the calculation inputs and
 * runs the chosen item on a copy of the shared project. Only a run that finishes replaces the
 * project; the existing score, detail and N-value windows then refresh their grids, and the window
 * for the item is shown. The window and the project share InputErrorFlag and CalcOpenFlag:
 * FormShow reads them to decide which choices are open, and FormHide and ShowResult set both back
 * to 0.
 */
#include "gui/calc/form_nyuu_che.h"

#include "core/tables/check_input.h"
#include "core/tables/clear_score_grids.h"
#include "core/results/calc_stop.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/project/form_ippan.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

// Creates a radio button under parent (here a group box) and gives it its object name, caption and
// bounds in the parent's coordinates.
RadioButton* MakeRadio(QWidget* parent, const char* name, const char* caption, int l, int t, int w, int h) {
    auto* b = new RadioButton(parent, caption);
    b->setName(name);
    b->setBounds(l, t, w, h);
    return b;
}
}  // namespace

TForm_nyuu_che* Form_nyuu_che() { return TForm_nyuu_che::instance(); }

// Builds the window: a stay-on-top form that opens inside the frame and is made not visible at
// creation by the last call.
TForm_nyuu_che::TForm_nyuu_che() : Form(FormKind::StayOnTop, "入力チェック", 775, 212) {
    setObjectName(QStringLiteral("Form_nyuu_che"));
    setColor(clSilver);
    setFont(MakeFont("ＭＳ Ｐゴシック", 9));

    Memo1 = new Memo(this);
    Memo1->setName("Memo1");
    Memo1->setBounds(16, 8, 513, 145);
    Memo1->setReadOnly(true);
    Memo1->setScrollBars(true, false);
    Memo1->setFont(MakeFont("ＭＳ Ｐゴシック", 12));

    GroupBox1 = new GroupBox(this);
    GroupBox1->setName("GroupBox1");
    GroupBox1->setBounds(550, 8, 69, 65);
    RadioButton1 = MakeRadio(GroupBox1, "RadioButton1", "雪なし", 7, 10, 49, 17);
    RadioButton2 = MakeRadio(GroupBox1, "RadioButton2", "積雪時", 7, 25, 57, 20);

    GroupBox2 = new GroupBox(this);
    GroupBox2->setName("GroupBox2");
    GroupBox2->setBounds(619, 8, 129, 65);
    RadioButton3 = MakeRadio(GroupBox2, "RadioButton3", "評点計算", 8, 9, 97, 18);
    RadioButton4 = MakeRadio(GroupBox2, "RadioButton4", "耐力剛性詳細", 8, 25, 97, 18);
    RadioButton5 = MakeRadio(GroupBox2, "RadioButton5", "診断用N値", 8, 42, 97, 18);

    Label1 = new Label(this, "注）計算項目を選択して開始ボタンを　　　押します");
    Label1->setName("Label1");
    Label1->setBounds(556, 79, 192, 24);
    Label1->setWordWrap(true);

    Button1 = new Button(this, " 計算開始");
    Button1->setName("Button1");
    Button1->setBounds(633, 116, 119, 27);
    Button2 = new Button(this, "戻る");
    Button2->setName("Button2");
    Button2->setBounds(633, 149, 119, 27);

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, GroupBox1);
    setTabOrder(GroupBox1, GroupBox2);

    OnShow = [this] { FormShow(); };
    OnHide = [this] { FormHide(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    RadioButton3->OnClick = [this] { RadioButton3Click(); };
    RadioButton4->OnClick = [this] { RadioButton4Click(); };
    RadioButton5->OnClick = [this] { RadioButton5Click(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };

    // When the general-items window does not exist, the check still runs, against a
    // default-constructed GeneralItemsForm.
    InputCheck = [](Project& p, std::vector<std::string>& lines) {
        const TForm_Ippan* ippan = Form_Ippan();
        CheckInput(p, ippan ? ippan->ReadForm() : GeneralItemsForm{}, lines);
    };

    setOpensInsideFrame(true);
    setVisibleAtCreation(false, false);
}

void TForm_nyuu_che::FormShow() {
    Project& p = TheProject();
    // The general items are applied before the check, so the check sees what the general-items
    // window holds now.
    if (TForm_Ippan* ippan = Form_Ippan()) ippan->ApplyGeneralItems();

    // The input check.
    if (TForm_Hyouji* detail = Form_Hyouji()) detail->hide();
    // With CalcOpenFlag at 1 the memo font and colour are set back to the plain black 12-point
    // face before the findings are added.
    if (p.CalcOpenFlag == 1) {
        Memo1->setFont(MakeFont("MS Pゴシック", 12));
        Memo1->setFontColor(clBlack);
    }
    std::vector<std::string> findings;
    // With InputCheck emptied, no findings are added, and the verdict below rests on
    // InputErrorFlag as it already stood.
    if (InputCheck) InputCheck(p, findings);
    for (const std::string& line : findings) Memo1->addLine(line);

    // SnowLoadWs 0 opens only "雪なし" and SnowLoadWs 0.3 opens both cases. A load between 0 and 0.26
    // (say 0.1), or a negative one, matches neither test and leaves the buttons as they were.
    if (p.SnowLoadWs == 0) {
        GroupBox1->setEnabled(true);
        GroupBox2->setEnabled(true);
        RadioButton1->setEnabled(true);
        RadioButton2->setEnabled(false);
    }
    if (p.SnowLoadWs >= 0.26L) {
        GroupBox1->setEnabled(true);
        GroupBox2->setEnabled(true);
        RadioButton1->setEnabled(true);
        RadioButton2->setEnabled(true);
    }
    // These blocks come after the snow tests, so an input error disables both group boxes even
    // where a snow test has just enabled them. Flag values other than 0 and 1 add no verdict and
    // change no button.
    if (p.InputErrorFlag == 1) {
        Memo1->addLine(kStopped);
        GroupBox1->setEnabled(false);
        GroupBox2->setEnabled(false);
        Button1->setEnabled(false);
        Button2->setEnabled(true);
    }
    if (p.InputErrorFlag == 0) {
        Memo1->addLine(kReady);
        GroupBox1->setEnabled(true);
        GroupBox2->setEnabled(true);
        Button1->setEnabled(true);
        Button2->setEnabled(true);
    }
}

void TForm_nyuu_che::FormHide() {
    Project& p = TheProject();
    // SnowCase is not reset here, so the project keeps the last chosen case even though every
    // radio button is unchecked.
    Memo1->clear();
    p.InputErrorFlag = 0;
    p.CalcOpenFlag = 0;
    for (RadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5})
        b->setChecked(false);
}

void TForm_nyuu_che::RadioButton1Click() {
    // A click that leaves the button unchecked changes nothing.
    if (RadioButton1->checked()) TheProject().SnowCase = 0;
}

void TForm_nyuu_che::RadioButton2Click() {
    if (RadioButton2->checked()) TheProject().SnowCase = 1;
}

// Replaces everything in the memo, findings included, with the notice of the chosen item, and
// opens both buttons again.
void TForm_nyuu_che::ItemChosen(RadioButton* b, const char* notice) {
    if (!b->checked()) return;
    Memo1->clear();
    Memo1->addLine(notice);
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

void TForm_nyuu_che::RadioButton3Click() { ItemChosen(RadioButton3, kScoreNotice); }
void TForm_nyuu_che::RadioButton4Click() { ItemChosen(RadioButton4, kDetailNotice); }
void TForm_nyuu_che::RadioButton5Click() { ItemChosen(RadioButton5, kNValueNotice); }

void TForm_nyuu_che::Button1Click() {
    Project& p = TheProject();
    // Cleared first, so a press that runs nothing leaves ResultWindow null.
    ResultWindow = nullptr;
    if (p.InputErrorFlag == 1) {
        hide();
        return;
    }
    const bool snowChosen = RadioButton1->checked() || RadioButton2->checked();
    // Both missing-choice lines can be added by one press. With a snow case chosen and no item,
    // the tests below match nothing and the press ends quietly.
    if (!snowChosen) Memo1->addLine(kNoSnowCase);
    if (!RadioButton3->checked() && !RadioButton4->checked() && !RadioButton5->checked()) Memo1->addLine(kNoItem);
    // This also stops on InputErrorFlag values other than 0 and 1 without saying why.
    if (!snowChosen || p.InputErrorFlag != 0) return;

    // The item tests as the window offers them; a run that went through
    // hides the window, whose hide handler unchecks every choice.
    if (RadioButton3->checked() && (p.StoreyCount == 1 || p.StoreyCount == 2)) {
        // The score item runs only for 1 or 2 storeys. With any other count, the press goes on to
        // the detail and N-value tests and does nothing unless one of those buttons is also
        // checked.
        if (Calculate(CalcItem::Score)) ShowResult(CalcItem::Score);
        return;
    }
    if (RadioButton4->checked()) {
        if (Calculate(CalcItem::Detail)) ShowResult(CalcItem::Detail);
        return;
    }
    if (RadioButton5->checked()) {
        if (Calculate(CalcItem::NValue)) ShowResult(CalcItem::NValue);
    }
}

bool TForm_nyuu_che::Calculate(CalcItem item) {
    // Step 1: the general items as the window holds them now.
    TForm_Ippan* ippan = Form_Ippan();
    if (ippan) ippan->ApplyGeneralItems();
    const GeneralItemsForm form = ippan ? ippan->ReadForm() : GeneralItemsForm{};

    Project& p = TheProject();
    // Each problem that CheckCalcInputs reports becomes one line under kRunStopped in a single
    // message box, and the run does not start.
    const std::vector<std::string> bad = CheckCalcInputs(p, form);
    if (!bad.empty()) {
        std::string text = kRunStopped;
        for (const std::string& line : bad) text += "\n" + line;
        Dialogs::showMessage(text);
        return false;
    }

    // Steps 2 to 44 on a copy; a stop or an error keeps the last good run.
    std::unique_ptr<Project> result;
    try {
        // Only a CalcStop is caught here. Because the result is built apart from p, a stop leaves
        // the shared project exactly as before the press.
        result = RunCalculation(p, form, item, p.SnowCase, Steps ? *Steps : DefaultCalcSteps());
    } catch (const CalcStop& stop) {
        Dialogs::showMessage(stop.what());
        return false;
    }
    // The whole project is replaced by the run's result; then each result window that exists
    // redraws its grids from it.
    p = std::move(*result);
    if (TForm_Fes* fes = Form_Fes()) fes->refreshGrids();
    if (TForm_Hyouji* detail = Form_Hyouji()) detail->refreshGrids();
    if (TForm_Nchi* nchi = Form_Nchi()) nchi->refreshGrids();
    return true;
}

void TForm_nyuu_che::ShowResult(CalcItem item) {
    Project& p = TheProject();
    // Each window names the snow case of the results it shows.
    auto named = [](int32_t snowCase, const char* head) {
        // For example, snow case 1 and "評点算定" give "評点算定（積雪時）". Any other value gets "（雪なし）".
        return std::string(head) + (snowCase == 1 ? "（積雪時）" : "（雪なし）");
    };
    TForm_Fes* fes = Form_Fes();
    TForm_Hyouji* detail = Form_Hyouji();
    switch (item) {
        case CalcItem::Score:
            if (fes) {
                fes->show();
                ResultWindow = fes;
            }
            break;
        case CalcItem::Detail:
            if (detail) {
                detail->show();
                detail->centreOnDesktop();
                ResultWindow = detail;
            }
            break;
        case CalcItem::NValue:
            // NValueDone is set even when the N-value window does not exist.
            p.NValueDone = 1;
            if (TForm_Nchi* nchi = Form_Nchi()) {
                // One storey hides the second tab and two storeys show both. Any other count
                // leaves the tabs as they were.
                if (p.StoreyCount == 1) nchi->TabSheet2->setTabVisible(false);
                if (p.StoreyCount == 2) {
                    nchi->TabSheet1->setTabVisible(true);
                    nchi->TabSheet2->setTabVisible(true);
                }
                // Lists refilled, the 30 kN warning and the first page's
                // caption: the window's activation work, for this run's
                // result also when the window was in front already.
                nchi->showActivated();
                nchi->setCaption(named(p.ResultSnow.nvalues, "診断用Ｎ値"));
                ResultWindow = nchi;
            }
            break;
    }
    // Every run refilled the score and detail grids: the captions of both
    // windows and of their tabs name the snow case of what they now hold,
    // also where the showing above activated nothing (the window was in
    // front already).
    if (fes) {
        fes->setCaption(named(p.ResultSnow.scores, "評点算定"));
        fes->captionTabsBySnowCase();
    }
    if (detail) {
        detail->setCaption(named(p.ResultSnow.details, "耐力剛性詳細"));
        detail->captionTabsBySnowCase();
    }

    // Both flags are set to 0 here as well as in the hide handler.
    hide();
    p.InputErrorFlag = 0;
    p.CalcOpenFlag = 0;
}

void TForm_nyuu_che::Button2Click() { hide(); }

// Does nothing without the score window. It passes grids 51, 52, 53 and 55 with the 2F and 1F
// required-area row counts, then refreshes those same four grids so the emptied cells show.
void TForm_nyuu_che::ClearScoreGrids() {
    TForm_Fes* fes = Form_Fes();
    if (!fes) return;
    const Project& p = TheProject();
    rk::ClearScoreGrids({fes->StringGrid51->grid(), fes->StringGrid52->grid(), fes->StringGrid53->grid(),
                         fes->StringGrid55->grid()},
                        p.ReqAreaTableRows[Storey2F], p.ReqAreaTableRows[Storey1F]);
    for (StringGrid* g : {fes->StringGrid51, fes->StringGrid52, fes->StringGrid53, fes->StringGrid55}) g->refresh();
}

}  // namespace rk::gui
