// The print-selection dialog: its layout, what it lists by the storey count
// and the result state, the check buttons, and its print buttons on the
// recording print run (one job per checked sheet, an error that ends the
// run, no printer and no file), and on the printer set to print into a file
// (a question for the file at each press).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "core/draw/print_selection.h"
#include "core/results/calc_run.h"
#include "core/model/model.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/print_job.h"
#include "gui/print/form_prn.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "pdf_tools.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using test::GoldenCopy;
using test::TestFolder;
using test::Items;

std::vector<int> Checked(const CheckListBox* l) {
    std::vector<int> out;
    for (int i = 0; i < l->itemCount(); ++i)
        if (l->checked(i)) out.push_back(i);
    return out;
}

std::vector<std::string> Texts(const RecordingPrintJob& job) {
    std::vector<std::string> out;
    for (const auto& c : job.recording().calls())
        if (c.op == RecordingCanvas::Op::Text) out.push_back(c.text);
    return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

class FormPrnTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_Prn();
        w->Clock = [] { return LocalTime{2024, 3, 5, 14, 7, 9}; };
    }
    void TearDown() override {
        w->hide();
        EndProgram();
    }

    void open(const std::string& fixture) {
        responder.answer(Answer::Ok, GoldenCopy(fixture));
        Main_Form()->N82->action()->trigger();
        responder.requests.clear();
    }
    // Strength totals as a calculation leaves them (0: none for that storey).
    void totals(Real first, Real second) {
        Project& p = TheProject();
        p.res(Storey1F, DirX).StrengthTotal = first;
        p.res(Storey1F, DirY).StrengthTotal = first;
        p.res(Storey2F, DirX).StrengthTotal = second;
        p.res(Storey2F, DirY).StrengthTotal = second;
    }
    // Shows the dialog afresh.
    void reshow() {
        w->hide();
        w->show();
    }

    test::ScriptedResponder responder;
    test::RecordedPrinting printing;
    TForm_Prn* w = nullptr;
};

TEST_F(FormPrnTest, LayoutAtStartUp) {
    EXPECT_EQ(w->caption(), "   印  刷");
    EXPECT_EQ(w->kind(), FormKind::Dialog);
    EXPECT_EQ(w->clientWidth(), 520);
    EXPECT_EQ(w->clientHeight(), 430);
    EXPECT_EQ(w->Label1->text().toStdString(), " 印刷するシートを選んで下さい！");
    EXPECT_EQ(w->Shape1->geometry(), QRect(48, 54, 217, 2));
    EXPECT_EQ(w->Label4->text().toStdString(), "(該当項目にレ点記入)");
    EXPECT_EQ(w->PageControl1->geometry(), QRect(40, 72, 449, 337));
    EXPECT_EQ(w->PageControl1->activePage(), w->TabSheet1);
    EXPECT_EQ(w->TabSheet1->caption(), "診断・補強");
    EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値");
    for (CheckListBox* l : {w->CheckListBox1, w->CheckListBox2}) EXPECT_EQ(l->geometry(), QRect(16, 16, 233, 265));
    const std::vector<std::pair<Button*, const char*>> buttons = {
        {w->Button1, "全て Check On"}, {w->Button2, "全て Off"}, {w->Button3, "On/Off反転"},
        {w->Button4, "印   刷"},      {w->Button5, "印刷  終了"}, {w->Button6, "全て Check On"},
        {w->Button7, "全て Off"},      {w->Button8, "On/Off反転"}, {w->Button9, "印   刷"},
        {w->Button10, "印刷  終了"}};
    const int tops[] = {32, 64, 96, 224, 256};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].first->caption(), buttons[i].second);
        EXPECT_EQ(buttons[i].first->geometry(), QRect(256, tops[i % 5], 161, 25));
    }
    EXPECT_EQ(w->Label2->text().toStdString(), "入力チェックすれば耐力・評点等を印刷できます");
    EXPECT_EQ(w->Label5->text().toStdString(), "入力チェックすれば診断用Ｎ値を印刷できます");
    // Until a list is filled, "全て Check On" and "On/Off反転" of the first tab wait.
    EXPECT_FALSE(w->Button1->enabled());
    EXPECT_FALSE(w->Button3->enabled());
    EXPECT_TRUE(w->Button2->enabled());
    EXPECT_TRUE(w->Button6->enabled());
    EXPECT_TRUE(w->Button8->enabled());
}

