// The start button of the input-check window: missing choices, the item
// branches with their closing steps, the checked inputs and a run that stops.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/results/calc_run.h"
#include "core/model/result_grids.h"
#include "core/model/model.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/controls.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using Lines = std::vector<std::string>;

using test::GoldenCopy;

// The wall tables, the result grids (cells, current cell, enabled) and the
// run's flags and values, as one text to compare.
std::string Snapshot(const Project& p) {
    // All parts are written into one stream, so a single string comparison before and after a
    // press shows whether anything at all was written.
    std::ostringstream s;
    // Only the first and second storey are taken, each in both directions, which makes four wall
    // tables.
    for (int st : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            const WallTable& t = p.wallTable(st, d);
            // The row count is written ahead of the cells, so two tables whose cells run together
            // alike still differ when their counts differ.
            s << t.count << "\n";
            // The loop runs from 0 to count inclusive, so count + 1 rows are written, row 0 among
            // them.
            for (int i = 0; i <= t.count; ++i)
                for (int k = 1; k <= TWallTableRow::cellCount; ++k) s << t.row[static_cast<size_t>(i)].cell(k) << "|";
        }
    // For each grid, the lambda writes the two names it is given, the size, the current cell and
    // the enabled flag on one line, then every cell row by row.
    ForEachResultGrid(p.Grids, [&s](const char* f, const char* n, const TextGrid& g) {
        s << f << "." << n << " " << g.colCount() << "x" << g.rowCount() << " " << g.currentCol() << ","
          << g.currentRow() << " " << g.enabled() << "\n";
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c) s << g.cell(c, r) << "|";
    });
    // The run's values follow the grids. SnowLoadWs is cast to double so that the stream prints it
    // as a number, and of GeneralItems only element 1 is taken.
    s << p.SnowCase << " " << p.CalcOpenFlag << " " << p.InputErrorFlag << " " << p.NValueDone << " "
      << static_cast<double>(p.SnowLoadWs) << " " << p.GridModule << " " << p.GeneralItems[1];
    return s.str();
}

// Each test starts a fresh program, and the responder answers the dialogs that the triggered
// commands raise.
class CalcRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_nyuu_che();
    }
    void TearDown() override {
        // Steps is cleared before the program ends because a test may point it at a CalcSteps
        // local to that test body, which is gone by then.
        w->Steps = nullptr;
        EndProgram();
    }

    // Opens a golden project and runs the input-check command: the window is
    // open with no findings.
    void open(const std::string& fixture) {
        // Any question about unsaved changes is answered with discard, so opening again inside a
        // loop of cases is not held up.
        test::DiscardChanges(responder);
        // The file dialog's answer is queued before the command that asks for it, and it names a
        // copy of the fixture with .rk5 appended.
        responder.answer(Answer::Ok, GoldenCopy(fixture + ".rk5"));
        // The open command runs before the input check, so the check works on the project just
        // loaded.
        Main_Form()->N82->action()->trigger();
        Main_Form()->N5->action()->trigger();
        ASSERT_TRUE(w->visible());
        // On failure the memo's first line is printed, to show which input the check rejected.
        ASSERT_EQ(TheProject().InputErrorFlag, 0) << w->Memo1->lines().front();
        // Requests recorded while opening are dropped, so later message checks see only what the
        // test's own presses produce.
        responder.requests.clear();
    }
    // A snow value of 0 picks RadioButton1 and any other value RadioButton2. The cases use 0 and
    // 1, matching the 雪なし and 積雪時 captions.
    RadioButton* snowButton(int snow) const { return snow ? w->RadioButton2 : w->RadioButton1; }
    // Score picks RadioButton3, Detail picks RadioButton4, and every other item, here NValue,
    // picks RadioButton5.
    RadioButton* itemButton(CalcItem item) const {
        return item == CalcItem::Score ? w->RadioButton3 : item == CalcItem::Detail ? w->RadioButton4 : w->RadioButton5;
    }

    test::ScriptedResponder responder;
    TForm_nyuu_che* w = nullptr;
};

