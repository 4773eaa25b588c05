// The N-value window: its layout, activation with the line lists, the 30 kN
// warning and the first page's caption, the first page's fill and emptying,
// the lists, the plan pages with the wheel, and New and Open emptying it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/results/calc_run.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/controls.h"
#include "gui/platform/form.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using test::GoldenCopy;
using test::Items;

class FormNchiTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_Nchi();
    }
    void TearDown() override { EndProgram(); }

    // Opens a golden project and runs its N-value calculation.
    void run(const std::string& fixture, int snow) {
        test::DiscardChanges(responder);
        responder.answer(Answer::Ok, GoldenCopy(fixture + ".rk5"));
        Main_Form()->N82->action()->trigger();
        press(snow);
        responder.requests.clear();
    }
    // The input check from the menu, the snow case and the N-value item, and
    // " 計算開始".
    void press(int snow) {
        Main_Form()->N5->action()->trigger();
        TForm_nyuu_che* check = Form_nyuu_che();
        ASSERT_TRUE(check->visible());
        (snow ? check->RadioButton2 : check->RadioButton1)->click();
        check->RadioButton5->click();
        check->Button1->click();
        QApplication::processEvents();
        ASSERT_EQ(check->ResultWindow, w);
    }
    // The first page in front with the focus on `control`, the frame the
    // active window (focus reaches a widget only in the active window).
    void focusOnTheFirstPage(QWidget* control) {
        w->PageControl1->setActivePage(w->TabSheet0);
        QApplication::setActiveWindow(MdiFrame::instance());
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(control->hasFocus());
    }
    // Another child window comes to the front, then the N-value window.
    void activate() {
        Form_Ippan()->show();
        w->show();
        QApplication::processEvents();
        ASSERT_EQ(Main_Form()->activeChild(), w);
    }
    const TextGrid& grid() const { return TheProject().Grids.Nchi.StringGrid1; }

    test::ScriptedResponder responder;
    TForm_Nchi* w = nullptr;
};

TEST_F(FormNchiTest, PagesControlsAndTheEmptyGridAtStartUp) {
    EXPECT_EQ(w->caption(), "診断用N値");
    EXPECT_EQ(w->PageControl1->geometry(), QRect(10, 10, 1256, 623));
    // The first page is captioned by the snow case from its first activation on.
    EXPECT_EQ(w->TabSheet0->caption(), "診断用Ｎ値計算（雪なし）");
    EXPECT_EQ(w->TabSheet1->caption(), " 金物伏図(1F) ");
    EXPECT_EQ(w->TabSheet2->caption(), " 金物伏図(2F) ");
    EXPECT_EQ(w->PageControl1->activePage(), w->TabSheet2);
    EXPECT_EQ(w->Label1->caption(), "[X方向Ｙ通]");
    EXPECT_EQ(w->Label3->caption(), "[Ｙ方向Ｘ通]");
    EXPECT_EQ(w->Label2->caption(), "軸組表示 (斜め線は方向調査済片筋カイを示す）");
    EXPECT_EQ(w->Label2->pos(), QPoint(536, 248));
    EXPECT_EQ(w->ListBox1->geometry(), QRect(16, 29, 98, 244));
    EXPECT_EQ(w->ListBox2->geometry(), QRect(119, 29, 98, 244));
    EXPECT_EQ(w->PaintBox0->geometry(), QRect(235, 2, 998, 273));
    EXPECT_EQ(w->StringGrid1->geometry(), QRect(16, 298, 1217, 287));
    EXPECT_EQ(w->StringGrid1->colWidth(6), 121);
    EXPECT_EQ(w->StringGrid1->colWidth(13), 76);
    EXPECT_EQ(w->StringGrid1->rowHeight(0), 18);
    EXPECT_EQ(w->ScrollBox1->geometry(), QRect(0, 0, 1247, 592));
    EXPECT_EQ(w->PaintBox2->parentWidget(), w->ScrollBox2->client());
    EXPECT_EQ(grid().colCount(), 14);
    EXPECT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(grid().cell(0, 0), "");
}