TEST_F(FormPrnTest, OneStoreyWithoutResultsOffersTheFiveInputSheetsAndNoNValueSheet) {
    open("one_storey_finished.rk5");
    ASSERT_EQ(TheProject().StoreyCount, 1);
    w->show();
    EXPECT_EQ(Items(w->CheckListBox1), (std::vector<std::string>{"一般事項・補強方針", "1階柱・壁伏図", "1階壁仕様伏図",
                                                                 "1階軸組要素伏図", "基礎伏図"}));
    EXPECT_TRUE(Checked(w->CheckListBox1).empty());
    EXPECT_TRUE(w->Button1->enabled());
    EXPECT_TRUE(w->Button3->enabled());
    EXPECT_EQ(w->CheckListBox2->itemCount(), 0);
    EXPECT_EQ(w->TabSheet1->caption(), "診断・補強（雪なし）");
    EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値（雪なし）");

    // Nothing checked, and an N-value list without results: no run begins.
    w->Button4->click();
    w->Button6->click();
    w->Button9->click();
    EXPECT_TRUE(printing.runs.empty());
    EXPECT_TRUE(responder.messages().empty());

    // Each tab names the snow case of its results, not the choice made
    // on the input-check window since.
    TheProject().SnowCase = 1;
    reshow();
    EXPECT_EQ(w->TabSheet1->caption(), "診断・補強（雪なし）");
    EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値（雪なし）");
    TheProject().ResultSnow.scores = 1;
    reshow();
    EXPECT_EQ(w->TabSheet1->caption(), "診断・補強（積雪時）");
    EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値（雪なし）");
    TheProject().ResultSnow.nvalues = 1;
    reshow();
    EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値（積雪時）");
}

TEST_F(FormPrnTest, ResultsForOneOfTwoStoreysCountAsNone) {
    open("two_storey_finished.rk5");
    totals(12, 0);
    TheProject().LineNames[DirX][1] = "Y0.00通";
    w->show();
    std::vector<std::string> expected;
    for (const ListEntry& e : DiagnosisList(PrintState::TwoStoreys)) expected.push_back(e.text);
    EXPECT_EQ(expected.size(), 8u);
    EXPECT_EQ(Items(w->CheckListBox1), expected);
    EXPECT_EQ(w->CheckListBox2->itemCount(), 0);
    EXPECT_TRUE(w->Button1->enabled());
}

TEST_F(FormPrnTest, TheNValueListComesFromTheLineNamesWhileTheNValueWindowsListsAreEmpty) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    Project& p = TheProject();
    p.LineNames[DirX][1] = "Y0.00通";
    p.LineNames[DirX][4] = "Y3.00通";
    p.LineNames[DirY][2] = "X2.50通";
    ASSERT_EQ(Form_Nchi()->ListBox1->itemCount(), 0);
    ASSERT_EQ(Form_Nchi()->ListBox2->itemCount(), 0);
    w->show();
    EXPECT_EQ(w->CheckListBox1->itemCount(), 26);
    EXPECT_EQ(Items(w->CheckListBox2), (std::vector<std::string>{"1階告示金物伏図", "2階告示金物伏図", "Y0.00通軸組",
                                                                 "Y3.00通軸組", "X2.50通軸組"}));

    w->CheckListBox2->setChecked(2, true);
    w->Button9->click();
    ASSERT_EQ(printing.runs.size(), 1u);
    const RecordingPrintRun& run = *printing.runs[0];
    ASSERT_EQ(run.jobs().size(), 1u);
    EXPECT_TRUE(run.finished());
    EXPECT_TRUE(Has(Texts(*run.jobs()[0]), "診断用N値計算シート       (雪なし   Y0.00通軸組  )"));
}