TEST_F(CalcRunTest, AMissingChoiceIsSaidAndNothingRuns) {
    open("one_storey_finished");
    const struct {
        const char* what;
        RadioButton* pick;
        Lines added;
    } cases[] = {
        {"item only", w->RadioButton3, {TForm_nyuu_che::kNoSnowCase}},
        {"snow only", w->RadioButton1, {TForm_nyuu_che::kNoItem}},
        {"neither", nullptr, {TForm_nyuu_che::kNoSnowCase, TForm_nyuu_che::kNoItem}},
    };
    // All five buttons are unchecked by code, which runs no click handler, so each case starts
    // with nothing chosen.
    for (const auto& c : cases) {
        for (RadioButton* b : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
            b->setChecked(false);
        // click is used rather than setChecked so that the button's handler runs as it would for
        // the user.
        if (c.pick) c.pick->click();
        const Lines before = w->Memo1->lines();
        const std::string state = Snapshot(TheProject());
        // Pressing twice shows that each press appends its lines again: after two presses, the
        // neither case has added four lines after the earlier ones.
        for (int press = 1; press <= 2; ++press) {
            w->Button1->click();
            Lines expected = before;
            for (int k = 0; k < press; ++k) expected.insert(expected.end(), c.added.begin(), c.added.end());
            EXPECT_EQ(w->Memo1->lines(), expected) << c.what << " press " << press;
        }
        EXPECT_TRUE(w->visible()) << c.what;
        // With nothing picked this check always holds. Otherwise the chosen button must still be
        // checked after the presses.
        EXPECT_TRUE(!c.pick || c.pick->checked()) << c.what;
        EXPECT_EQ(Snapshot(TheProject()), state) << c.what;
        EXPECT_EQ(w->ResultWindow, nullptr);
    }
}

TEST_F(CalcRunTest, AFindingOnlyHidesAndAStoreyCountOfZeroRunsNoScore) {
    open("one_storey_finished");
    w->RadioButton1->click();
    w->RadioButton3->click();
    // A storey count of 0 is set after both choices, so the press gets past the choice check and
    // then runs no score and writes nothing.
    TheProject().StoreyCount = 0;
    const std::string state = Snapshot(TheProject());
    w->Button1->click();
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(Snapshot(TheProject()), state);
    EXPECT_EQ(w->ResultWindow, nullptr);

    // With one storey and a raised error flag, the press hides the window and clears the flags and
    // the memo, and no result window appears.
    TheProject().StoreyCount = 1;
    TheProject().InputErrorFlag = 1;
    w->Button1->click();
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->ResultWindow, nullptr);
    EXPECT_EQ(TheProject().InputErrorFlag, 0);
    EXPECT_EQ(TheProject().CalcOpenFlag, 0);
    EXPECT_TRUE(w->Memo1->lines().empty());
}