TEST_F(FormNchiTest, ActivationFillsTheListsWarnsOnceAndCaptionsTheFirstPage) {
    run("two_storey_finished", 1);
    EXPECT_EQ(w->caption(), "診断用Ｎ値（積雪時）");
    EXPECT_EQ(Items(w->ListBox1), (std::vector<std::string>{"Y0.00通", "Y4.00通"}));
    EXPECT_EQ(Items(w->ListBox2), (std::vector<std::string>{"X0.00通", "X2.00通", "X4.00通", "X6.00通"}));
    EXPECT_EQ(w->ListBox1->itemIndex(), -1);
    EXPECT_EQ(w->TabSheet0->caption(), "診断用Ｎ値計算（積雪時）");
    EXPECT_TRUE(responder.messages().empty());  // no first-storey X mark reaches HD-35

    TheProject().HardwareMarks[Storey1F][DirX][3] = {180, 1134, 12};
    TheProject().SnowCase = 0;  // chosen since: the N-values are still those with snow
    for (int activation = 1; activation <= 2; ++activation) {
        activate();
        QApplication::processEvents();
        EXPECT_EQ(responder.messages(), (std::vector<std::string>{"X3-Y3.5等で引抜力30kNを超えました。\nしかし計算を続行します。"}))
            << activation;
        responder.requests.clear();
    }
    EXPECT_EQ(w->TabSheet0->caption(), "診断用Ｎ値計算（積雪時）");
    EXPECT_EQ(Items(w->ListBox1).size(), 2u);
}

TEST_F(FormNchiTest, ThePlanPagesAndTheFirstPageAgainRebuildGridAndLists) {
    run("two_storey_finished", 0);
    w->PageControl1->setActivePage(w->TabSheet1);
    EXPECT_EQ(w->PaintBox1->width(), 1244);
    EXPECT_EQ(w->PaintBox1->height(), 1640);
    EXPECT_EQ(w->ScrollBox1->vertRange(), 1640);
    EXPECT_EQ(w->ScrollBox1->vertPosition(), 600);
    EXPECT_EQ(w->PaintBox1->y(), -400);
    bool handled = false;
    w->FormMouseWheel(0, 120, 0, 0, handled);
    EXPECT_EQ(w->ScrollBox1->vertPosition(), 570);
    EXPECT_EQ(w->PaintBox1->y(), -370);

    activate();
    w->PageControl1->setActivePage(w->TabSheet0);
    EXPECT_EQ(grid().rowCount(), 35);
    EXPECT_EQ(grid().cell(12, 9), "11.51");
    EXPECT_EQ(Items(w->ListBox2), (std::vector<std::string>{"X0.00通", "X2.00通", "X4.00通", "X6.00通"}));
    const int before = w->ScrollBox1->vertPosition();
    w->FormMouseWheel(0, 120, 0, 0, handled);
    EXPECT_EQ(w->ScrollBox1->vertPosition(), before);

    // Hiding the first page empties grid and lists.
    w->PageControl1->setActivePage(w->TabSheet2);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(grid().cell(0, 0), "通");
    EXPECT_EQ(w->ListBox1->itemCount(), 0);
    EXPECT_EQ(w->ScrollBox2->vertPosition(), 600);
}

// The page in front from start-up is set up as its showing does: the first
// view after a run scrolls without a page change first.
TEST_F(FormNchiTest, TheFirstViewAfterATwoStoreyRunHasItsScrollRange) {
    run("two_storey_finished", 0);
    ASSERT_EQ(w->PageControl1->activePage(), w->TabSheet2);
    EXPECT_EQ(w->PaintBox2->width(), 1244);
    EXPECT_EQ(w->PaintBox2->height(), 1640);
    EXPECT_EQ(w->ScrollBox2->vertRange(), 1640);
    EXPECT_EQ(w->ScrollBox2->vertPosition(), 600);
    EXPECT_EQ(w->PaintBox2->y(), -400);
    bool handled = false;
    w->FormMouseWheel(0, 120, 0, 0, handled);
    EXPECT_EQ(w->ScrollBox2->vertPosition(), 570);
}

TEST_F(FormNchiTest, BeforeAnyRunTheFirstPageFillsOnlyTheLists) {
    TheProject().LineNames[DirX][1] = "Y1.00通";
    w->PageControl1->setActivePage(w->TabSheet0);
    EXPECT_EQ(Items(w->ListBox1), (std::vector<std::string>{"Y1.00通"}));
    EXPECT_EQ(grid().rowCount(), 5);
    EXPECT_EQ(TheProject().LineNames[DirX][1], "Y1.00通");  // nothing was calculated
}

