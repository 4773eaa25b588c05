// The input-check window: what it offers after the check, its item notices,
// what hiding it clears, the failed build, and emptying the score grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_fes.h"
#include "gui/app/app.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using Lines = std::vector<std::string>;

// Each test starts the program afresh and ends it in TearDown. The window's input check is
// replaced by a stub that counts every call and reports `findings` only while CalcOpenFlag is 1,
// so the window's own rules can be tested apart from the real checks.
class FormNyuuCheTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        TheProject().GridModule = 910;  // the general-items window's start value
        w = Form_nyuu_che();
        // A check that finds what the test says, so the window's rules are
        // tested apart from the checks themselves.
        w->InputCheck = [this](Project& p, Lines& lines) {
            // The count goes up before the early return, so a call that does nothing is still
            // counted; the tests compare `checks` to tell whether the command ran the check again.
            ++checks;
            // The stub leaves the list and InputErrorFlag untouched unless the window set
            // CalcOpenFlag to 1 on opening.
            if (p.CalcOpenFlag != 1) return;
            p.InputErrorFlag = 0;
            for (const auto& f : findings) lines.push_back(f);
            // The flag becomes 1 only when at least one finding was written; with none it stays at
            // the 0 set above.
            if (!findings.empty()) p.InputErrorFlag = 1;
        };
    }
    void TearDown() override { EndProgram(); }

    // The input-check command as the menu runs it.
    void inputCheck() { Main_Form()->N5->action()->trigger(); }

    // The six flags are in the order that enabled() reads them. The defaulted == compares all six
    // at once, so one EXPECT_EQ checks the whole state of the window.
    struct Enabled {
        bool group1, group2, snowNone, snowWith, start, back;
        bool operator==(const Enabled&) const = default;
    };
    Enabled enabled() const {
        return {w->GroupBox1->enabled(), w->GroupBox2->enabled(), w->RadioButton1->enabled(),
                w->RadioButton2->enabled(), w->Button1->enabled(), w->Button2->enabled()};
    }
    // Both snow buttons and all three item buttons are covered, so a false result means hiding
    // left no choice of either kind.
    bool anyChecked() const {
        for (RadioButton* b : {w->RadioButton1, w->RadioButton2, w->RadioButton3, w->RadioButton4, w->RadioButton5})
            if (b->checked()) return true;
        return false;
    }

    // The responder records the dialogs shown during a test; the failed-build test counts its
    // error dialogs.
    test::ScriptedResponder responder;
    TForm_nyuu_che* w = nullptr;
    Lines findings;
    int checks = 0;
};

TEST_F(FormNyuuCheTest, ControlsCarryTheirTexts) {
    EXPECT_EQ(w->caption(), "入力チェック");
    EXPECT_EQ(w->RadioButton1->caption(), "雪なし");
    EXPECT_EQ(w->RadioButton2->caption(), "積雪時");
    EXPECT_EQ(w->RadioButton3->caption(), "評点計算");
    EXPECT_EQ(w->RadioButton4->caption(), "耐力剛性詳細");
    EXPECT_EQ(w->RadioButton5->caption(), "診断用N値");
    EXPECT_EQ(w->Label1->caption(), "注）計算項目を選択して開始ボタンを　　　押します");
    EXPECT_EQ(w->Button1->caption(), " 計算開始");
    EXPECT_EQ(w->Button2->caption(), "戻る");
    EXPECT_TRUE(w->Memo1->isReadOnly());
    EXPECT_FALSE(w->visible());
    EXPECT_FALSE(anyChecked());
}

// The window stays on top, so it opens inside the main window, below the
// menu bar: the menu stays within reach.
TEST_F(FormNyuuCheTest, OpensBelowTheMenuBar) {
    inputCheck();
    QApplication::processEvents();
    ASSERT_TRUE(w->frame()->isVisible());
    QMenuBar* menu = Main_Form()->menuBar();
    const int menuBottom = menu->mapToGlobal(QPoint(0, menu->height())).y();
    ASSERT_GT(menuBottom, Main_Form()->geometry().top());
    const QRect window = w->frame()->frameGeometry();
    EXPECT_GE(window.top(), menuBottom);
    EXPECT_GE(window.left(), Main_Form()->geometry().left());
}

