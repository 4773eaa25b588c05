// The plan window with real clicks: the plan-input command with a loaded
// project, the sheet choice, the zoom buttons, the wheel, the tab click, the
// tool buttons' press and release, and the repaints asked by other windows.
// With the platform additions it needs: the wheel over the canvas, a size set
// inside a paint, and carriage returns in message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/edit/overlap.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "gui/plan/form_fusezu.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/platform/form.h"
#include "gui/platform/paint_box.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/plan/form_shitsu.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

using test::Click;
using test::ClickItem;
using test::ClickTab;
using test::Press;
using test::Release;

void Move(QWidget* w, QPoint at) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void ClickButton(QWidget* b) { Click(b, b->rect().center()); }

// A wheel as the mouse gives it: only such an event travels up to the
// parents of the widget under the mouse.
void Wheel(QWidget* w, QPoint at, int delta) {
    QWheelEvent e(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);  // sendEvent would take the mark away
}

Color At(PaintBox* b, int x, int y) { return FromQColor(QColor(b->image().pixel(x, y))); }

// Pixels of a box that differ between two images.
int Changed(const QImage& a, const QImage& b, QRect box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

class FormFusezuTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_Fusezu();
    }
    void TearDown() override { EndProgram(); }

    // Opens a golden project (the two-storey fixture unless named) and runs
    // the plan-input command.
    void openFixtureAndShowPlan(const std::string& file = "two_storey_finished.rk5") {
        responder.answer(Answer::Ok, test::GoldenCopy(file));
        Main_Form()->N82->action()->trigger();
        Main_Form()->N3->action()->trigger();
        QApplication::processEvents();
    }

    test::ScriptedResponder responder;
    TForm_Fusezu* w = nullptr;
};

TEST_F(FormFusezuTest, ControlsAtTheirBoundsAndTheToolPanelAsCreated) {
    EXPECT_EQ(w->caption(), "プラン入力");
    EXPECT_EQ(w->ScrollBox11->geometry(), QRect(279, 14, 834, 614));
    EXPECT_EQ(w->ScrollBox11->color(), clInfoBk);
    EXPECT_EQ(w->PaintBox1->geometry(), QRect(1119, 37, 157, 444));
    EXPECT_EQ(w->ListBox13->font().pixelSize(), 15);
    EXPECT_EQ(w->PageControl1->font().pixelSize(), 13);
    EXPECT_EQ(w->toolButton(51)->font().pixelSize(), 15);
    EXPECT_EQ(w->toolButton(51)->caption(), "1階用（2F床レベル)");
    EXPECT_EQ(w->toolList(5)->item(3), " ");
    EXPECT_EQ(w->toolList(58)->itemCount(), 10);
    EXPECT_EQ(w->toolButton(51)->parentWidget(), w->tabSheet(5));
    EXPECT_EQ(w->toolList(59)->geometry(), QRect(11, 83, 223, 70));
    EXPECT_EQ(w->RadioButton2->caption(), "方向調査-未");
    EXPECT_EQ(w->PageControl1->pageCount(), 9);
    EXPECT_EQ(w->tabSheet(7)->caption(), "床倍率");
    // The tab page 壁仕様 until a sheet is chosen; 100 % down.
    EXPECT_EQ(w->PageControl1->activePage(), w->tabSheet(2));
    EXPECT_TRUE(w->SpeedButton11->down());
    EXPECT_FALSE(w->SpeedButton12->down());
    for (int n : kToolButtonNumbers) {
        const bool enabled = (n >= 1 && n <= 4) || (n >= 51 && n <= 54);
        EXPECT_EQ(w->toolButton(n)->enabled(), enabled) << n;
        EXPECT_FALSE(w->toolButton(n)->down()) << n;
    }
    for (int n : kToolListNumbers) {
        EXPECT_FALSE(w->toolList(n)->enabled()) << n;
        EXPECT_EQ(w->toolList(n)->color(), clBtnFace) << n;
        EXPECT_EQ(w->toolList(n)->itemIndex(), -1) << n;
    }
    // Nothing painted yet: the canvas shows the view's colour.
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clInfoBk);
}

