// Show, hide and activation of the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "gui/platform/application.h"
#include "gui/platform/form.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// A frame with three children that log their handlers.
class WindowTest : public ::testing::Test {
protected:
    // The frame is shown before the three MDI children are made; each child starts hidden, so the
    // first show in a test logs its show handler. Each handler captures its name by value and
    // appends to the shared log, so a test can compare the exact order of events.
    void SetUp() override {
        frame = std::make_unique<MdiFrame>();
        frame->resize(1000, 700);
        frame->show();
        for (const char* name : {"A", "B", "C"}) {
            Form* f = CreateForm<Form>(FormKind::MdiChild, name, 300, 200);
            std::string n = name;
            f->OnShow = [this, n] { log.push_back("show " + n); };
            f->OnHide = [this, n] { log.push_back("hide " + n); };
            f->OnActivate = [this, n] { log.push_back("activate " + n); };
            f->OnDeactivate = [this, n] { log.push_back("deactivate " + n); };
            forms.push_back(f);
        }
        a = forms[0];
        b = forms[1];
        c = forms[2];
    }
    // Only the frame is released here; the fixture keeps the children as raw pointers and never
    // deletes them itself.
    void TearDown() override { frame.reset(); }

    std::unique_ptr<MdiFrame> frame;
    std::vector<Form*> forms;
    Form *a = nullptr, *b = nullptr, *c = nullptr;
    std::vector<std::string> log;
    // Installed for the whole test, so message and error boxes raised from handlers are recorded
    // rather than shown; with no scripted reply an error box gets OK.
    test::ScriptedResponder responder;
};

using Log = std::vector<std::string>;

TEST_F(WindowTest, ShowRunsOnlyFromHiddenAndHideOnEveryHideOfAShownWindow) {
    a->show();
    // A second show of a window already shown adds nothing to the log.
    a->show();
    EXPECT_EQ(log, (Log{"show A", "activate A"}));
    EXPECT_EQ(a->size(), QSize(300, 200));  // the client area keeps its size inside the sub-window
    log.clear();
    a->hide();
    // Likewise a second hide logs nothing; the next show runs the show handler again.
    a->hide();
    EXPECT_EQ(log, (Log{"hide A", "deactivate A"}));
    log.clear();
    a->show();
    EXPECT_EQ(log, (Log{"show A", "activate A"}));
}

TEST_F(WindowTest, ActivationChangesWithTheActiveChildOnly) {
    a->show();
    b->show();
    log.clear();
    a->show();  // already shown: comes to the front and becomes active
    // The old active child is always deactivated before the new one is activated.
    EXPECT_EQ(log, (Log{"deactivate B", "activate A"}));
    EXPECT_EQ(frame->activeChild(), a);
    log.clear();
    // As a click does: the handlers run when Qt has finished the activation.
    frame->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->frame()));
    QApplication::processEvents();
    EXPECT_EQ(log, (Log{"deactivate A", "activate B"}));
}

// A message box and another top-level window taking and returning the focus must leave the log
// empty and A still the active child.
TEST_F(WindowTest, MessageBoxesAndOtherWindowsDoNotDeactivate) {
    a->show();
    log.clear();
    // A's activate handler now only shows a message, so a reactivation of A would add nothing to
    // the log; an empty log means that no deactivate of A ran.
    a->OnActivate = [] { Dialogs::showMessage("注意"); };
    Dialogs::showMessage("メッセージ");
    // Another top-level window takes the focus, as a dialog does.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    QApplication::processEvents();
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(frame->activeChild(), a);
}

TEST_F(WindowTest, ActivationHandlersAreNotReentered) {
    a->show();
    log.clear();
    // B's activation shows C: C's activation waits until B's handler returned.
    b->OnActivate = [this] {
        log.push_back("activate B begin");
        c->show();
        log.push_back("activate B end");
    };
    b->show();
    // C is shown inside B's handler, but B's deactivation and C's activation are held back until
    // that handler has returned.
    EXPECT_EQ(log, (Log{"show B", "deactivate A", "activate B begin", "show C", "activate B end", "deactivate B",
                        "activate C"}));
    EXPECT_EQ(frame->activeChild(), c);
}

TEST_F(WindowTest, HidingTheActiveChildActivatesTheOneBelow) {
    a->show();
    b->show();
    c->show();
    log.clear();
    c->hide();
    // After C is hidden and deactivated, B, the child shown before it, becomes active.
    EXPECT_EQ(log, (Log{"hide C", "deactivate C", "activate B"}));
    EXPECT_EQ(frame->activeChild(), b);
}