TEST_F(FormNyuuCheTest, SnowLoadDecidesWhetherWithSnowCanBeChosen) {
    struct Step {
        Real snowLoad;
        bool withSnow;  // RadioButton2 enabled after the show
    };
    // A load between 0 and 0.26 leaves the button as the last show left it.
    const Step steps[] = {{0.0L, false}, {0.26L, true}, {0.1L, true}, {0.0L, false},
                          {0.1L, false}, {0.49L, true}};
    // Trace of the steps: 0.0 disables the with-snow button and 0.26 enables it. The next 0.1
    // keeps it enabled from the 0.26 before it. 0.0 disables it again, so the following 0.1 keeps
    // it disabled, and 0.49 enables it.
    for (const Step& s : steps) {
        TheProject().SnowLoadWs = s.snowLoad;
        inputCheck();
        ASSERT_TRUE(w->visible());
        EXPECT_EQ(w->Memo1->lines(), Lines{TForm_nyuu_che::kReady}) << static_cast<double>(s.snowLoad);
        EXPECT_EQ(enabled(), (Enabled{true, true, true, s.withSnow, true, true})) << static_cast<double>(s.snowLoad);
        // Returning hides the window, so the next command is a fresh opening that runs the check
        // again.
        w->Button2->click();
        EXPECT_FALSE(w->visible());
    }
}

TEST_F(FormNyuuCheTest, AProblemFoundLeavesOnlyReturn) {
    TheProject().SnowLoadWs = 0.26L;
    findings = {"１階X方向壁の入力が不十分です", "計画名の入力がありません"};
    inputCheck();
    // The findings come first in the order the check wrote them, and the window then adds kStopped
    // as the last line.
    EXPECT_EQ(w->Memo1->lines(), (Lines{"１階X方向壁の入力が不十分です", "計画名の入力がありません",
                                        TForm_nyuu_che::kStopped}));
    EXPECT_EQ(TheProject().InputErrorFlag, 1);
    Enabled e = enabled();
    EXPECT_FALSE(e.group1);
    EXPECT_FALSE(e.group2);
    EXPECT_FALSE(e.start);
    EXPECT_TRUE(e.back);
    EXPECT_FALSE(w->RadioButton3->isEnabled());

    // The command again while the window is open: no new build, no new check.
    inputCheck();
    // The count of checks is still 1 and the list still has its three lines, which shows the
    // command did nothing while the window was open.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(w->Memo1->lineCount(), 3);

    // Fixed, and checked again: everything is offered.
    w->Button2->click();
    // Returning clears the error flag, so the next opening starts without it.
    EXPECT_EQ(TheProject().InputErrorFlag, 0);
    findings.clear();
    inputCheck();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(w->Memo1->lines(), Lines{TForm_nyuu_che::kReady});
    EXPECT_EQ(enabled(), (Enabled{true, true, true, true, true, true}));
}

TEST_F(FormNyuuCheTest, ItemButtonsReplaceTheListByTheirNotice) {
    struct Case {
        RadioButton* TForm_nyuu_che::*button;
        const char* notice;
    };
    const Case cases[] = {{&TForm_nyuu_che::RadioButton3, TForm_nyuu_che::kScoreNotice},
                          {&TForm_nyuu_che::RadioButton4, TForm_nyuu_che::kDetailNotice},
                          {&TForm_nyuu_che::RadioButton5, TForm_nyuu_che::kNValueNotice}};
    TheProject().SnowLoadWs = 0;
    inputCheck();
    for (const Case& c : cases) {
        // A leftover line and a disabled start button show that each click replaces the whole list
        // and enables start again.
        w->Memo1->addLine("前の行");
        w->Button1->setEnabled(false);
        (w->*c.button)->click();
        EXPECT_TRUE((w->*c.button)->checked());
        EXPECT_EQ(w->Memo1->lines(), Lines{c.notice});
        EXPECT_TRUE(w->Button1->enabled());
        EXPECT_TRUE(w->Button2->enabled());
    }
    // Only one item at a time.
    EXPECT_FALSE(w->RadioButton3->checked());
    EXPECT_FALSE(w->RadioButton4->checked());
}

