// Event behaviour of the controls: which changes run which handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>

#include "gui/platform/fonts.h"
#include "gui/platform/form.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/string_grid.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// Each test gets a fresh 600 by 400 form. Controls are created with new and the form as parent, so
// Qt deletes them with the form.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<Form>(FormKind::Normal, "test", 600, 400); }

    // A key as the user types it, sent to the widget that has it.
    static void type(QWidget* w, Qt::Key key, const QString& text = {}) {
        // Press and release go straight to the widget through sendEvent, so they are handled at
        // once with no event loop. text carries the character the key types.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }

    std::unique_ptr<Form> form;
    test::ScriptedResponder responder;
};

TEST_F(ControlsTest, EditRunsOnChangeForCodeAndTypingWhenTheTextChanges) {
    Edit* e = new Edit(form.get());
    int changes = 0;
    e->OnChange = [&] { ++changes; };
    e->setText("12.5");
    EXPECT_EQ(changes, 1);
    e->setText("12.5");  // the same text: no change
    EXPECT_EQ(changes, 1);
    // The typed key goes in at the cursor, which is at the end here, so 12.5 becomes 12.50 and
    // OnChange runs a second time.
    type(e, Qt::Key_0, "0");
    EXPECT_EQ(e->text(), "12.50");
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, KeyPressHandlerCanSwallowEnter) {
    Edit* e = new Edit(form.get());
    std::vector<int> keys;
    // The key arrives as a character code by reference, and setting it to 0 swallows it: x and
    // Enter (13) reach the handler but never the text.
    e->OnKeyPress = [&](int& key) {
        keys.push_back(key);
        if (key == 13 || key == 'x') key = 0;
    };
    type(e, Qt::Key_A, "a");
    type(e, Qt::Key_X, "x");
    type(e, Qt::Key_Return, "\r");
    EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 13}));
    EXPECT_EQ(e->text(), "a");
}

TEST_F(ControlsTest, MemoLinesAndChangeHandler) {
    Memo* m = new Memo(form.get());
    int changes = 0;
    m->OnChange = [&] { ++changes; };
    EXPECT_EQ(m->lineCount(), 0);
    m->addLine("一行目");
    m->addLine("二行目");
    // Each addLine runs OnChange once, so two lines give a count of 2.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(m->lines(), (std::vector<std::string>{"一行目", "二行目"}));
    m->setText("a\nb\n");
    EXPECT_EQ(m->lineCount(), 2);  // a final line break starts no line
    m->clear();
    m->clear();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(m->text(), "");
    // A line is added after the last one, whether the text ends in a line
    // break or not.
    m->setText("a\nb\n");
    m->addLine("c");
    m->setText(m->text() + "\nd");
    m->addLine("e");
    // A missing final break is supplied and an existing one is not doubled: a\nb\n plus c gives
    // a\nb\nc, then \nd and e follow it.
    EXPECT_EQ(m->text(), "a\nb\nc\nd\ne");
}

TEST_F(ControlsTest, ComboBoxRunsNoHandlerForCodeAndForgetsTheItemWhenTyped) {
    ComboBox* c = new ComboBox(form.get());
    // Item 0 is the empty string, so both index 0 and index -1 show empty text.
    c->setItems({"", "軽い屋根0.70", "重い屋根1.30"});
    std::vector<std::string> log;
    c->OnChange = [&] { log.push_back("change " + std::to_string(c->itemIndex()) + " " + c->text()); };
    c->OnClick = [&] { log.push_back("click " + std::to_string(c->itemIndex())); };
    EXPECT_EQ(c->itemIndex(), -1);
    EXPECT_EQ(c->text(), "");

    c->setItemIndex(1);
    EXPECT_EQ(c->text(), "軽い屋根0.70");
    c->setText("0.95");  // the item index stays
    EXPECT_EQ(c->itemIndex(), 1);
    EXPECT_EQ(c->text(), "0.95");
    c->setItemIndex(-1);
    EXPECT_EQ(c->text(), "");
    // Neither setItemIndex nor setText from code ran OnChange or OnClick.
    EXPECT_TRUE(log.empty());

    c->setItemIndex(2);
    // The key is sent to the embedded line edit, which takes typed text. The 5 is appended to the
    // item's text and OnChange sees index -1.
    type(c->lineEdit(), Qt::Key_5, "5");  // typed: no item selected any more
    EXPECT_EQ(log, (std::vector<std::string>{"change -1 重い屋根1.305"}));
    log.clear();

    c->setItemIndex(0);
    // Down goes to the combo itself, and the user's pick runs OnClick before OnChange, both seeing
    // the new index 1.
    type(c, Qt::Key_Down);  // the user picks the next item
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "change 1 軽い屋根0.70"}));
}