// N-values of one snow case, then scores of the other: each result keeps
// the snow case of the run that made it, and the windows' captions, the
// dialog's tabs and every printed sheet's title name that case, with the
// numbers of that case on the sheet (golden/calc/two_storey_finished.
// snow<S>.nvalue: Pw1 and To of the second storey's column at Y0.00/X0.00).
TEST_F(FormPrnTest, EachResultNamesTheSnowCaseItWasComputedWith) {
    const struct {
        int nvalueSnow, scoreSnow;
        const char* pw1;  // Pw1 and To of Y0.00通, 2階, X0.00
        const char* to;
    } cases[] = {{0, 1, "1.09", "0.24"}, {1, 0, "2.37", "-1.44"}};
    auto tail = [](int snow) { return std::string(snow ? "積雪時" : "雪なし"); };
    for (const auto& c : cases) {
        SCOPED_TRACE("N-values " + tail(c.nvalueSnow) + ", then scores " + tail(c.scoreSnow));
        test::DiscardChanges(responder);
        open("two_storey_finished.rk5");
        for (const auto& [item, snow] : {std::pair{CalcItem::NValue, c.nvalueSnow}, {CalcItem::Score, c.scoreSnow}}) {
            Main_Form()->N5->action()->trigger();
            TForm_nyuu_che* check = Form_nyuu_che();
            (snow ? check->RadioButton2 : check->RadioButton1)->click();
            (item == CalcItem::Score ? check->RadioButton3 : check->RadioButton5)->click();
            check->Button1->click();
            ASSERT_NE(check->ResultWindow, nullptr);
        }
        EXPECT_EQ(Form_Fes()->caption(), "評点算定（" + tail(c.scoreSnow) + "）");
        EXPECT_EQ(Form_Fes()->TabSheet03->caption(), "診断・補強効果判定（" + tail(c.scoreSnow) + "）");
        EXPECT_EQ(Form_Hyouji()->caption(), "耐力剛性詳細（" + tail(c.scoreSnow) + "）");
        EXPECT_EQ(Form_Nchi()->caption(), "診断用Ｎ値（" + tail(c.nvalueSnow) + "）");
        // Its first page shown works the N-values out again: of their own case.
        Form_Nchi()->PageControl1->setActivePage(Form_Nchi()->TabSheet0);
        EXPECT_EQ(Form_Nchi()->TabSheet0->caption(), "診断用Ｎ値計算（" + tail(c.nvalueSnow) + "）");

        printing.runs.clear();
        w->show();
        EXPECT_EQ(w->TabSheet1->caption(), "診断・補強（" + tail(c.scoreSnow) + "）");
        EXPECT_EQ(w->TabSheet2->caption(), "診断用Ｎ値（" + tail(c.nvalueSnow) + "）");
        w->Button1->click();
        w->Button4->click();
        w->Button6->click();
        w->Button9->click();
        w->hide();
        ASSERT_EQ(printing.runs.size(), 2u);
        // Every result sheet of the diagnosis list names the scores' case,
        // every sheet of the N-value list the N-values'.
        int results = 0;
        for (const auto& job : printing.runs[0]->jobs()) {
            const std::string& title = job->title();
            if (title.find("雪なし") == std::string::npos && title.find("積雪時") == std::string::npos) continue;
            ++results;
            EXPECT_NE(title.find(tail(c.scoreSnow)), std::string::npos) << title;
        }
        EXPECT_EQ(results, 18);  // the 26 entries less the general items and the seven input plans
        const RecordingPrintJob* y0 = nullptr;
        for (const auto& job : printing.runs[1]->jobs()) {
            EXPECT_NE(job->title().find(tail(c.nvalueSnow)), std::string::npos) << job->title();
            if (job->title().find("Y0.00通軸組") != std::string::npos) y0 = job.get();
        }
        ASSERT_NE(y0, nullptr);
        EXPECT_TRUE(Has(Texts(*y0), "診断用N値計算シート       (" + tail(c.nvalueSnow) + "   Y0.00通軸組  )"));
        EXPECT_TRUE(Has(Texts(*y0), c.pw1));
        EXPECT_TRUE(Has(Texts(*y0), c.to));
        // A printer that stops at the second sheet: the message names it by
        // the same title.
        printing.prepare = [](RecordingPrintRun& run) { run.failInJob(1, "用紙がありません"); };
        responder.requests.clear();
        w->show();
        w->Button6->click();
        w->Button9->click();
        w->hide();
        printing.prepare = nullptr;
        ASSERT_EQ(responder.messages().size(), 1u);
        EXPECT_NE(responder.messages()[0].find("2枚目の「2階告示金物伏図(" + tail(c.nvalueSnow) + ")」"),
                  std::string::npos)
            << responder.messages()[0];
    }
}