TEST_F(FormFusezuTest, PlanInputShowsTheSheetsAndASheetClickPaintsIt) {
    openFixtureAndShowPlan();
    EXPECT_TRUE(w->maximized());
    EXPECT_EQ(Main_Form()->activeChild(), w);
    ASSERT_EQ(w->ListBox13->itemCount(), 17);
    EXPECT_EQ(w->ListBox13->item(3), "　 基礎伏図");
    EXPECT_EQ(w->ListBox13->itemIndex(), -1);

    ClickItem(w->ListBox13, 0);  // "1階柱･壁伏図"
    EXPECT_EQ(TheProject().CurrentSheet, 1);
    EXPECT_EQ(w->PageControl1->activePage(), w->tabSheet(1));
    for (int n : kToolButtonNumbers) EXPECT_EQ(w->toolButton(n)->enabled(), n <= 4) << n;
    // The VP column over the walls, an outer wall, the grid beside them.
    EXPECT_EQ(At(w->PaintBox11, 213, 1188), clFuchsia);
    EXPECT_EQ(At(w->PaintBox11, 90, 1260), clTeal);
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clBlue);

    ClickItem(w->ListBox13, 12);  // "2階必要耐力面積伏図"
    EXPECT_EQ(w->PageControl1->activePage(), w->tabSheet(5));
    EXPECT_TRUE(w->toolButton(55)->down());
    EXPECT_FALSE(w->toolButton(51)->enabled());
    EXPECT_TRUE(w->toolList(57)->enabled());
    EXPECT_EQ(w->toolList(57)->color(), clWhite);
    EXPECT_EQ(w->toolList(57)->itemIndex(), 0);

    ClickItem(w->ListBox13, 9);  // "2階柱･壁伏図": the first storey's wall in grey
    EXPECT_EQ(At(w->PaintBox11, 252, 1116), clGray);
}

TEST_F(FormFusezuTest, ZoomButtonShowsTheLowerPlanAtTwiceTheSize) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    ClickButton(w->SpeedButton12);
    EXPECT_TRUE(w->SpeedButton12->down());
    EXPECT_FALSE(w->SpeedButton11->down());
    EXPECT_EQ(TheProject().ZoomPercent, 200);
    EXPECT_EQ(w->PaintBox11->size(), QSize(1600, 2880));
    EXPECT_EQ(w->ScrollBox11->vertPosition(), 2100);
    EXPECT_EQ(w->PaintBox11->y(), -2100);
    // Grid line Y0 (y 2520) lies in view, with the column at 200 %.
    EXPECT_LT(2520 - 2100, w->ScrollBox11->viewport()->height());
    EXPECT_EQ(At(w->PaintBox11, 800, 2520), clBlue);
    EXPECT_EQ(At(w->PaintBox11, 427, 2376), clFuchsia);

    ClickButton(w->SpeedButton11);
    EXPECT_EQ(w->PaintBox11->size(), QSize(800, 1440));
    EXPECT_EQ(w->ScrollBox11->vertPosition(), 780);
    EXPECT_EQ(w->PaintBox11->y(), -780);
}

TEST_F(FormFusezuTest, WheelOverTheCanvasScrollsThePlanOnly) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    int wheels = 0;
    auto handler = w->OnMouseWheel;
    w->OnMouseWheel = [&](ShiftState s, int d, int x, int y, bool& h) {
        ++wheels;
        handler(s, d, x, y, h);
    };
    const int before = w->ScrollBox11->vertPosition();
    const int listBefore = w->ListBox13->verticalScrollBar()->value();
    Wheel(w->PaintBox11, QPoint(300, before + 100), 120);
    EXPECT_EQ(wheels, 1);
    EXPECT_EQ(w->ScrollBox11->vertPosition(), before - 20);
    EXPECT_EQ(w->PaintBox11->y(), -(before - 20));
    EXPECT_EQ(w->ScrollBox11->horzPosition(), 0);
    EXPECT_EQ(w->ListBox13->verticalScrollBar()->value(), listBefore);
}