TEST_F(FormNyuuCheTest, SnowButtonsSetTheSnowCase) {
    // 0.31 is above 0.26, so the with-snow button is enabled and can be clicked.
    TheProject().SnowLoadWs = 0.31L;
    inputCheck();
    w->RadioButton2->click();
    EXPECT_EQ(TheProject().SnowCase, 1);
    w->RadioButton1->click();
    EXPECT_EQ(TheProject().SnowCase, 0);
    // The snow choice leaves the list alone.
    EXPECT_EQ(w->Memo1->lines(), Lines{TForm_nyuu_che::kReady});
}

TEST_F(FormNyuuCheTest, HidingClearsTheChoicesAndFlagsButKeepsTheSnowCase) {
    TheProject().SnowLoadWs = 0.26L;
    inputCheck();
    w->RadioButton2->click();
    w->RadioButton3->click();
    // These are ASSERTs because the checks after hiding only mean something if both flags were set
    // first.
    ASSERT_EQ(TheProject().SnowCase, 1);
    ASSERT_EQ(TheProject().CalcOpenFlag, 1);

    w->Button2->click();  // 戻る
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(w->Memo1->lineCount(), 0);
    EXPECT_FALSE(anyChecked());
    EXPECT_EQ(TheProject().CalcOpenFlag, 0);
    EXPECT_EQ(TheProject().InputErrorFlag, 0);
    EXPECT_EQ(TheProject().SnowCase, 1);

    // Reopening runs the check again and the count reaches 2, but no button is chosen. The snow
    // case is kept from before.
    inputCheck();
    EXPECT_FALSE(anyChecked());
    EXPECT_EQ(TheProject().SnowCase, 1);
    EXPECT_EQ(checks, 2);

    // The main menu's File menu hides it the same way.
    TheProject().InputErrorFlag = 1;
    // InputErrorFlag is set by hand just above, so the expectation below shows that this route
    // clears it as well.
    Main_Form()->File1Click();
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(TheProject().CalcOpenFlag, 0);
    EXPECT_EQ(TheProject().InputErrorFlag, 0);
}

TEST_F(FormNyuuCheTest, InputCheckBuildsTheTablesOncePerOpening) {
    Project& p = TheProject();
    auto& walls = p.plan(Storey1F).Walls[DirX];
    // The register counts from 1, so the first wall goes in slot 1 and the count becomes 1. The
    // table row index matches this, with row 1 for the first wall.
    walls[++walls.count] = {72, 540, 144, 540, 1, 1, 0};
    inputCheck();
    EXPECT_EQ(p.wallTable(Storey1F, DirX).count, 1);
    EXPECT_EQ(p.wallTable(Storey1F, DirX).row[1][WallCell::Length], "1.82");
    // Changes while the window is open are not built.
    walls[++walls.count] = {144, 540, 216, 540, 1, 1, 0};
    inputCheck();
    EXPECT_EQ(p.wallTable(Storey1F, DirX).count, 1);
    // Hiding the window directly, not through the return button, is enough to let the next command
    // build the tables again.
    w->hide();
    inputCheck();
    EXPECT_EQ(p.wallTable(Storey1F, DirX).count, 2);
}

TEST_F(FormNyuuCheTest, AFailedBuildClearsTheTablesReportsAndBuildsAgainNextTime) {
    Project& p = TheProject();
    // The stored values in other tables show that the failed build clears every table, not only
    // the one it failed on.
    p.wallTable(Storey2F, DirY).count = 4;
    p.wallTable(Storey1F, DirY).row[2][WallCell::Length] = "3.00";
    // A count beyond the register (only a damaged model can carry one).
    auto& walls = p.plan(Storey1F).Walls[DirX];
    walls.count = LineRegister100::capacity + 1;
    inputCheck();

    // The failed build shows exactly one error dialog and does not open the window.
    ASSERT_EQ(responder.of(DialogKind::Error).size(), 1u);
    EXPECT_FALSE(w->visible());
    EXPECT_EQ(p.CalcOpenFlag, 0);
    EXPECT_EQ(p.wallTable(Storey2F, DirY).count, 0);
    EXPECT_EQ(p.wallTable(Storey1F, DirY).row[2][WallCell::Length], "0");

    walls.count = 1;
    walls[1] = {72, 540, 144, 540, 1, 1, 0};
    inputCheck();
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(p.CalcOpenFlag, 1);
    EXPECT_EQ(p.wallTable(Storey1F, DirX).count, 1);
    // The error count is still 1, so the successful second build showed no error of its own.
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 1u);
}