TEST_F(FormPrnTest, CheckOnOffAndInvertWorkOnTheirOwnList) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    TheProject().LineNames[DirX][1] = "Y0.00通";
    TheProject().LineNames[DirY][1] = "X0.00通";
    w->show();
    w->CheckListBox1->setChecked(0, true);
    w->CheckListBox1->setChecked(2, true);
    w->Button3->click();
    std::vector<int> inverted;
    for (int i = 0; i < 26; ++i)
        if (i != 0 && i != 2) inverted.push_back(i);
    EXPECT_EQ(Checked(w->CheckListBox1), inverted);
    EXPECT_TRUE(Checked(w->CheckListBox2).empty());

    w->CheckListBox2->setChecked(0, true);
    w->CheckListBox2->setChecked(2, true);
    w->Button8->click();
    EXPECT_EQ(Checked(w->CheckListBox2), (std::vector<int>{1, 3}));
    w->Button6->click();
    EXPECT_EQ(Checked(w->CheckListBox2), (std::vector<int>{0, 1, 2, 3}));
    w->Button7->click();
    EXPECT_TRUE(Checked(w->CheckListBox2).empty());
    EXPECT_EQ(Checked(w->CheckListBox1), inverted);

    w->Button2->click();
    EXPECT_TRUE(Checked(w->CheckListBox1).empty());
    w->Button1->click();
    EXPECT_EQ(Checked(w->CheckListBox1).size(), 26u);
    EXPECT_TRUE(printing.runs.empty());
}

TEST_F(FormPrnTest, EachCheckedSheetIsOneJobOfOneRunInListOrder) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    w->show();
    w->CheckListBox1->setChecked(14, true);
    w->CheckListBox1->setChecked(1, true);
    w->Button4->click();
    ASSERT_EQ(printing.runs.size(), 1u);
    const RecordingPrintRun& run = *printing.runs[0];
    EXPECT_TRUE(run.finished());
    ASSERT_EQ(run.jobs().size(), 2u);
    EXPECT_TRUE(Has(Texts(*run.jobs()[0]), "１階壁・柱 伏図"));
    EXPECT_EQ(run.jobs()[0]->orientation(), Orientation::Portrait);
    EXPECT_TRUE(Has(Texts(*run.jobs()[1]), "2階壁耐力剛性シート(雪なし)"));
    EXPECT_EQ(run.jobs()[1]->orientation(), Orientation::Landscape);
    // The sheets print the plan name of the general-items window.
    const std::string plan = Form_Ippan()->PlanName();
    ASSERT_FALSE(plan.empty());
    EXPECT_TRUE(Has(Texts(*run.jobs()[0]), "ロクサム　　　計画名：" + plan + " 　 2024/3/05 pm 02:07:09"));
    EXPECT_TRUE(w->visible());
    EXPECT_TRUE(responder.messages().empty());
}

TEST_F(FormPrnTest, ThePrintButtonsDecideTheStateAgain) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    TheProject().LineNames[DirX][1] = "Y0.00通";
    w->show();
    // Entry 1 is the first-storey plan in either list; entry 20 has no
    // place in the list without results.
    w->CheckListBox1->setChecked(1, true);
    w->CheckListBox1->setChecked(20, true);
    w->CheckListBox2->setChecked(0, true);
    totals(0, 0);
    w->Button4->click();
    ASSERT_EQ(printing.runs.size(), 1u);
    ASSERT_EQ(printing.runs[0]->jobs().size(), 1u);
    EXPECT_TRUE(Has(Texts(*printing.runs[0]->jobs()[0]), "１階壁・柱 伏図"));
    w->Button9->click();
    EXPECT_EQ(printing.runs.size(), 1u);
}

TEST_F(FormPrnTest, AnErrorInTheSecondSheetEndsTheRunAndTheDialogStaysOpen) {
    open("one_storey_finished.rk5");
    w->show();
    printing.prepare = [](RecordingPrintRun& run) { run.failInJob(1, "用紙がありません"); };
    for (int i : {0, 1, 2}) w->CheckListBox1->setChecked(i, true);
    w->Button4->click();
    // The message says which of the sheets the printer has.
    EXPECT_EQ(responder.messages(),
              std::vector<std::string>{"用紙がありません\n3枚のシートのうち1枚をプリンターに渡しました。"
                                       "2枚目の「１階壁・柱 伏図」から後は印刷されていません。"});
    ASSERT_EQ(printing.runs.size(), 1u);
    const RecordingPrintRun& run = *printing.runs[0];
    ASSERT_EQ(run.jobs().size(), 2u);
    EXPECT_TRUE(run.jobs()[0]->ended());
    EXPECT_TRUE(run.jobs()[1]->aborted());
    EXPECT_FALSE(run.jobs()[1]->ended());
    EXPECT_TRUE(run.discarded());
    EXPECT_FALSE(run.finished());
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(Checked(w->CheckListBox1), (std::vector<int>{0, 1, 2}));
}