TEST_F(FormFusezuTest, ScrollBarMovedByTheUserRepaintsThePlan) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    const int before = w->ScrollBox11->vertPosition();
    w->PaintBox11->canvas().setPixel(10, 10, clRed);  // where no layer draws
    w->SetVertPosition(before - 30);                  // by code: no repaint
    EXPECT_EQ(At(w->PaintBox11, 10, 10), clRed);
    w->ScrollBox11->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_LT(w->ScrollBox11->vertPosition(), before - 30);
    EXPECT_EQ(w->PaintBox11->y(), -w->ScrollBox11->vertPosition());
    EXPECT_EQ(At(w->PaintBox11, 10, 10), clInfoBk);
    // The upper row of X labels follows the view: X0's label just below its top.
    const int top = w->ScrollBox11->vertPosition();
    bool blue = false;
    for (int y = top; y < top + 20; ++y)
        for (int x = 60; x < 90; ++x) blue = blue || At(w->PaintBox11, x, y) == clBlue;
    EXPECT_TRUE(blue);
}

TEST_F(FormFusezuTest, TabClickDisablesTheToolsAndBringsTheCanvasTopIntoView) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 3);  // the foundation sheet: 基　礎 down, ListBox12 at item 0
    ASSERT_TRUE(w->toolButton(9)->down());
    ClickTab(w->PageControl1, 6);
    EXPECT_EQ(w->PageControl1->activePage(), w->tabSheet(7));
    for (int n : kToolButtonNumbers) EXPECT_FALSE(w->toolButton(n)->enabled() || w->toolButton(n)->down()) << n;
    EXPECT_FALSE(w->toolList(12)->enabled());
    EXPECT_EQ(w->toolList(12)->itemIndex(), -1);
    EXPECT_EQ(TheProject().CurrentSheet, 4);
    EXPECT_EQ(w->ScrollBox11->vertPosition(), 0);
    EXPECT_EQ(w->PaintBox11->y(), 0);
}

TEST_F(FormFusezuTest, UserPicksGoIntoTheToolPanel) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 2);  // "1階軸組仕様伏図": 方向調査-未
    EXPECT_TRUE(w->RadioButton2->checked());
    ClickButton(w->RadioButton1);
    EXPECT_TRUE(w->editor().tools.RadioButton1);
    ClickItem(w->ListBox13, 3);
    ClickItem(w->toolList(12), 4);
    EXPECT_EQ(w->editor().tools.item(12), 4);
    EXPECT_EQ(w->toolList(12)->itemIndex(), 4);
    EXPECT_TRUE(w->RadioButton1->checked());  // the foundation sheet leaves it
}

TEST_F(FormFusezuTest, ToolPressClearsTheLegendAndTheColumnReleaseRepaintsThePlan) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    w->PaintBox1->canvas().setPixel(50, 50, clRed);
    w->PaintBox11->canvas().setPixel(10, 10, clRed);  // where no layer draws
    ClickButton(w->toolButton(2));
    EXPECT_EQ(At(w->PaintBox1, 50, 50), clSilver);
    EXPECT_EQ(At(w->PaintBox11, 10, 10), clRed);
    ClickButton(w->toolButton(1));
    EXPECT_EQ(At(w->PaintBox11, 10, 10), clInfoBk);
}