TEST_F(FormNyuuCheTest, ClearScoreGridsEmptiesTheResultCellsByTheStoreyRows) {
    TForm_Fes* fes = Form_Fes();
    ASSERT_NE(fes, nullptr);
    StringGrid* grids[] = {fes->StringGrid51, fes->StringGrid52, fes->StringGrid53, fes->StringGrid55};
    EXPECT_EQ(fes->StringGrid51->grid().colCount(), 7);
    // The size is encoded as columns × 10 + rows. 33 is 3 columns by 3 rows, 32 is 3 by 2, and 44
    // is 4 by 4.
    EXPECT_EQ(fes->StringGrid52->grid().colCount() * 10 + fes->StringGrid52->grid().rowCount(), 33);
    EXPECT_EQ(fes->StringGrid53->grid().colCount() * 10 + fes->StringGrid53->grid().rowCount(), 32);
    EXPECT_EQ(fes->StringGrid55->grid().colCount() * 10 + fes->StringGrid55->grid().rowCount(), 44);

    // Each grid's rows as text, cells joined by '|'.
    auto rowText = [](const StringGrid* g, int row) {
        std::string s;
        for (int c = 0; c < g->grid().colCount(); ++c) s += (c ? "|" : "") + g->cell(c, row);
        return s;
    };
    struct Case {
        int r2, r1;
        std::vector<std::string> rows51;  // rows 0.. of StringGrid51
    };
    // With r2 = 2 and r1 = 3 there are 8 rows: the header, two 2F rows, a separator, three 1F rows
    // and a footer. In each storey block column 0 gets the storey label and columns 1 to 5 are
    // emptied. Column 6 keeps its "x" except in the block's last row. The header, separator and
    // footer are left alone.
    const Case cases[] = {
        {2, 3,
         {"x|x|x|x|x|x|x", "2F||||||x", "2F||||||", "x|x|x|x|x|x|x", "1F||||||x", "1F||||||x", "1F||||||",
          "x|x|x|x|x|x|x"}},
        // One storey: no second-storey rows; the header keeps its sum column.
        {0, 2, {"x|x|x|x|x|x|x", "x|x|x|x|x|x|x", "1F||||||x", "1F||||||", "x|x|x|x|x|x|x"}},
    };
    for (const Case& c : cases) {
        // The rows a previous calculation's required-area table left.
        fes->StringGrid51->setSize(7, 1 + c.r2 + 1 + c.r1 + 1);
        // Every cell of all four grids is filled with "x", so any cell still holding "x"
        // afterwards was not cleared.
        for (StringGrid* g : grids)
            for (int col = 0; col < g->grid().colCount(); ++col)
                for (int row = 0; row < g->grid().rowCount(); ++row) g->setCell(col, row, "x");
        TheProject().ReqAreaTableRows[Storey2F] = c.r2;
        TheProject().ReqAreaTableRows[Storey1F] = c.r1;
        w->ClearScoreGrids();
        for (size_t row = 0; row < c.rows51.size(); ++row)
            EXPECT_EQ(rowText(fes->StringGrid51, static_cast<int>(row)), c.rows51[row])
                << "R2 " << c.r2 << " R1 " << c.r1 << " row " << row;
        // The other grids do not depend on the storey rows. StringGrid52 and StringGrid55 keep
        // their header row and column 0. StringGrid53 keeps its header, but its row 1 is emptied
        // entirely, column 0 included.
        EXPECT_EQ(rowText(fes->StringGrid52, 0), "x|x|x");
        EXPECT_EQ(rowText(fes->StringGrid52, 1), "x||");
        EXPECT_EQ(rowText(fes->StringGrid52, 2), "x||");
        EXPECT_EQ(rowText(fes->StringGrid53, 0), "x|x|x");
        EXPECT_EQ(rowText(fes->StringGrid53, 1), "||");
        EXPECT_EQ(rowText(fes->StringGrid55, 0), "x|x|x|x");
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(rowText(fes->StringGrid55, row), "x|||");
    }
}

}  // namespace
}  // namespace rk::gui