// Without a printer the press asks for the PDF file in the project's
// folder, also when the program works in another folder.
TEST_F(FormPrnTest, WithoutPrinterThePressAsksForAPdfInTheProjectsFolderCancelPrintsNothingNoNameIsRefused) {
    open("one_storey_finished.rk5");
    const std::string folder =
        QFileInfo(QString::fromStdString(TheProject().ProjectFileName)).absolutePath().toStdString();
    const std::string plan = Form_Ippan()->PlanName();
    ASSERT_FALSE(plan.empty());
    QTemporaryDir elsewhere;
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    w->show();
    printing.hasPrinter = false;
    w->CheckListBox1->setChecked(0, true);
    w->Button4->click();
    QDir::setCurrent(working);
    auto asked = responder.of(DialogKind::SaveFile);
    for (const DialogRequest& r : asked) EXPECT_TRUE(r.askBeforeReplacing);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "PDFファイルに印刷");
    EXPECT_EQ(asked[0].fileName, folder + "/" + plan + ".pdf");
    EXPECT_EQ(asked[0].folder, folder);
    ASSERT_EQ(printing.runs.size(), 1u);
    EXPECT_TRUE(printing.runs[0]->jobs().empty());
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_TRUE(w->visible());

    // OK without a name: the PDF message and the reason, said once, before
    // any job.
    w->CheckListBox1->setChecked(1, true);
    responder.answer(Answer::Ok, "");
    w->Button4->click();
    EXPECT_EQ(responder.messages(), std::vector<std::string>{"PDFファイルに書き込めません！\n（ファイル名がありません）"});
    ASSERT_EQ(printing.runs.size(), 2u);
    EXPECT_TRUE(printing.runs[1]->jobs().empty());
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(Checked(w->CheckListBox1), (std::vector<int>{0, 1}));
}

TEST_F(FormPrnTest, IntoAPdfFileEachPressAsksForItsFileAndCancelPrintsNothing) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    TheProject().LineNames[DirX][1] = "Y0.00通";
    // The program's printer, set up to print into a file.
    PrintRuns::setFactory(nullptr);
    QTemporaryDir dir;
    const QString setUp = dir.filePath("setup.pdf");
    ThePrinter().setOutputFormat(QPrinter::PdfFormat);
    ThePrinter().setOutputFileName(setUp);
    w->show();
    w->CheckListBox1->setChecked(1, true);
    w->CheckListBox2->setChecked(2, true);
    const std::string plan = Form_Ippan()->PlanName();
    ASSERT_FALSE(plan.empty());
    const std::string folder = TestFolder().toStdString();  // the opened copy's

    // Each press asks, proposing the plan name in the project's folder, the
    // N-value tab's with "_N値"; each writes the file chosen.
    const QString first = dir.filePath("一.pdf"), second = dir.filePath("二.pdf");
    responder.answer(Answer::Ok, first.toStdString());
    w->Button4->click();
    responder.answer(Answer::Ok, second.toStdString());
    w->Button9->click();
    auto asked = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "PDFファイルに印刷");
    EXPECT_EQ(asked[0].fileName, folder + "/" + plan + ".pdf");
    EXPECT_EQ(asked[1].caption, "PDFファイルに印刷");
    EXPECT_EQ(asked[1].fileName, folder + "/" + plan + "_N値.pdf");
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"一.pdf", "二.pdf"}));
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        EXPECT_TRUE(test::LaidOutPageText(first, 1).contains("１階壁・柱 伏図"));
        EXPECT_TRUE(test::LaidOutPageText(second, 1).contains("Y0.00通軸組"));
    }

    // Cancel prints nothing and keeps the ticks. A project never saved or
    // opened proposes the working folder.
    TheProject().ProjectFileName.clear();
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    responder.requests.clear();
    responder.answer(Answer::Cancel);
    w->Button4->click();
    QDir::setCurrent(working);
    asked = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].fileName, QDir(dir.path()).filePath(QString::fromStdString(plan + ".pdf")).toStdString());
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList{"一.pdf", "二.pdf"}));
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(Checked(w->CheckListBox1), (std::vector<int>{1}));
    EXPECT_EQ(Checked(w->CheckListBox2), (std::vector<int>{2}));

    ThePrinter().setOutputFileName(QString());
    ThePrinter().setOutputFormat(QPrinter::NativeFormat);
}