TEST_F(ControlsTest, CheckBoxRunsOnClickWheneverItsStateChanges) {
    CheckBox* b = new CheckBox(form.get());
    int clicks = 0;
    b->OnClick = [&] { ++clicks; };
    // Code runs OnClick only when the state actually changes: the first call counts and the repeat
    // with the same state does not.
    b->setChecked(true);
    b->setChecked(true);
    EXPECT_EQ(clicks, 1);
    // The click toggles from checked to unchecked and runs OnClick again.
    b->click();  // the user
    EXPECT_FALSE(b->checked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, RadioButtonsFormGroupsByParentAndCanAllBeUncheckedByCode) {
    GroupBox* g1 = new GroupBox(form.get());
    GroupBox* g2 = new GroupBox(form.get());
    RadioButton* r1 = new RadioButton(g1, "雪なし");
    RadioButton* r2 = new RadioButton(g1, "積雪時");
    RadioButton* r3 = new RadioButton(g2, "評点計算");
    std::vector<std::string> clicks;
    r1->OnClick = [&] { clicks.push_back("r1"); };
    r2->OnClick = [&] { clicks.push_back("r2"); };
    r3->OnClick = [&] { clicks.push_back("r3"); };

    r1->setChecked(true);  // code: no handler
    r3->setChecked(true);
    EXPECT_TRUE(clicks.empty());
    r2->click();  // the user: the other button of its group goes off
    EXPECT_EQ(clicks, (std::vector<std::string>{"r2"}));
    EXPECT_FALSE(r1->checked());
    EXPECT_TRUE(r2->checked());
    EXPECT_TRUE(r3->checked());
    r2->click();  // already checked: stays checked, nothing runs
    EXPECT_TRUE(r2->checked());
    EXPECT_EQ(clicks.size(), 1u);

    // Code can leave every button unchecked, which the user's clicks above cannot do, and it still
    // runs no handler.
    for (RadioButton* r : {r1, r2, r3}) r->setChecked(false);
    EXPECT_FALSE(r1->checked() || r2->checked() || r3->checked());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ControlsTest, ListBoxesRunHandlersForTheUserOnly) {
    ListBox* l = new ListBox(form.get());
    l->setItems({"1F 柱・壁", "1F 外周壁", "1F 間仕切壁"});
    int clicks = 0;
    l->OnClick = [&] { ++clicks; };
    l->setItemIndex(1);
    EXPECT_EQ(l->itemIndex(), 1);
    l->setItemIndex(-1);
    EXPECT_EQ(l->itemIndex(), -1);
    l->clearItems();
    l->setItems({"a", "b"});
    // setItemIndex, clearItems and setItems from code have all run OnClick zero times.
    EXPECT_EQ(clicks, 0);
    l->setItemIndex(0);
    type(l, Qt::Key_Down);  // the user moves the selection
    EXPECT_EQ(l->itemIndex(), 1);
    EXPECT_EQ(clicks, 1);

    // A ctrl-click on the selected item keeps it selected; blanks stay.
    l->setItems({" -健全(表示なし)", "1-分劣", " "});
    l->setItemIndex(0);
    form->show();
    // QListWidget::item is named to get the widget item, because the ListBox's own item() returns
    // the text.
    const QPoint at = l->visualItemRect(l->QListWidget::item(0)).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries the left button in its button state and the release carries none, both
        // with Ctrl held, as a real ctrl-click does.
        QMouseEvent e(t, QPointF(at), QPointF(l->viewport()->mapToGlobal(at)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ControlModifier);
        // Mouse events go to the viewport, the widget that receives them in a list view.
        QApplication::sendEvent(l->viewport(), &e);
    }
    EXPECT_EQ(l->itemIndex(), 0);
    EXPECT_EQ(l->selectedItems().size(), 1);
    EXPECT_EQ(l->item(0), " -健全(表示なし)");
    // Leading blanks and an item of one blank are kept as set, with no trimming.
    EXPECT_EQ(l->item(2), " ");

    CheckListBox* cl = new CheckListBox(form.get());
    // The second argument true adds the item already checked.
    cl->addItem("一般事項", true);
    cl->addItem("1階平面図");
    int checks = 0;
    cl->OnClickCheck = [&] { ++checks; };
    // setChecked from code does not run OnClickCheck.
    cl->setChecked(1, true);
    EXPECT_TRUE(cl->checked(0));
    EXPECT_TRUE(cl->checked(1));
    EXPECT_EQ(checks, 0);
    cl->QListWidget::item(1)->setCheckState(Qt::Unchecked);  // as the view does for the user
    EXPECT_FALSE(cl->checked(1));
    EXPECT_EQ(checks, 1);
}

TEST_F(ControlsTest, PageControlRunsOnChangeForTheUserAndSheetHandlersAlways) {
    PageControl* pc = new PageControl(form.get());
    TabSheet* t1 = new TabSheet(pc, "一般事項(1)");
    TabSheet* t2 = new TabSheet(pc, "一般事項(2)");
    TabSheet* t3 = new TabSheet(pc, "一般事項(3)");
    std::vector<std::string> log;
    pc->OnChange = [&] { log.push_back("change"); };
    // Each handler captures the log by reference and the name by value, because the loop's pair is
    // gone after each pass.
    for (auto [t, n] : {std::pair{t1, "1"}, {t2, "2"}, {t3, "3"}}) {
        std::string name = n;
        t->OnShow = [&log, name] { log.push_back("show " + name); };
        t->OnHide = [&log, name] { log.push_back("hide " + name); };
    }
    EXPECT_EQ(pc->activePage(), t1);
    // setActivePage from code runs the old sheet's OnHide, then the new sheet's OnShow, but not
    // OnChange.
    pc->setActivePage(t2);
    EXPECT_EQ(log, (std::vector<std::string>{"hide 1", "show 2"}));
    log.clear();
    pc->setCurrentIndex(2);  // as a click on the tab does
    EXPECT_EQ(log, (std::vector<std::string>{"hide 2", "show 3", "change"}));
    log.clear();
    t2->setTabVisible(false);
    EXPECT_FALSE(t2->tabVisible());
    EXPECT_TRUE(t1->tabVisible());
    EXPECT_EQ(t3->caption(), "一般事項(3)");
    t3->setCaption("一般事項(三)");
    EXPECT_EQ(pc->tabText(2).toStdString(), "一般事項(三)");
    // Hiding a tab and changing a caption ran no handler.
    EXPECT_TRUE(log.empty());
}

TEST_F(ControlsTest, DisablingAGroupKeepsEachChildsOwnEnabledFlag) {
    GroupBox* g = new GroupBox(form.get());
    RadioButton* on = new RadioButton(g);
    RadioButton* off = new RadioButton(g);
    off->setEnabled(false);
    g->setEnabled(false);
    // isEnabled is Qt's effective state, which follows the disabled group, while enabled is the
    // control's own flag, which the group leaves alone.
    EXPECT_FALSE(on->isEnabled());
    EXPECT_TRUE(on->enabled());
    EXPECT_FALSE(off->enabled());
    g->setEnabled(true);
    EXPECT_TRUE(on->isEnabled());
    // Re-enabling the group restores each child's own flag, so off stays disabled.
    EXPECT_FALSE(off->isEnabled());
}

TEST_F(ControlsTest, SpeedButtonsOfAGroupStayDownOneAtATime) {
    SpeedButton* a = new SpeedButton(form.get(), "柱");
    SpeedButton* b = new SpeedButton(form.get(), "壁");
    SpeedButton* other = new SpeedButton(form.get(), "拡大");
    for (SpeedButton* s : {a, b}) {
        // A shared group index makes a and b exclusive, and AllowAllUp lets a second click raise
        // the pressed one.
        s->setGroupIndex(1);
        s->setAllowAllUp(true);
    }
    other->setGroupIndex(2);
    other->setDown(true);
    int clicks = 0;
    a->OnClick = [&] { ++clicks; };
    b->setDown(true);  // code: no handler
    EXPECT_TRUE(b->down());
    a->click();
    EXPECT_TRUE(a->down());
    EXPECT_FALSE(b->down());
    // other is in group 2, so pressing a in group 1 leaves it down.
    EXPECT_TRUE(other->down());
    EXPECT_EQ(clicks, 1);
    a->click();  // all may be up
    EXPECT_FALSE(a->down());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, EnterAndExitRunWhenTheFocusMovesWithinTheWindow) {
    Edit* e1 = new Edit(form.get());
    Edit* e2 = new Edit(form.get());
    std::vector<std::string> log;
    e1->OnEnter = [&] { log.push_back("enter 1"); };
    e1->OnExit = [&] { log.push_back("exit 1"); };
    e2->OnEnter = [&] { log.push_back("enter 2"); };
    e2->OnExit = [&] { log.push_back("exit 2"); };
    form->show();
    // The form is made the active window, so the focus changes below happen inside it.
    QApplication::setActiveWindow(form.get());
    e1->setFocus();
    e2->setFocus();
    // processEvents delivers the queued focus events before the log is read.
    QApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
    // Another window takes the focus and gives it back: no handler runs.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    // Losing and regaining focus through the window switch runs neither OnExit nor OnEnter, so the
    // log keeps its three entries.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ControlsTest, ScrollBoxMovesItsChildrenWithinItsRange) {
    form->show();
    ScrollBox* box = new ScrollBox(form.get());
    box->setBounds(0, 0, 300, 200);
    // The plan goes into the box's client, the area the box scrolls.
    PaintBox* plan = new PaintBox(box->client());
    plan->setBounds(0, 0, 800, 1440);
    box->setHorzRange(800);
    box->setVertRange(1440);
    // The visible height is the client's height, and the highest position is the range less this
    // height.
    int visibleH = box->client()->height();
    box->setVertPosition(780);
    EXPECT_EQ(box->vertPosition(), 780);
    EXPECT_EQ(plan->top(), -780);  // a child's top is its place in the visible area
    box->setVertPosition(5000);    // limited to the range less the visible height
    EXPECT_EQ(box->vertPosition(), 1440 - visibleH);
    EXPECT_EQ(plan->top(), -(1440 - visibleH));
    // Shrinking the range to 100 brings the position back to 0.
    box->setVertRange(100);
    EXPECT_EQ(box->vertPosition(), 0);
}

TEST_F(ControlsTest, StringGridShowsItsTextGrid) {
    StringGrid* g = new StringGrid(form.get());
    g->setBounds(0, 0, 300, 200);
    TextGrid result(3, 4);
    result.setFixed(1, 1);
    result.setCell(1, 1, "1.25");
    // The widget shows the TextGrid through a pointer, so setCell writes into that object.
    g->setGrid(&result);
    EXPECT_EQ(g->cell(1, 1), "1.25");
    g->setCell(2, 3, "0.70");  // writes into the grid shown
    EXPECT_EQ(result.cell(2, 3), "0.70");
    g->setCell(9, 9, "x");  // outside: ignored
    g->setColWidth(1, 100);
    g->setRowHeight(2, 20);
    // Column 0 keeps the default width of 64. Column 1, at 100 wide, starts after one pixel of
    // grid line: 65 to 65 + 100 - 1 = 164.
    EXPECT_EQ(g->colWidth(0), 64);
    EXPECT_EQ(g->colWidth(1), 100);
    EXPECT_EQ(g->rowHeight(2), 20);

    // Cell (1, 1) lies at x 65..164, y 25..48; its text is drawn there.
    form->show();
    QImage shot = g->viewport()->grab().toImage();
    // darkIn reports whether any pixel in the rectangle has a grey level below 100.
    auto darkIn = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 100) return true;
        return false;
    };
    // The rectangle starts two pixels inside the cell, away from its border lines.
    EXPECT_TRUE(darkIn(QRect(67, 27, 60, 18)));
    result.setCell(1, 1, "");
    // After the model's cell is emptied, refresh makes the widget draw from the grid again.
    g->refresh();
    shot = g->viewport()->grab().toImage();
    EXPECT_FALSE(darkIn(QRect(67, 27, 60, 18)));
}