TEST_F(FormNchiTest, AClickInOneListClearsTheOtherWithoutItsHandler) {
    run("one_storey_finished", 0);
    activate();
    int list2Clicks = 0;
    w->ListBox2->OnClick = [&] { ++list2Clicks; };
    w->ListBox2->setItemIndex(1);
    w->ListBox1->setItemIndex(0);
    w->ListBox1->OnClick();
    EXPECT_EQ(w->ListBox2->itemIndex(), -1);
    EXPECT_EQ(w->ListBox1->itemIndex(), 0);
    EXPECT_EQ(list2Clicks, 0);
}

// Another window and back leaves the table as it was; only the focus
// leaving the first page (for the tab strip) empties it.
TEST_F(FormNchiTest, AnotherWindowKeepsTheTableTheTabStripEmptiesIt) {
    run("one_storey_finished", 0);
    activate();
    focusOnTheFirstPage(w->StringGrid1);
    ASSERT_EQ(grid().rowCount(), 15);
    activate();
    EXPECT_EQ(grid().rowCount(), 15);
    EXPECT_EQ(grid().cell(0, 1), "Y3.00");

    // A click on a tab takes the focus to the tab strip (as a real click's
    // focus change, which a sent event does not make).
    QTabBar* strip = w->PageControl1->tabBar();
    ASSERT_TRUE(strip->focusPolicy() & Qt::ClickFocus);
    strip->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->PageControl1->activePage(), w->TabSheet0);
    EXPECT_EQ(grid().rowCount(), 1);
}