TEST_F(FormFusezuTest, ToolClickPressesTheToolOpensItsListsAndDrawsItsLegend) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    w->PaintBox1->canvas().setPixel(150, 400, clRed);  // where no legend draws
    ClickButton(w->toolButton(2));
    EXPECT_EQ(At(w->PaintBox1, 150, 400), clSilver);  // cleared by the press
    EXPECT_EQ(At(w->PaintBox1, 15, 32), clTeal);      // then the 外周壁 bar
    EXPECT_EQ(At(w->PaintBox1, 15, 80), clPurple);    // and the 間仕切壁 bar
    EXPECT_TRUE(w->toolButton(2)->down());
    EXPECT_FALSE(w->toolButton(1)->down());
    for (int n : {2, 3}) {
        EXPECT_TRUE(w->toolList(n)->enabled()) << n;
        EXPECT_EQ(w->toolList(n)->color(), clWindow) << n;
        EXPECT_EQ(w->toolList(n)->itemIndex(), 0) << n;
    }
    EXPECT_FALSE(w->toolList(1)->enabled());
    EXPECT_EQ(w->toolList(1)->color(), clBtnFace);
    EXPECT_EQ(w->toolList(1)->itemIndex(), -1);
}

TEST_F(FormFusezuTest, GableToolShowsItsTabWithoutTheTabChange) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 16);  // "2階妻壁伏図"
    ClickTab(w->PageControl1, 0);  // the tools go off
    w->editor().tools.SpeedButton(59).Enabled = true;
    w->showTools();
    ClickButton(w->toolButton(59));
    EXPECT_EQ(w->PageControl1->activePage(), w->tabSheet(9));
    EXPECT_TRUE(w->toolButton(59)->down());  // the tab change would have released it
    EXPECT_EQ(w->toolList(59)->color(), clWhite);
    EXPECT_EQ(TheProject().CurrentSheet, 17);
}

TEST_F(FormFusezuTest, RoomNamePickNewAndOpenRepaintThePlan) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    w->PaintBox11->canvas().setPixel(10, 10, clRed);
    Form_Shitsu()->ComboBox1Click();
    EXPECT_EQ(At(w->PaintBox11, 10, 10), clInfoBk);
    EXPECT_EQ(At(w->PaintBox11, 213, 1188), clFuchsia);

    // Open: the project reset has no current sheet, so nothing of the last
    // drawing stays.
    responder.answer(Answer::Ok, test::GoldenCopy("two_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    EXPECT_EQ(At(w->PaintBox11, 213, 1188), clInfoBk);
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clInfoBk);

    ClickItem(w->ListBox13, 0);
    ASSERT_EQ(At(w->PaintBox11, 400, 1260), clBlue);
    Main_Form()->N7->action()->trigger();
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clInfoBk);
}

// The reset leaves no sheet current: the list, with the window in front,
// selects none either, and a click on a sheet paints it as before.
TEST_F(FormFusezuTest, OpenAndNewLeaveNoSheetSelected) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    ASSERT_EQ(w->ListBox13->itemIndex(), 0);
    responder.answer(Answer::Ok, test::GoldenCopy("two_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Main_Form()->activeChild(), w);
    EXPECT_EQ(TheProject().CurrentSheet, 0);
    EXPECT_EQ(w->ListBox13->itemIndex(), -1);
    EXPECT_TRUE(w->ListBox13->selectedItems().isEmpty());
    ClickItem(w->ListBox13, 0);
    EXPECT_EQ(TheProject().CurrentSheet, 1);
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clBlue);

    Main_Form()->N7->action()->trigger();
    EXPECT_EQ(w->ListBox13->itemIndex(), -1);
}