TEST_F(ControlsTest, StringGridMarksItsCurrentCellWithoutFocusAndFollowsItsGridsEnabledFlag) {
    StringGrid* g = new StringGrid(form.get());
    g->setBounds(0, 0, 300, 200);
    TextGrid result(3, 4);
    result.setFixed(0, 1);
    result.setCell(1, 2, "0.29");
    result.setCurrent(1, 2);
    g->setGrid(&result);
    form->show();
    ASSERT_FALSE(g->hasFocus());
    // Cell (1, 2) lies at x 65..128, y 50..73.
    auto fillOf = [&] {
        // processEvents lets pending repaints finish before the viewport is grabbed.
        QApplication::processEvents();
        // The point (125, 70) lies inside cell (1, 2), whose column spans 65 to 128 and whose row
        // spans 50 to 73.
        return FromQColor(g->viewport()->grab().toImage().pixelColor(125, 70));
    };
    EXPECT_EQ(fillOf(), clWindow);  // off by default
    g->setDrawCurrentCell(true);
    const Color highlight = FromQColor(g->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(fillOf(), highlight);
    // With the current cell moved to (2, 2), cell (1, 2) goes back to the window colour.
    result.setCurrent(2, 2);
    g->refresh();
    EXPECT_EQ(fillOf(), clWindow);

    // The run switches a grid off in the model; the widget follows on refresh.
    result.setEnabled(false);
    g->refresh();
    EXPECT_FALSE(g->isEnabled());
    // The control's own flag follows the grid too, not only Qt's effective state.
    EXPECT_FALSE(g->enabled());
    result.setEnabled(true);
    g->refresh();
    EXPECT_TRUE(g->isEnabled());
}

}  // namespace
}  // namespace rk::gui