// A snow run right after a no-snow run, the window still in front: the
// second run refills the lists, warns and captions the first page as the
// first did, once.
TEST_F(FormNchiTest, ASnowRunWithTheWindowInFrontWarnsAndCaptionsTheFirstPage) {
    // Every run leaves an HD-40 mark on the first-storey X line Y3 at X0.
    CalcSteps steps = DefaultCalcSteps();
    const CalcStepFn lastStep = steps[CalcStep::FillNValueGrid];
    steps[CalcStep::FillNValueGrid] = [lastStep](Project& p, const GeneralItemsForm& f) {
        lastStep(p, f);
        p.HardwareMarks[Storey1F][DirX][1] = {72, 1152, 12};
    };
    Form_nyuu_che()->Steps = &steps;
    const std::vector<std::string> warning = {"X0-Y3等で引抜力30kNを超えました。\nしかし計算を続行します。"};

    test::DiscardChanges(responder);
    responder.answer(Answer::Ok, GoldenCopy("two_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    responder.requests.clear();
    press(0);
    EXPECT_EQ(responder.messages(), warning);
    EXPECT_EQ(w->TabSheet0->caption(), "診断用Ｎ値計算（雪なし）");
    ASSERT_EQ(Main_Form()->activeChild(), w);

    responder.requests.clear();
    TheProject().LineNames[DirX][1] = "stale";
    press(1);
    EXPECT_EQ(responder.messages(), warning);
    EXPECT_EQ(w->TabSheet0->caption(), "診断用Ｎ値計算（積雪時）");
    EXPECT_EQ(w->caption(), "診断用Ｎ値（積雪時）");
    EXPECT_EQ(Items(w->ListBox1), (std::vector<std::string>{"Y0.00通", "Y4.00通"}));
    Form_nyuu_che()->Steps = nullptr;
}

// Lists refilled by the first page: a list that gets the focus chooses no
// line, and no elevation is drawn until the user clicks one.
TEST_F(FormNchiTest, AFocusedListChoosesNoLineUntilClicked) {
    run("two_storey_finished", 0);
    activate();
    focusOnTheFirstPage(w->ListBox2);
    EXPECT_EQ(w->ListBox2->itemIndex(), -1);
    EXPECT_EQ(w->ListBox1->itemIndex(), -1);
    const QImage blank = w->PaintBox0->image().copy();
    w->PaintBox0->invalidate();
    EXPECT_EQ(w->PaintBox0->image(), blank);
    EXPECT_EQ(blank.pixel(500, 100), blank.pixel(0, 0));

    test::ClickItem(w->ListBox2, 0);
    EXPECT_EQ(w->ListBox2->itemIndex(), 0);
    EXPECT_NE(w->PaintBox0->image(), blank);
}

// The table in front, then a plan tab and the first tab again, with wall
// tables built since with the other snow case: by a score run of it (either
// order), or by the input check alone, opened with that case chosen, left,
// and opened again. The first page shows the N-values as their run left
// them, row for row, under the caption of their own snow case.
TEST_F(FormNchiTest, ATabSwitchKeepsTheTableAfterWallTablesOfTheOtherSnowCase) {
    const auto rows = [this] {
        std::vector<std::string> out;
        for (int r = 0; r < grid().rowCount(); ++r) {
            std::string line;
            for (int c = 0; c < grid().colCount(); ++c) line += grid().cell(c, r) + "\t";
            out.push_back(line);
        }
        return out;
    };
    const struct {
        const char* what;
        int nvalueSnow;
        bool scoreRun;  // else the input check alone
        const char* caption;
    } cases[] = {
        {"N-values without snow, scores with", 0, true, "診断用Ｎ値計算（雪なし）"},
        {"N-values with snow, scores without", 1, true, "診断用Ｎ値計算（積雪時）"},
        {"N-values without snow, the input check with snow", 0, false, "診断用Ｎ値計算（雪なし）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run("two_storey_finished", c.nvalueSnow);
        test::ClickTab(w->PageControl1, w->TabSheet0->pageIndex());
        ASSERT_EQ(w->PageControl1->activePage(), w->TabSheet0);
        const std::vector<std::string> before = rows();
        ASSERT_EQ(before.size(), 35u);

        TForm_nyuu_che* check = Form_nyuu_che();
        Main_Form()->N5->action()->trigger();
        ASSERT_TRUE(check->visible());
        (c.nvalueSnow ? check->RadioButton1 : check->RadioButton2)->click();
        if (c.scoreRun) {
            check->RadioButton3->click();
            check->Button1->click();
            ASSERT_EQ(check->ResultWindow, Form_Fes());
        } else {
            check->Button2->click();
            Main_Form()->N5->action()->trigger();  // builds the wall tables with snow
            ASSERT_TRUE(check->visible());
            check->Button2->click();
        }
        QApplication::processEvents();
        ASSERT_NE(TheProject().ResultSnow.wallTables, TheProject().ResultSnow.nvalues);

        activate();
        EXPECT_EQ(rows(), before);
        test::ClickTab(w->PageControl1, w->TabSheet1->pageIndex());
        ASSERT_EQ(w->PageControl1->activePage(), w->TabSheet1);
        EXPECT_EQ(grid().rowCount(), 1);
        test::ClickTab(w->PageControl1, w->TabSheet0->pageIndex());
        ASSERT_EQ(w->PageControl1->activePage(), w->TabSheet0);
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(w->TabSheet0->caption(), c.caption);
        w->PageControl1->setActivePage(w->TabSheet2);
    }
}

TEST_F(FormNchiTest, NewAndOpenLeaveTheWindowEmptyAndHidden) {
    for (bool viaNew : {true, false}) {
        run("two_storey_finished", 0);
        ASSERT_TRUE(w->visible());
        test::DiscardChanges(responder);
        if (viaNew) {
            Main_Form()->N7->action()->trigger();
        } else {
            responder.answer(Answer::Ok, GoldenCopy("one_storey_finished.rk5"));
            Main_Form()->N82->action()->trigger();
        }
        EXPECT_FALSE(w->visible()) << viaNew;
        EXPECT_EQ(w->ListBox1->itemCount(), 0);
        EXPECT_EQ(w->ListBox2->itemCount(), 0);
        EXPECT_EQ(grid().rowCount(), 5);
        EXPECT_EQ(grid().cell(0, 0), "");
        // The new project's first page computes nothing before its own run.
        w->PageControl1->setActivePage(w->TabSheet0);
        EXPECT_EQ(grid().rowCount(), 5) << viaNew;
        w->PageControl1->setActivePage(w->TabSheet2);
    }
}

}  // namespace
}  // namespace rk::gui