// The PDF file proposed for a plan name that holds a slash or starts with
// "../" is a file in the project's folder, its name made a file name.
TEST_F(FormPrnTest, TheProposedPdfIsAFileInTheProjectsFolderWhateverThePlanName) {
    open("two_storey_finished.rk5");
    PrintRuns::setFactory(nullptr);
    QTemporaryDir dir;
    ThePrinter().setOutputFormat(QPrinter::PdfFormat);
    ThePrinter().setOutputFileName(dir.filePath("setup.pdf"));
    const std::string folder = TestFolder().toStdString();  // the opened copy's
    const struct {
        const char* plan;
        const char* proposed;
    } cases[] = {{"山田邸 第1/2期", "山田邸 第1_2期.pdf"}, {"../上の邸", "_._上の邸.pdf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        Form_Ippan()->Edit2->setText(c.plan);
        w->show();
        w->CheckListBox1->setChecked(0, true);
        responder.requests.clear();
        responder.answer(Answer::Cancel);
        w->Button4->click();
        const auto asked = responder.of(DialogKind::SaveFile);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].fileName, folder + "/" + c.proposed);
        w->hide();
    }
    ThePrinter().setOutputFileName(QString());
    ThePrinter().setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(FormPrnTest, ShowingAgainGivesTheSameListsWhicheverWayItWasClosed) {
    open("two_storey_finished.rk5");
    totals(12, 7);
    TheProject().LineNames[DirY][3] = "X1.00通";
    w->show();
    const auto list1 = Items(w->CheckListBox1);
    const auto list2 = Items(w->CheckListBox2);
    ASSERT_EQ(list2.size(), 3u);
    w->CheckListBox1->setChecked(3, true);
    w->Button5->click();
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->CheckListBox1->itemCount(), 0);
    EXPECT_FALSE(w->Button1->enabled());
    w->show();
    EXPECT_EQ(Items(w->CheckListBox1), list1);
    EXPECT_EQ(Items(w->CheckListBox2), list2);
    EXPECT_TRUE(Checked(w->CheckListBox1).empty());

    w->CheckListBox2->setChecked(1, true);
    w->Button10->click();
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->CheckListBox2->itemCount(), 0);
    EXPECT_EQ(w->CheckListBox1->itemCount(), 26);
    w->show();
    w->CheckListBox1->setChecked(3, true);
    w->hide();  // the close box
    w->show();
    EXPECT_EQ(Items(w->CheckListBox1), list1);
    EXPECT_EQ(Items(w->CheckListBox2), list2);
    EXPECT_TRUE(Checked(w->CheckListBox1).empty());
}

TEST_F(FormPrnTest, PrintFromTheMenuAppliesTheGeneralItemsAndRefreshesTheImagesFirst) {
    open("two_storey_finished.rk5");
    Project& p = TheProject();
    // The window says two storeys and a plan name the images do not have yet.
    p.StoreyCount = 1;
    Form_Ippan()->Edit2->setText("A棟");
    p.GeneralItems[2] = "";
    std::vector<std::string> seen;
    Dialogs::setResponder([&](const DialogRequest& r) {
        if (r.kind == DialogKind::ModalWindow) {
            EXPECT_EQ(r.caption, "   印  刷");
            EXPECT_TRUE(w->visible());
            seen = Items(w->CheckListBox1);
        }
        return DialogReply{Answer::Cancel, {}};
    });
    Main_Form()->N12->action()->trigger();
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(p.StoreyCount, 2);
    EXPECT_EQ(p.GeneralItems[2], "A棟");
    EXPECT_FALSE(w->visible());
}

}  // namespace
}  // namespace rk::gui