TEST_F(CalcRunTest, EachItemShowsItsWindowWithTheCaptionOfItsSnowCase) {
    const struct {
        const char* fixture;
        CalcItem item;
        int snow;
        const char* caption;
    } cases[] = {
        {"one_storey_finished", CalcItem::Score, 0, "評点算定（雪なし）"},
        {"two_storey_finished", CalcItem::Score, 1, "評点算定（積雪時）"},
        {"one_storey_finished", CalcItem::Detail, 0, "耐力剛性詳細（雪なし）"},
        {"two_storey_finished", CalcItem::Detail, 1, "耐力剛性詳細（積雪時）"},
        {"one_storey_finished", CalcItem::NValue, 0, "診断用Ｎ値（雪なし）"},
        {"two_storey_finished", CalcItem::NValue, 1, "診断用Ｎ値（積雪時）"},
    };
    for (const auto& c : cases) {
        open(c.fixture);
        // NValueDone is cleared so that a value of 1 afterwards can only have come from this run.
        TheProject().NValueDone = 0;
        TheProject().Grids.Fes.StringGrid56.setEnabled(c.snow == 0);  // the opposite of what a score run leaves
        // The flag is read back from the grid itself, so the N-value case compares against what
        // the grid really holds.
        const bool grid56 = TheProject().Grids.Fes.StringGrid56.enabled();
        snowButton(c.snow)->click();
        itemButton(c.item)->click();
        w->Button1->click();
        ASSERT_NE(w->ResultWindow, nullptr) << c.caption;
        EXPECT_EQ(w->ResultWindow->caption(), c.caption);
        EXPECT_TRUE(w->ResultWindow->visible()) << c.caption;
        // Closing state: window hidden, list empty, nothing chosen, flags clear.
        const Project& p = TheProject();
        EXPECT_FALSE(w->visible()) << c.caption;
        EXPECT_TRUE(w->Memo1->lines().empty()) << c.caption;
        for (RadioButton* b : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
            EXPECT_FALSE(b->checked()) << c.caption;
        EXPECT_EQ(p.InputErrorFlag, 0);
        EXPECT_EQ(p.CalcOpenFlag, 0);
        EXPECT_EQ(p.SnowCase, c.snow) << c.caption;
        // The score and detail windows are captioned by every run.
        const std::string tail = c.snow ? "（積雪時）" : "（雪なし）";
        EXPECT_EQ(Form_Fes()->caption(), "評点算定" + tail);
        EXPECT_EQ(Form_Hyouji()->caption(), "耐力剛性詳細" + tail);
        // The snow-load grid follows the snow case, except in the N-value run.
        if (c.item == CalcItem::NValue) {
            EXPECT_EQ(p.Grids.Fes.StringGrid56.enabled(), grid56) << c.caption;
            EXPECT_EQ(p.NValueDone, 1);
            // The two-storey fixture with NValue covers the visible second tab, and the one-storey
            // fixture covers the hidden one.
            const bool two = p.StoreyCount == 2;
            EXPECT_EQ(Form_Nchi()->TabSheet2->tabVisible(), two) << c.caption;
            EXPECT_TRUE(Form_Nchi()->TabSheet1->tabVisible()) << c.caption;
        } else {
            EXPECT_EQ(p.Grids.Fes.StringGrid56.enabled(), c.snow == 1) << c.caption;
            EXPECT_EQ(p.NValueDone, 0) << c.caption;
        }
        // The message is built only when the check fails, so front() is read only when at least
        // one message exists.
        EXPECT_TRUE(responder.messages().empty()) << responder.messages().front();
    }
}

TEST_F(CalcRunTest, AValueTheRunCannotConvertStopsItBeforeAnyWrite) {
    const struct {
        const char* what;
        void (*change)();
        const char* line;
    } cases[] = {
        {"plan number", [] { Form_Ippan()->Edits[1]->setText("1a"); }, "計画回数が正しくありません！"},
        {"typed unit load",
         [] {
             // setText alone keeps the item index (see the combo-box test), so the index is
             // cleared first to leave only the typed text.
             Form_Ippan()->ComboBoxes[61]->setItemIndex(-1);
             Form_Ippan()->ComboBoxes[61]->setText("x");
         },
         "1階屋根の部位自重が正しくありません！"},
        {"ticked height",
         [] {
             Form_Ippan()->ComboBoxes[38]->setText("abc");
             // Box 73 is ticked only when neither 73 nor 74 is ticked already, so one of the two
             // is always ticked beside the typed height.
             if (!Form_Ippan()->CheckBoxes[73]->checked() && !Form_Ippan()->CheckBoxes[74]->checked())
                 Form_Ippan()->CheckBoxes[73]->setChecked(true);
         },
         "最高の高さの数値が正しくありません！"},
        {"grid module",
         [] {
             // The combo loses its item and GridModule is set directly to 900, which is not among
             // the four values the expected message allows.
             Form_Ippan()->ComboBoxes[37]->setItemIndex(-1);
             TheProject().GridModule = 900;
         },
         "グリッドモジュール 900 では壁長を計算できません（910, 940, 985, 1000 のいずれかにします）"},
    };
    for (const auto& c : cases) {
        open("one_storey_finished");
        w->RadioButton1->click();
        w->RadioButton3->click();
        c.change();
        // The state after step 1: the items applied as the window holds them.
        Form_Ippan()->ApplyGeneralItems();
        responder.requests.clear();
        const std::string state = Snapshot(TheProject());
        // The expected message is the stop line and the cause joined by a line break, and it must
        // be the last one shown.
        w->Button1->click();
        const Lines shown = responder.messages();
        ASSERT_FALSE(shown.empty()) << c.what;
        EXPECT_EQ(shown.back(), std::string(TForm_nyuu_che::kRunStopped) + "\n" + c.line) << c.what;
        EXPECT_EQ(Snapshot(TheProject()), state) << c.what;
        EXPECT_TRUE(w->visible()) << c.what;
        EXPECT_TRUE(w->RadioButton1->checked() && w->RadioButton3->checked()) << c.what;
        // A stopped run leaves CalcOpenFlag at 1, unlike the 0 left by a finished run in the item
        // test.
        EXPECT_EQ(TheProject().CalcOpenFlag, 1) << c.what;
        EXPECT_EQ(w->ResultWindow, nullptr);
        // Button2 is clicked at the end of each case, before open runs again for the next one.
        w->Button2->click();
    }
}

TEST_F(CalcRunTest, AStepThatFailsKeepsTheLastGoodRun) {
    open("two_storey_finished");
    w->RadioButton1->click();
    w->RadioButton3->click();
    // A successful score run comes first, so the project holds computed results when the failing
    // run starts.
    w->Button1->click();
    ASSERT_NE(w->ResultWindow, nullptr);

    open("two_storey_finished");
    // The default steps are copied and only ClearScoreGrids is replaced, by a step that throws, so
    // every other step stays as it is.
    CalcSteps steps = DefaultCalcSteps();
    steps[CalcStep::ClearScoreGrids] = [](Project&, const GeneralItemsForm&) { throw std::runtime_error("計算できません"); };
    // Steps points at this local copy, and TearDown sets it back to null before the copy goes out
    // of scope.
    w->Steps = &steps;
    w->RadioButton2->click();
    w->RadioButton3->click();
    Form_Ippan()->ApplyGeneralItems();
    responder.requests.clear();
    const std::string state = Snapshot(TheProject());
    w->Button1->click();
    // The exception's text is the only message, shown once as an error dialog.
    EXPECT_EQ(responder.messages(), Lines{"計算できません"});
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 1u);
    EXPECT_EQ(Snapshot(TheProject()), state);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(TheProject().CalcOpenFlag, 1);
    EXPECT_EQ(w->ResultWindow, nullptr);
}

}  // namespace
}  // namespace rk::gui