TEST_F(WindowTest, TheCloseBoxOfAChildHidesIt) {
    a->show();
    b->show();
    log.clear();
    // The close is refused and the child is only hidden, so the same form can be shown again.
    EXPECT_FALSE(b->frame()->close());
    EXPECT_FALSE(b->visible());
    EXPECT_FALSE(b->frame()->isVisible());
    EXPECT_EQ(log, (Log{"hide B", "deactivate B", "activate A"}));
    b->show();  // still there
    EXPECT_TRUE(b->frame()->isVisible());
}

TEST_F(WindowTest, AnErrorInAShowHandlerStillShowsTheWindow) {
    a->OnShow = [] { throw std::runtime_error("表示できません"); };
    // The exception from OnShow is caught and reported as one error box with its text; the show
    // itself still completes.
    a->show();
    EXPECT_TRUE(a->visible());
    EXPECT_TRUE(a->frame()->isVisible());
    ASSERT_EQ(responder.of(DialogKind::Error).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::Error)[0].text, "表示できません");
}

TEST_F(WindowTest, ModalWindowReturnsTheResponderAnswer) {
    Form* dlg = CreateForm<Form>(FormKind::Dialog, "室名入力", 334, 212);
    log.clear();
    dlg->OnShow = [this] { log.push_back("show dlg"); };
    dlg->OnHide = [this] { log.push_back("hide dlg"); };
    responder.answer(Answer::Ok);
    // The scripted Ok answers the first modal run; each run logs one show and one hide.
    EXPECT_EQ(dlg->showModal(), mrOk);
    EXPECT_EQ(dlg->showModal(), mrCancel);  // no scripted answer: Cancel
    EXPECT_FALSE(dlg->visible());
    EXPECT_EQ(log, (Log{"show dlg", "hide dlg", "show dlg", "hide dlg"}));
}

TEST_F(WindowTest, ExceptionInANestedHandlerEndsTheOuterHandlerWithOneErrorBox) {
    Edit* edit = new Edit(a);
    edit->OnChange = [] { throw std::runtime_error("''abc'' は整数ではありません"); };
    bool after = false;
    // The exception thrown by OnChange inside setText ends this whole lambda, so the assignment
    // after it never runs, and only one error box is raised, under the program's caption.
    Guard([&] {
        edit->setText("abc");
        after = true;
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(responder.of(DialogKind::Error).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::Error)[0].caption, "ロクサム");
    EXPECT_EQ(responder.of(DialogKind::Error)[0].text, "''abc'' は整数ではありません");
    // Set from outside any handler, the change handler has its own boundary.
    edit->setText("def");
    // The second error box comes from the change handler's own boundary, and the text stays set.
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 2u);
    EXPECT_EQ(edit->text(), "def");
}

}  // namespace
}  // namespace rk::gui

namespace rk::gui {
namespace {

TEST(ModalRunTest, AButtonWithAModalResultEndsTheRun) {
    // No responder may be installed, so showModal runs a real modal loop instead of taking a
    // scripted answer.
    ASSERT_FALSE(Dialogs::hasResponder());
    Form dlg(FormKind::Dialog, "室名入力", 334, 212);
    Button* ok = new Button(&dlg, "OK");
    ok->setModalResult(mrOk);
    ok->setDefaultButton(true);
    Button* cancel = new Button(&dlg, "キャンセル");
    cancel->setModalResult(mrCancel);
    cancel->setCancelButton(true);
    int hides = 0;
    dlg.OnHide = [&] { ++hides; };

    // A zero-delay timer fires only once the modal loop runs; clicking OK then ends the run with
    // its modal result.
    QTimer::singleShot(0, ok, [ok] { ok->click(); });
    EXPECT_EQ(dlg.showModal(), mrOk);
    EXPECT_FALSE(dlg.isVisible());
    // Esc presses the cancel button; the close box gives Cancel as well.
    QTimer::singleShot(0, &dlg, [&dlg] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&dlg, &esc);
    });
    EXPECT_EQ(dlg.showModal(), mrCancel);
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.close(); });
    EXPECT_EQ(dlg.showModal(), mrCancel);
    // One hide for each of the three modal runs, whether ended by OK, Esc or the close box.
    EXPECT_EQ(hides, 3);
}

}  // namespace
}  // namespace rk::gui
