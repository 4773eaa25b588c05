// The detail window: its tab captions, where the detail run leaves it, and
// what the input check, New and Open do to it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <string>

#include "core/model/model.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/controls.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_hyouji.h"
#include "gui/app/app.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using test::GoldenCopy;

// Returns true when every cell holds an empty string; a grid with zero rows or columns also counts
// as empty.
bool Empty(const TextGrid& g) {
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c)
            if (!g.cell(c, r).empty()) return false;
    return true;
}

class FormHyoujiTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        // The detail window is taken once, before any run, and detailRun asserts that each run
        // shows this same instance.
        d = Form_Hyouji();
    }
    void TearDown() override { EndProgram(); }

    void open(const std::string& fixture) {
        // N82 raises the unsaved-changes prompt and then the file dialog, and both are answered
        // from the responder, so both answers must be set before the action is triggered.
        test::DiscardChanges(responder);
        responder.answer(Answer::Ok, GoldenCopy(fixture + ".rk5"));
        Main_Form()->N82->action()->trigger();
    }
    // Runs the input check and then the detail item for the snow case.
    void detailRun(int snow) {
        Main_Form()->N5->action()->trigger();
        TForm_nyuu_che* w = Form_nyuu_che();
        // An ASSERT inside a void helper returns only from the helper; the calling test goes on,
        // so its later expectations can fail as well.
        ASSERT_TRUE(w->visible());
        (snow ? w->RadioButton2 : w->RadioButton1)->click();
        w->RadioButton4->click();
        w->Button1->click();
        ASSERT_EQ(w->ResultWindow, d);
    }

    test::ScriptedResponder responder;
    TForm_Hyouji* d = nullptr;
};

// The second fixture's snow depth is 1.5 m: the tabs still say 1 m.
TEST_F(FormHyoujiTest, TheTabsNameTheSnowCase) {
    open("two_storey_finished");
    detailRun(1);
    EXPECT_EQ(d->TabSheet1->caption(), "1階耐力剛性（積雪1m）");
    EXPECT_EQ(d->TabSheet2->caption(), "2階耐力剛性（積雪1m）");
    // The same open project runs a second time without snow, so this run must rewrite the captions
    // the snow run set.
    detailRun(0);
    EXPECT_EQ(d->TabSheet1->caption(), "1階耐力剛性（雪なし）");
    EXPECT_EQ(d->TabSheet2->caption(), "2階耐力剛性（雪なし）");
}

TEST_F(FormHyoujiTest, TheDetailRunShowsTheWindowCentredWithItsCaption) {
    open("two_storey_finished");
    for (int snow : {0, 1}) {
        // The window is moved off centre before each run, so every run has to centre it again
        // rather than keep the previous run's position.
        d->setLeft(5);
        d->setTop(5);
        detailRun(snow);
        EXPECT_TRUE(d->visible());
        EXPECT_EQ(d->caption(), snow ? "耐力剛性詳細（積雪時）" : "耐力剛性詳細（雪なし）");
        // The frame geometry includes the title bar, and the centres may differ by one pixel to
        // allow for rounding.
        const QPoint desk = QGuiApplication::primaryScreen()->availableGeometry().center();
        const QPoint mid = d->frame()->frameGeometry().center();
        EXPECT_LE(std::abs(mid.x() - desk.x()), 1) << snow;
        EXPECT_LE(std::abs(mid.y() - desk.y()), 1) << snow;
        // Both lists were filled from the run's tables: 6 + 4 + 2 and 5 + 6 + 2 rows.
        EXPECT_EQ(d->StringGrid11->grid().rowCount(), 12);
        EXPECT_EQ(d->StringGrid21->grid().rowCount(), 13);
        // Column 0 of row 12, the last of the 13 rows of the second list.
        EXPECT_EQ(d->StringGrid21->grid().cell(0, 12), "Y");
    }
}

TEST_F(FormHyoujiTest, TheInputCheckHidesTheWindow) {
    open("one_storey_finished");
    detailRun(0);
    ASSERT_TRUE(d->visible());
    // Triggering the input check again while the detail window is shown must hide that window.
    Main_Form()->N5->action()->trigger();
    EXPECT_FALSE(d->visible());
}

TEST_F(FormHyoujiTest, NewAndOpenLeaveBothListsEmptyAndTheWindowHidden) {
    // g is the project's copy of the grids; the window's own grid widget is checked separately on
    // the last line of the loop.
    const HyoujiGrids& g = TheProject().Grids.Hyouji;
    for (const char* what : {"New", "Open"}) {
        open("two_storey_finished");
        detailRun(1);
        ASSERT_TRUE(d->visible());
        // The grids are filled before New or Open, so the empty grids checked afterwards show that
        // New or Open cleared them.
        ASSERT_FALSE(Empty(g.StringGrid11));
        if (std::string(what) == "New") {
            // New also raises the unsaved-changes prompt, which open() would otherwise answer by
            // itself.
            test::DiscardChanges(responder);
            Main_Form()->N7->action()->trigger();
        } else {
            open("one_storey_finished");
        }
        EXPECT_FALSE(d->visible()) << what;
        EXPECT_TRUE(Empty(g.StringGrid11)) << what;
        EXPECT_TRUE(Empty(g.StringGrid21)) << what;
        EXPECT_TRUE(Empty(d->StringGrid11->grid())) << what;
    }
}

}  // namespace
}  // namespace rk::gui