// New or Open, then プラン入力 with the focus coming back to the sheet list:
// no sheet is chosen until the user picks one.
TEST_F(FormFusezuTest, TheFocusedSheetListChoosesNoSheetAfterNewOrOpen) {
    QApplication::setActiveWindow(MdiFrame::instance());
    for (bool viaNew : {true, false}) {
        openFixtureAndShowPlan();
        ClickItem(w->ListBox13, 1);
        w->ListBox13->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(TheProject().CurrentSheet, 2);
        test::DiscardChanges(responder);
        if (viaNew) {
            Main_Form()->N7->action()->trigger();
        } else {
            responder.answer(Answer::Ok, test::GoldenCopy("one_storey_finished.rk5"));
            Main_Form()->N82->action()->trigger();
        }
        Form_Ippan()->show();
        QApplication::processEvents();
        ASSERT_FALSE(w->ListBox13->hasFocus());
        Main_Form()->N3->action()->trigger();
        w->ListBox13->setFocus(Qt::ActiveWindowFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(w->ListBox13->hasFocus());
        EXPECT_EQ(w->ListBox13->itemIndex(), -1) << viaNew;
        EXPECT_EQ(TheProject().CurrentSheet, 0) << viaNew;
    }
}

TEST_F(FormFusezuTest, ProjectResetUnderA200PercentViewPaintsTheSheetAt100Percent) {
    openFixtureAndShowPlan();
    ClickButton(w->SpeedButton12);
    responder.answer(Answer::Ok, test::GoldenCopy("two_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    ASSERT_EQ(TheProject().ZoomPercent, 100);
    EXPECT_TRUE(w->SpeedButton12->down());  // the buttons keep their state
    ClickItem(w->ListBox13, 0);
    // The sheet choice and the paint size the canvas for 100 %; the paint
    // draws the sheet once, on the new image.
    EXPECT_EQ(w->PaintBox11->size(), QSize(800, 1440));
    EXPECT_EQ(w->ScrollBox11->vertRange(), 1440);
    EXPECT_EQ(At(w->PaintBox11, 213, 1188), clFuchsia);
    EXPECT_EQ(At(w->PaintBox11, 400, 1260), clBlue);
}

// ---- platform

TEST_F(FormFusezuTest, SizeSetInsideAPaintStartsNoSecondPaint) {
    auto* box = new PaintBox(w);
    box->setBounds(0, 0, 20, 20);
    box->show();
    int paints = 0;
    box->OnPaint = [&] {
        ++paints;
        box->resize(40 + paints, 30);
        box->canvas().setPixel(35, 25, clRed);
    };
    box->invalidate();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(box->image().size(), QSize(41, 30));
    EXPECT_EQ(At(box, 35, 25), clRed);
    // Outside a paint a new size still paints the new image.
    box->resize(50, 50);
    EXPECT_EQ(paints, 2);
}

TEST(MessageBoxTextTest, CarriageReturnBreaksTheLineAndTheResponderGetsItAsGiven) {
    EXPECT_EQ(MessageBoxText("上限です。\r削除してください"), QStringLiteral("上限です。\n削除してください"));
    EXPECT_EQ(MessageBoxText("a\r\nb\nc"), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(MessageBoxText(std::string("a\0b", 3)), QStringLiteral("a?b"));
    test::ScriptedResponder responder;
    Dialogs::showMessage("a\rb");
    ASSERT_EQ(responder.requests.size(), 1u);
    EXPECT_EQ(responder.requests[0].text, "a\rb");
}

}  // namespace
}  // namespace rk::gui

namespace rk::gui {
namespace {

TEST_F(FormFusezuTest, ColumnClickPlacesItAndARightClickDeletesIt) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    ClickButton(w->toolButton(1));
    const int before = TheProject().plan(Storey1F).Columns.count;
    ASSERT_NE(At(w->PaintBox11, 393, 702), clFuchsia);
    Click(w->PaintBox11, {400, 700});  // snaps to (396, 702); the square's left edge at 393
    EXPECT_EQ(TheProject().plan(Storey1F).Columns.count, before + 1);
    EXPECT_EQ(At(w->PaintBox11, 393, 702), clFuchsia);
    Click(w->PaintBox11, {400, 700}, Qt::RightButton);
    EXPECT_EQ(TheProject().plan(Storey1F).Columns.count, before);
    EXPECT_NE(At(w->PaintBox11, 393, 702), clFuchsia);
}

TEST_F(FormFusezuTest, DragStartAndTwoMovesLeaveTheLastBand) {
    openFixtureAndShowPlan();
    ClickItem(w->ListBox13, 0);
    ClickButton(w->toolButton(2));
    Press(w->PaintBox11, {396, 702});  // on the raster: no stray band
    EXPECT_EQ(TheProject().DragState, 1);
    const QImage plan = w->PaintBox11->image().copy();
    Move(w->PaintBox11, {500, 702});
    EXPECT_GT(Changed(plan, w->PaintBox11->image(), QRect(440, 698, 20, 8)), 0);
    Move(w->PaintBox11, {396, 800});
    const QImage& now = w->PaintBox11->image();
    EXPECT_EQ(Changed(plan, now, QRect(410, 690, 100, 24)), 0);  // the first band is gone
    EXPECT_GT(Changed(plan, now, QRect(390, 740, 12, 40)), 0);   // the last one is drawn
}

TEST_F(FormFusezuTest, WallDraggedTwoClickedAndCutByTheRelease) {
    openFixtureAndShowPlan();
    TheProject().plan(Storey1F).Walls = {};
    ClickItem(w->ListBox13, 0);
    ClickButton(w->toolButton(2));
    const auto& walls = TheProject().plan(Storey1F).Walls;

    Press(w->PaintBox11, {108, 540});
    Move(w->PaintBox11, {130, 530});
    Release(w->PaintBox11, {150, 520});
    QApplication::processEvents();
    ASSERT_EQ(walls[DirX].count, 1);
    EXPECT_EQ(walls[DirX][1], (TPlanSegment{108, 540, 144, 540, 1, 1, 0}));
    EXPECT_EQ(TheProject().DragState, 0);
    EXPECT_EQ(At(w->PaintBox11, 126, 540), clTeal);

    // Two clicks: the first release is too short and the drag goes on.
    Click(w->PaintBox11, {180, 612});
    EXPECT_EQ(TheProject().DragState, 1);
    Click(w->PaintBox11, {252, 612});
    ASSERT_EQ(walls[DirX].count, 2);
    EXPECT_EQ(walls[DirX][2], (TPlanSegment{180, 612, 252, 612, 1, 1, 0}));

    // A wall over part of the first one cuts it, with the message.
    Press(w->PaintBox11, {126, 540});
    Release(w->PaintBox11, {180, 540});
    ASSERT_EQ(responder.requests.size(), 2u);  // the file dialog, then the cut
    EXPECT_EQ(responder.requests[1].text, kOverlapCutMessage);
    EXPECT_EQ(walls[DirX][1].X2, 126);
    EXPECT_EQ(walls[DirX].count, 3);
}

TEST_F(FormFusezuTest, GravityRectangleDraggedOnItsSheet) {
    openFixtureAndShowPlan();
    RectRegister& rects = TheProject().plan(Storey1F).GravityRects;
    rects = {};
    ClickItem(w->ListBox13, 5);  // sheet 6
    ClickButton(w->toolButton(52));
    ClickItem(w->toolList(52), 2);  // kind 3

    Press(w->PaintBox11, {110, 140});
    Move(w->PaintBox11, {150, 180});
    Release(w->PaintBox11, {178, 220});
    QApplication::processEvents();
    ASSERT_EQ(rects.count, 1);
    EXPECT_EQ(rects[1], (TPlanRect{108, 216, 180, 144, 0, 0, 3}));
    EXPECT_EQ(TheProject().DragState, 0);
}

// The end of the plan editor: the two-storey fixture's whole plan drawn on
// an empty plan with the clicks and drags of tests/golden/plan/whole_plan.script
// (each line a real click on the sheet list, a tool button, a list item or
// the radio button, or presses, moves and releases on the canvas), then Save
// As, New and Open: the registers are the fixture's, with the script's own
// room names and gable walls, and the general items are those of the file
// the drawing started from.
TEST_F(FormFusezuTest, TheWholeTwoStoreyPlanDrawnByMouseSavedAndOpenedAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string saved = dir.filePath("whole_plan.rk5").toStdString();

    openFixtureAndShowPlan("two_storey_empty_plan.rk5");

    std::deque<std::string> roomNames;
    std::string saveAs;
    Dialogs::setResponder([&](const DialogRequest& r) -> DialogReply {
        responder.requests.push_back(r);
        if (r.kind == DialogKind::ModalWindow && !roomNames.empty()) {
            Form_Shitsu()->ComboBox1->setText(roomNames.front());
            roomNames.pop_front();
            return {Answer::Ok, {}};
        }
        if (r.kind == DialogKind::SaveFile) return {Answer::Ok, saveAs};
        return {r.kind == DialogKind::Information || r.kind == DialogKind::Error ? Answer::Ok : Answer::Cancel, {}};
    });

    std::ifstream script(test::Golden("plan/whole_plan.script"));
    ASSERT_TRUE(script);
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::string cmd, button;
        in >> cmd;
        if (cmd == "room") {
            roomNames.push_back(line.substr(5));
            continue;
        }
        if (cmd == "save") {
            saveAs = saved;
            Main_Form()->SaveAs1->action()->trigger();
            continue;
        }
        if (cmd == "down" || cmd == "up") in >> button;
        int a = 0, b = 0, c = 0, d = 0;
        in >> a >> b >> c >> d;
        if (cmd == "sheet") {
            ClickItem(w->ListBox13, a - 1);
        } else if (cmd == "tool") {
            ClickButton(w->toolButton(a));
        } else if (cmd == "list") {
            w->toolList(a)->scrollToItem(w->toolList(a)->QListWidget::item(b));
            ClickItem(w->toolList(a), b);
        } else if (cmd == "radio") {
            ClickButton(a == 1 ? w->RadioButton1 : w->RadioButton2);
        } else if (cmd == "down") {
            Press(w->PaintBox11, {a, b});
        } else if (cmd == "up") {
            Release(w->PaintBox11, {a, b});
        } else if (cmd == "drag") {
            Press(w->PaintBox11, {a, b});
            Move(w->PaintBox11, {c, d});
            Release(w->PaintBox11, {c, d});
        } else {
            FAIL() << "a line the test does not know: " << line;
        }
        QApplication::processEvents();
    }
    // Nothing overlaps and no limit is near: no message, no error.
    EXPECT_EQ(responder.of(DialogKind::Information).size(), 0u);
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 0u);
    ASSERT_EQ(responder.of(DialogKind::SaveFile).size(), 1u);

    Main_Form()->N7->action()->trigger();
    ASSERT_EQ(TheProject().plan(Storey1F).Columns.count, 0);
    saveAs.clear();
    Dialogs::setResponder([&](const DialogRequest& r) -> DialogReply {
        return {r.kind == DialogKind::OpenFile ? Answer::Ok : Answer::Cancel, saved};
    });
    Main_Form()->N82->action()->trigger();

    ProjectRegisters got = RegistersOf(TheProject());
    ProjectRegisters want = ReadProjectFile(test::Golden("two_storey_finished.rk5")).Registers;
    for (int s : {Storey1F, Storey2F}) {
        const RoomNameRegister& names = got.plan(s).RoomNames;
        ASSERT_EQ(names.count, 1) << s;
        EXPECT_EQ(names[1], (TRoomName{"108", "1170", s == Storey1F ? "居間" : "寝室"}));
        const auto& gables = got.plan(s).GableWalls;
        ASSERT_EQ(gables[DirX].count, 0);
        ASSERT_EQ(gables[DirY].count, 1);
        EXPECT_EQ(gables[DirY][1], s == Storey1F ? (TPlanSegment{288, 1260, 288, 1116, 1, 1, 0})
                                                 : (TPlanSegment{72, 1260, 72, 1116, 2, 2, 0}));
        want.plan(s).RoomNames = names;
        want.plan(s).GableWalls = gables;
    }
    EXPECT_TRUE(got == want);
    for (int s : {Storey1F, Storey2F}) EXPECT_TRUE(got.plan(s) == want.plan(s)) << s;
    EXPECT_TRUE(got.Foundations == want.Foundations);
    EXPECT_TRUE(got.FootingStones == want.FootingStones);
    EXPECT_EQ(ReadProjectFile(saved).GeneralItems,
              ReadProjectFile(test::Golden("two_storey_empty_plan.rk5")).GeneralItems);
}

}  // namespace
}  // namespace rk::gui
