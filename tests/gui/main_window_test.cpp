// Start-up, the menu and the commands of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <stdexcept>

#include "gui/calc/form_nyuu_che.h"
#include "gui/plan/form_fusezu.h"
#include "gui/print/form_prn.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/plan/form_shitsu.h"
#include "gui/app/form_sousa.h"
#include "gui/app/form_ver.h"
#include "gui/app/main_form.h"
#include "gui/app/project_commands.h"
#include "gui/project/the_project.h"
#include "golden_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// Each test gets a freshly started program and ends it again, so no window state or project data
// carries over between tests. The responder answers every dialog the program asks for. As the
// tests use it, answer() queues one reply per dialog in the order the dialogs come, and requests,
// of() and messages() read back what was asked. The responder is a member, so it is in place
// before SetUp starts the program; the start-up test relies on this when it checks that nothing
// was asked.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override { EndProgram(); }

    // The plan-name field of the general-items window, made here while the
    // window has no controls of its own.
    void setPlanName(const std::string& name) {
        // The field is made only once, so a second call reuses it instead of stacking another Edit
        // on the window. The save and close tests use this name: without it a save stops with an
        // information message.
        if (!Form_Ippan()->Edit2) Form_Ippan()->Edit2 = new Edit(Form_Ippan());
        Form_Ippan()->Edit2->setText(name);
    }
    // A path in the test's own folder: the file commands' targets, whether
    // a test's fake writes them or not.
    static std::string at(const std::string& name) { return test::TestFolder().toStdString() + "/" + name; }

    // Records every dialog request and hands out the queued answers; a test with nothing queued
    // gets the responder's default reply.
    test::ScriptedResponder responder;
};

// Separators come out as "-", so a whole menu compares with one vector. For example, the File menu
// gives ten entries, three of them "-".
std::vector<std::string> Captions(const QList<QAction*>& actions) {
    std::vector<std::string> out;
    for (QAction* a : actions) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

TEST_F(MainWindowTest, StartUpCreatesTheWindowsWithTheirCaptionsAndKinds) {
    TMain_Form* main = Main_Form();
    ASSERT_NE(main, nullptr);
    // With no file name yet, the caption ends in "  .rk5". Later tests compare against this exact
    // string to tell an untouched project from a named one.
    EXPECT_EQ(main->caption(), " ロクサムv5 -  .rk5");
    EXPECT_EQ(main->windowTitle().toStdString(), " ロクサムv5 -  .rk5");
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized());

    struct Expect {
        Form* form;
        const char* caption;
        FormKind kind;
        bool visible;
    };
    // Six windows start hidden and the four MDI children start shown. Each row also pins the
    // window's kind, which decides its frame and flags.
    const Expect windows[] = {
        {Form_Prn(), "   印  刷", FormKind::Dialog, false},
        {Form_Ver(), "バージョン情報", FormKind::StayOnTop, false},
        {Form_Shitsu(), "室名入力", FormKind::Dialog, false},
        {Form_Sousa(), "操作の概要", FormKind::Normal, false},
        {Form_nyuu_che(), "入力チェック", FormKind::StayOnTop, false},
        {Form_Hyouji(), "詳細表示", FormKind::ToolWindow, false},
        {Form_Fes(), "評点算定", FormKind::MdiChild, true},
        {Form_Fusezu(), "プラン入力", FormKind::MdiChild, true},
        {Form_Nchi(), "診断用N値", FormKind::MdiChild, true},
        {Form_Ippan(), "一般事項", FormKind::MdiChild, true},
    };
    // Both the form's own visible flag and its frame's visibility are checked, so a child hidden
    // behind a shown frame (or the reverse) fails.
    for (const Expect& w : windows) {
        ASSERT_NE(w.form, nullptr) << w.caption;
        EXPECT_EQ(w.form->caption(), w.caption);
        EXPECT_EQ(w.form->kind(), w.kind) << w.caption;
        EXPECT_EQ(w.form->visible(), w.visible) << w.caption;
        EXPECT_EQ(w.form->frame()->isVisible(), w.visible) << w.caption;
    }
    EXPECT_TRUE(Form_Ver()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Form_nyuu_che()->windowFlags() & Qt::WindowStaysOnTopHint);
    // Only the window-type bits are compared, so extra hint flags on the tool window do not
    // matter.
    EXPECT_EQ(Form_Hyouji()->windowFlags() & Qt::WindowType_Mask, Qt::Tool);

    // The children in the order of creation, the general-items window last and in front.
    QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    // Exactly four sub-windows are expected: any other window wrongly created as an MDI child
    // makes this count fail before the index checks.
    ASSERT_EQ(subs.size(), 4);
    EXPECT_EQ(subs[0]->widget(), Form_Fes());
    EXPECT_EQ(subs[1]->widget(), Form_Fusezu());
    EXPECT_EQ(subs[2]->widget(), Form_Nchi());
    EXPECT_EQ(subs[3]->widget(), Form_Ippan());
    EXPECT_EQ(main->activeChild(), Form_Ippan());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), subs[3]);
    // The last entry in stacking order is the one in front.
    EXPECT_EQ(main->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), subs[3]);
    // Created after the maximised N-value window, it comes up maximised too.
    EXPECT_TRUE(Form_Ippan()->maximized());

    // The model is reset.
    EXPECT_EQ(TheProject().StoreyCount, 2);
    EXPECT_EQ(TheProject().ProjectFileName, "");
    EXPECT_EQ(TheProject().CalcOpenFlag, 0);
    EXPECT_TRUE(responder.requests.empty());
}

// The project-file hooks are attached at start-up; without one the program
// does not start, and says which is missing.
TEST(StartUp, AMissingHookStopsTheStartUpAndNamesIt) {
    // All three hooks are attached each round, then one is removed, so each run isolates a single
    // missing hook.
    for (const char* hook : {"OpenProjectFile", "SaveProjectToImages", "WriteProjectFile"}) {
        const auto leaveOut = [hook](TMain_Form& main) {
            AttachProjectCommands(main);
            if (std::string(hook) == "OpenProjectFile") main.OpenProjectFile = nullptr;
            if (std::string(hook) == "SaveProjectToImages") main.SaveProjectToImages = nullptr;
            if (std::string(hook) == "WriteProjectFile") main.WriteProjectFile = nullptr;
        };
        // Start-up must throw std::logic_error. If it returns instead, the test records a failure
        // and still goes on to check the main window.
        try {
            StartProgram(leaveOut);
            ADD_FAILURE() << hook << ": the program started";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("start-up: the main window's ") + hook + " is not attached");
        }
        // A failed start leaves no main window behind, so the next round starts from nothing.
        EXPECT_EQ(Main_Form(), nullptr) << hook;
    }
}

// The captions, including their full-width or ASCII leading spaces and their &-access keys, must
// match exactly.
TEST_F(MainWindowTest, MenuHasEveryCaptionAndAccessKey) {
    QMenuBar* bar = Main_Form()->menuBar();
    QList<QAction*> top = bar->actions();
    EXPECT_EQ(Captions(top), (std::vector<std::string>{"ファイル(&F)", "　一般事項(&G)", "　プラン入力(&P)",
                                                      " 入力チェック(&I)", " ヘルプ(&H)"}));
    ASSERT_EQ(top.size(), 5);
    ASSERT_NE(top[0]->menu(), nullptr);
    // The three middle top-level entries are direct commands, so they have no submenu.
    EXPECT_EQ(top[1]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu(), nullptr);
    EXPECT_EQ(top[3]->menu(), nullptr);
    ASSERT_NE(top[4]->menu(), nullptr);

    QList<QAction*> file = top[0]->menu()->actions();
    EXPECT_EQ(Captions(file),
              (std::vector<std::string>{"新 規(&N)", "既存ファイル(&O)", "-", "上書保存(&S)", "名前を付けて保存(&A)",
                                        "-", "印 刷(&P)", "プリンタの設定(&U)", "-", "終 了(&X)"}));
    ASSERT_GT(file.size(), 1);
    // The second File entry opens a submenu with one command per project format; the open test
    // below shows N82 filters .rk5 and N81 filters .rk4.
    ASSERT_NE(file[1]->menu(), nullptr);
    EXPECT_EQ(Captions(file[1]->menu()->actions()), (std::vector<std::string>{"ロクサムv4(&L)", "ロクサムv5(&V)"}));
    EXPECT_EQ(Captions(top[4]->menu()->actions()), (std::vector<std::string>{"操作の概要", "バージョン情報"}));
}

// Every field set here differs from the start-up values, so New must see a changed project and
// ask.
TEST_F(MainWindowTest, NewResetsTheProjectAndHidesTheTransientWindows) {
    Project& p = TheProject();
    p.StoreyCount = 1;
    p.ProjectFileName = at("a.rk5");
    p.CalcOpenFlag = 1;
    // A register outside the plans is filled too, to show that the reset reaches it: it must come
    // back as 0.
    p.ReservedStoreySlot.Columns.count = 3;
    Main_Form()->setCaption(" ロクサム -" + p.ProjectFileName);
    std::vector<std::string> hidden;
    // The OnHide callbacks record the order of hiding, expected as nyuu_che, Ver, Sousa.
    Form_nyuu_che()->OnHide = [&] { hidden.push_back("nyuu_che"); };
    Form_Ver()->OnHide = [&] { hidden.push_back("Ver"); };
    Form_Sousa()->OnHide = [&] { hidden.push_back("Sousa"); };
    Form_nyuu_che()->show();
    Form_Ver()->show();
    Form_Sousa()->show();
    // Fes is made the active child so the later check proves that New brings the general-items
    // window back to the front.
    Form_Fes()->show();
    ASSERT_EQ(Main_Form()->activeChild(), Form_Fes());

    // The project differs from the start-up one: New asks first; No goes on without saving.
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) { ++writes; };
    // A single No is queued: the question takes it, and a second dialog would get the responder's
    // default instead.
    responder.answer(Answer::No);
    Main_Form()->N7->action()->trigger();

    auto questions = responder.of(DialogKind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, " 現在の計画を保存しますか？ ");
    EXPECT_EQ(questions[0].caption, "　 ロクサムv5");
    // One request in all: answering No opens no save dialog and shows no message.
    EXPECT_EQ(responder.requests.size(), 1u);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -  .rk5");
    EXPECT_EQ(p.StoreyCount, 2);
    EXPECT_EQ(p.ProjectFileName, "");
    EXPECT_EQ(p.CalcOpenFlag, 0);
    EXPECT_EQ(p.ReservedStoreySlot.Columns.count, 0);
    EXPECT_EQ(hidden, (std::vector<std::string>{"nyuu_che", "Ver", "Sousa"}));
    EXPECT_FALSE(Form_nyuu_che()->visible());
    EXPECT_FALSE(Form_Ver()->isVisible());
    EXPECT_FALSE(Form_Sousa()->isVisible());
    EXPECT_EQ(Main_Form()->activeChild(), Form_Ippan());
    EXPECT_TRUE(Form_Ippan()->maximized());

    // The new project is the unchanged one: New again asks nothing.
    Main_Form()->N7->action()->trigger();
    EXPECT_EQ(responder.requests.size(), 1u);
}

// The plan name, a column and the file name are all set, so the test can show that Cancel leaves
// each of them and the caption untouched.
TEST_F(MainWindowTest, NewOnAChangedProjectAnsweredCancelKeepsIt) {
    Project& p = TheProject();
    setPlanName("山田邸");
    p.Plans[Storey1F].Columns.count = 1;
    // The column goes into slot 1 with count 1; in this test registers are filled from index 1 up.
    p.Plans[Storey1F].Columns[1] = {910, 910, 1, 0, 0, 0};
    const std::string file = at("a.rk5");
    p.ProjectFileName = file;
    Main_Form()->setCaption(" ロクサム -" + file);
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) { ++writes; };
    responder.answer(Answer::Cancel);
    Main_Form()->N7->action()->trigger();

    EXPECT_EQ(responder.of(DialogKind::Question).size(), 1u);
    EXPECT_EQ(responder.requests.size(), 1u);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(p.Plans[Storey1F].Columns.count, 1);
    EXPECT_EQ(p.Plans[Storey1F].Columns[1], (TPlanColumn{910, 910, 1, 0, 0, 0}));
    EXPECT_EQ(Form_Ippan()->PlanName(), "山田邸");
    EXPECT_EQ(p.ProjectFileName, file);
    EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + file);
}

// The input check sorts the wall registers of the opened file in place: no
// edit, New asks nothing. A wall moved after the check is one.
TEST_F(MainWindowTest, ACheckAfterOpenIsNoEditAnEditAfterItIs) {
    // The file lives in its own temporary folder, away from the test's working folder.
    QTemporaryDir dir;
    const std::string file = dir.filePath("unsorted.rk5").toStdString();
    rk::test::WriteUnsortedCopy("two_storey_finished", file);
    // The Ok answer carries the path, which the open dialog hands back as the chosen file.
    responder.answer(Answer::Ok, file);
    Main_Form()->N82->action()->trigger();
    const auto opened = TheProject().Plans[Storey1F].Walls;
    Main_Form()->N5->action()->trigger();
    ASSERT_TRUE(Form_nyuu_che()->visible());
    // The walls must differ after the check, otherwise the following "no edit" assertion would
    // prove nothing.
    ASSERT_NE(TheProject().Plans[Storey1F].Walls, opened);  // the check did sort them
    // The sorted walls count as the opened state, so projectChanged stays false even though the
    // data moved.
    EXPECT_FALSE(Main_Form()->projectChanged());

    // Moving one end of the first X-direction wall by 18 is enough for the project to count as
    // changed again.
    TheProject().Plans[Storey1F].Walls[DirX][1].X2 += 18;
    EXPECT_TRUE(Main_Form()->projectChanged());
    responder.requests.clear();
    Main_Form()->N7->action()->trigger();
    // Only the question is counted, because New may open further dialogs depending on the default
    // answer.
    EXPECT_EQ(responder.of(DialogKind::Question).size(), 1u);
}

TEST_F(MainWindowTest, OpeningTheFileMenuOrItsSubmenuHidesTheTransientWindows) {
    // aboutToShow is emitted directly, which runs the same handler as opening the menu without a
    // real popup. Both the File menu and its submenu are checked.
    for (MenuItem* menu : {Main_Form()->File1, Main_Form()->N8}) {
        Form_nyuu_che()->show();
        Form_Ver()->show();
        Form_Sousa()->show();
        emit menu->menu()->aboutToShow();
        EXPECT_FALSE(Form_nyuu_che()->visible()) << menu->caption();
        EXPECT_FALSE(Form_Ver()->visible()) << menu->caption();
        EXPECT_FALSE(Form_Sousa()->visible()) << menu->caption();
    }
}

TEST_F(MainWindowTest, HelpCommandsShowOneHelpWindowAndHideTheOther) {
    Main_Form()->N1->action()->trigger();
    EXPECT_TRUE(Form_Sousa()->visible());
    EXPECT_FALSE(Form_Ver()->visible());
    Main_Form()->About2->action()->trigger();
    EXPECT_TRUE(Form_Ver()->visible());
    EXPECT_FALSE(Form_Sousa()->visible());
}

// The version window is shown and the general-items window hidden first, so the test proves that
// the plan command hides the transient window and that the general-items command brings a closed
// child back.
TEST_F(MainWindowTest, GeneralItemsAndPlanInputBringTheirWindowUpMaximised) {
    Form_Ver()->show();
    Form_Ippan()->hide();  // closed by the user
    Main_Form()->N3->action()->trigger();
    EXPECT_EQ(Main_Form()->activeChild(), Form_Fusezu());
    EXPECT_TRUE(Form_Fusezu()->maximized());
    EXPECT_FALSE(Form_Ver()->visible());
    Main_Form()->N2->action()->trigger();
    EXPECT_TRUE(Form_Ippan()->visible());
    EXPECT_TRUE(Form_Ippan()->maximized());
    EXPECT_EQ(Main_Form()->activeChild(), Form_Ippan());
}

// The first wall goes into the next free slot (count is raised, then used as the index). A second
// wall is added between the two commands.
TEST_F(MainWindowTest, InputCheckBuildsTheTablesOncePerOpening) {
    auto& walls = TheProject().plan(Storey1F).Walls[DirX];
    walls[++walls.count] = {72, 540, 144, 540, 1, 1, 0};
    Form_Sousa()->show();
    Main_Form()->N5->action()->trigger();
    walls[++walls.count] = {144, 540, 216, 540, 1, 1, 0};
    Main_Form()->N5->action()->trigger();
    // A table count of 1 shows the second command did not rebuild: the wall added after the first
    // build is missing from the table.
    EXPECT_EQ(TheProject().wallTable(Storey1F, DirX).count, 1);  // built by the first command only
    EXPECT_EQ(TheProject().CalcOpenFlag, 1);
    EXPECT_TRUE(Form_nyuu_che()->visible());
    // Running the input check hides the overview window shown just before.
    EXPECT_FALSE(Form_Sousa()->visible());
}

// The command applies the general items before it builds the tables, and
// the input-check window applies them as it opens: a ticked height that is no
// number is reported once, and again at the next opening or when the build
// fails.
TEST_F(MainWindowTest, InputCheckReportsAnUnreadableGeneralItemOnce) {
    // Index 38 is the field the message names; "abc" cannot be read as a number.
    Form_Ippan()->ComboBoxes[38]->setText("abc");  // 最高の高さ
    // One of the two boxes must be ticked for the height to be read. Box 73 is ticked only when
    // neither is, so a default that already ticks one is kept.
    if (!Form_Ippan()->CheckBoxes[73]->checked() && !Form_Ippan()->CheckBoxes[74]->checked())
        Form_Ippan()->CheckBoxes[73]->setChecked(true);
    responder.requests.clear();
    Main_Form()->N5->action()->trigger();
    ASSERT_TRUE(Form_nyuu_che()->visible());
    EXPECT_EQ(responder.messages(), std::vector<std::string>{"最高の高さの数値が正しくありません！"});

    Form_nyuu_che()->hide();
    responder.requests.clear();
    Main_Form()->N5->action()->trigger();
    EXPECT_EQ(responder.messages(), std::vector<std::string>{"最高の高さの数値が正しくありません！"});

    // A build that fails opens no window: the command shows the message itself.
    Form_nyuu_che()->hide();
    // One entry more than the register's capacity makes the table build fail.
    TheProject().plan(Storey1F).Walls[DirX].count = LineRegister100::capacity + 1;
    responder.requests.clear();
    Main_Form()->N5->action()->trigger();
    EXPECT_FALSE(Form_nyuu_che()->visible());
    const auto shown = responder.messages();
    // Two messages come: the height message from applying the general items, then the build
    // failure shown as an error.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "最高の高さの数値が正しくありません！");
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 1u);
}

TEST_F(MainWindowTest, ErrorInAHandlerIsShownAndTheProgramGoesOn) {
    setPlanName("山田邸");
    // With a file name already set, Save goes straight to the write hook without a save dialog, so
    // the throwing hook is reached.
    TheProject().ProjectFileName = at("a.rk5");
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) {
        ++writes;
        throw std::runtime_error("書き込めません");
    };
    Main_Form()->N10->action()->trigger();

    auto errors = responder.of(DialogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "ロクサム");
    EXPECT_EQ(errors[0].text, "書き込めません");
    // The command ended at the failing step; the next command runs.
    Main_Form()->N5->action()->trigger();
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(Form_nyuu_che()->visible());
    EXPECT_EQ(responder.of(DialogKind::Error).size(), 1u);
}

TEST_F(MainWindowTest, OpenWithYesAndASaveThatWritesNothingDoesNotOpen) {
    // Changing a column marks the project as changed; with no plan name set, the save started by
    // Yes has to stop.
    TheProject().Plans[Storey1F].Columns.count = 1;  // changed, and no plan name to save under
    int opens = 0;
    Main_Form()->OpenProjectFile = [&](ProjectFormat, const std::string&) { ++opens; };
    responder.answer(Answer::Yes);
    Main_Form()->N81->action()->trigger();
    EXPECT_EQ(responder.of(DialogKind::Question).size(), 1u);
    // The save stops with its message, and the open dialog never appears, so the open hook is not
    // called and the change stays in place.
    EXPECT_EQ(responder.messages(), std::vector<std::string>{"依頼人名が未入力です！（保存をキャンセルします）"});
    EXPECT_TRUE(responder.of(DialogKind::OpenFile).empty());
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(TheProject().Plans[Storey1F].Columns.count, 1);
}

TEST_F(MainWindowTest, CloseQuestionCancelKeepsTheProgramOpen) {
    setPlanName("山田邸");
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) { ++writes; };
    bool loopEnds = false;
    // OnClosed stands in for the end of the event loop: it must fire only when the window really
    // closes.
    Main_Form()->OnClosed = [&] { loopEnds = true; };
    responder.answer(Answer::Cancel);
    // close() returns false when the question is cancelled, and the window stays shown.
    EXPECT_FALSE(Main_Form()->close());
    EXPECT_FALSE(loopEnds);

    auto questions = responder.of(DialogKind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].caption, "　 ロクサムv5  の終了");
    EXPECT_EQ(questions[0].text, " 終了の前に保存しますか？ ");
    EXPECT_TRUE(Main_Form()->isVisible());
    EXPECT_FALSE(Main_Form()->closed());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(TheProject().ProjectFileName, "");
}

TEST_F(MainWindowTest, CloseQuestionNoClosesWithoutSaving) {
    setPlanName("山田邸");
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) { ++writes; };
    bool loopEnds = false;
    Main_Form()->OnClosed = [&] { loopEnds = true; };
    responder.answer(Answer::No);
    // Exit goes through the same close question, so the single No closes without a write.
    Main_Form()->N22->action()->trigger();  // Exit closes the window, which asks
    EXPECT_EQ(responder.of(DialogKind::Question).size(), 1u);
    EXPECT_TRUE(Main_Form()->closed());
    EXPECT_TRUE(loopEnds);
    EXPECT_EQ(writes, 0);
}

TEST_F(MainWindowTest, CloseQuestionYesSavesToTheProjectFile) {
    setPlanName("山田邸");
    const std::string file = at("else.rk5");
    // A set file name means Yes saves without a save dialog. The images hook runs once and the
    // file is written exactly once to that path.
    TheProject().ProjectFileName = file;
    std::vector<std::string> written;
    int images = 0;
    Main_Form()->SaveProjectToImages = [&] { ++images; };
    Main_Form()->WriteProjectFile = [&](const std::string& path) { written.push_back(path); };
    responder.answer(Answer::Yes);
    EXPECT_TRUE(Main_Form()->close());
    EXPECT_TRUE(Main_Form()->closed());
    EXPECT_EQ(images, 1);
    EXPECT_EQ(written, (std::vector<std::string>{file}));
    EXPECT_EQ(TheProject().ProjectFileName, file);
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    EXPECT_TRUE(responder.of(DialogKind::Information).empty());
}

TEST_F(MainWindowTest, CloseQuestionYesOnANeverSavedProjectRunsTheSaveDialog) {
    setPlanName("山田邸");
    std::vector<std::string> written;
    Main_Form()->WriteProjectFile = [&](const std::string& path) { written.push_back(path); };
    // The dialog cancelled: nothing is written and the program stays open.
    responder.answer(Answer::Yes);
    responder.answer(Answer::Cancel);
    EXPECT_FALSE(Main_Form()->close());
    auto saves = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].fileName, "山田邸.rk5");
    EXPECT_EQ(saves[0].filter, "ロクサム(*.rk5)|*.rk5");
    EXPECT_TRUE(written.empty());
    EXPECT_FALSE(Main_Form()->closed());
    EXPECT_TRUE(Main_Form()->isVisible());
    EXPECT_EQ(TheProject().ProjectFileName, "");

    // On the second close, Yes is followed by Ok with a path. The project is written there and the
    // program closes.
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok, at("山田邸.rk5"));
    EXPECT_TRUE(Main_Form()->close());
    EXPECT_EQ(written, (std::vector<std::string>{at("山田邸.rk5")}));
    EXPECT_TRUE(Main_Form()->closed());
}

TEST_F(MainWindowTest, CloseQuestionYesWithoutPlanNameKeepsTheProgramOpen) {
    int writes = 0;
    Main_Form()->WriteProjectFile = [&](const std::string&) { ++writes; };
    // With no plan name, Yes ends in the information message and the program stays open.
    responder.answer(Answer::Yes);
    EXPECT_FALSE(Main_Form()->close());
    auto messages = responder.of(DialogKind::Information);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "計画名が未入力です！（保存をキャンセルします）");
    EXPECT_FALSE(Main_Form()->closed());
    EXPECT_TRUE(Main_Form()->isVisible());
    EXPECT_EQ(writes, 0);
}

TEST_F(MainWindowTest, CloseQuestionYesWithAFailedWriteKeepsTheProgramOpen) {
    setPlanName("山田邸");
    // The hook throws on every write. The error is shown, the close is refused, and
    // ProjectFileName stays empty.
    Main_Form()->WriteProjectFile = [&](const std::string&) { throw std::runtime_error("書き込めません"); };
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok, at("山田邸.rk5"));
    EXPECT_FALSE(Main_Form()->close());
    auto errors = responder.of(DialogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "書き込めません");
    EXPECT_FALSE(Main_Form()->closed());
    EXPECT_EQ(TheProject().ProjectFileName, "");  // named only once written
}

TEST_F(MainWindowTest, PrintShowsThePrintWindowModallyAndPrinterSetUpItsDialog) {
    int shown = 0;
    Form_Prn()->OnShow = [&] { ++shown; };
    // The print window is shown through a modal request. OnShow fires once, and the window is
    // hidden again once the request returns.
    Main_Form()->N12->action()->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form_Prn()->visible());
    auto modal = responder.of(DialogKind::ModalWindow);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0].caption, "   印  刷");
    // The printer set-up runs as its own request kind and is not shown as a window of the program.
    Main_Form()->N13->action()->trigger();
    auto setUp = responder.of(DialogKind::PrinterSetup);
    ASSERT_EQ(setUp.size(), 1u);
    EXPECT_EQ(setUp[0].caption, "プリンタの設定");
}

TEST_F(MainWindowTest, OpenShowsItsDialogAndPassesTheChosenFileOn) {
    std::vector<std::pair<ProjectFormat, std::string>> opened;
    Main_Form()->OpenProjectFile = [&](ProjectFormat f, const std::string& path) { opened.push_back({f, path}); };
    // The first answer, Cancel, goes to the .rk5 dialog and nothing is opened. The second, Ok with
    // x.rk4, goes to the .rk4 dialog, whose file reaches the hook tagged V4.
    responder.answer(Answer::Cancel);
    Main_Form()->N82->action()->trigger();
    responder.answer(Answer::Ok, at("x.rk4"));
    Main_Form()->N81->action()->trigger();
    auto dialogs = responder.of(DialogKind::OpenFile);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].filter, "ロクサム(*.rk5)|*.rk5");
    EXPECT_EQ(dialogs[1].filter, "ロクサム(*.rk4)|*.rk4");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, ProjectFormat::V4);
    EXPECT_EQ(opened[0].second, at("x.rk4"));
}

TEST_F(MainWindowTest, SaveAsksForAFileUntilOneIsWrittenAndThenOverwritesIt) {
    // The working folder is saved here and restored at the end, because saving to a chosen file
    // can change it, as the Save As test shows.
    QString before = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> written;
    Main_Form()->WriteProjectFile = [&](const std::string& path) { written.push_back(path); };

    // With no plan name, Save stops at its message before any dialog opens.
    Main_Form()->N10->action()->trigger();  // no plan name
    ASSERT_EQ(responder.of(DialogKind::Information).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::Information)[0].text, "依頼人名が未入力です！（保存をキャンセルします）");

    setPlanName("山田邸");
    responder.answer(Answer::Cancel);
    Main_Form()->N10->action()->trigger();  // the dialog proposes the plan name; cancelled
    auto saves = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].fileName, "山田邸.rk5");
    EXPECT_EQ(saves[0].filter, "ロクサム(*.rk5)|*.rk5");
    // A cancelled dialog changes nothing: the next Save asks again.
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(TheProject().ProjectFileName, "");
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -  .rk5");

    // The expected path is built from the folder's canonical path, and the caption and
    // ProjectFileName are compared against this same string.
    const std::string chosen = QDir(dir.path()).canonicalPath().toStdString() + "/山田邸.rk5";
    responder.answer(Answer::Ok, chosen);
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(responder.of(DialogKind::SaveFile).size(), 2u);
    EXPECT_EQ(written, (std::vector<std::string>{chosen}));
    EXPECT_EQ(TheProject().ProjectFileName, chosen);
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -" + chosen);

    // With a file name now set, Save writes again to the same path without a dialog: the dialog
    // count stays at 2.
    Main_Form()->N10->action()->trigger();  // now without a dialog, the title unchanged
    EXPECT_EQ(responder.of(DialogKind::SaveFile).size(), 2u);
    EXPECT_EQ(written, (std::vector<std::string>{chosen, chosen}));
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -" + chosen);
    QDir::setCurrent(before);
}

TEST_F(MainWindowTest, SaveOfAPreviousFormatProjectWritesTheCurrentFormatUnderThePlanName) {
    std::vector<std::string> written;
    Main_Form()->WriteProjectFile = [&](const std::string& path) { written.push_back(path); };
    setPlanName("山田邸");
    // An upper-case .RK4 name in a subfolder marks a previous-format project. Saving writes
    // at("data/山田邸.rk5"): the plan name plus .rk5 in the old file's folder.
    TheProject().ProjectFileName = at("data/old.RK4");
    Main_Form()->setCaption(" ロクサム -" + at("data/old.RK4"));
    Main_Form()->N10->action()->trigger();
    ASSERT_EQ(responder.of(DialogKind::Information).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::Information)[0].text, "ロクサムv5形式で保存します。");
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    // Written beside the previous-format file, whatever the working folder,
    // and named by its full path from then on.
    const std::string path = at("data/山田邸.rk5");
    EXPECT_EQ(written, (std::vector<std::string>{path}));
    EXPECT_EQ(TheProject().ProjectFileName, path);
    // The caption shows only the file name, while ProjectFileName holds the full path.
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -山田邸.rk5");
    // The second save sees a .rk5 name, so it writes to the same path without the format message.
    Main_Form()->N10->action()->trigger();  // the second save asks nothing
    EXPECT_EQ(responder.of(DialogKind::Information).size(), 1u);
    EXPECT_EQ(written, (std::vector<std::string>{path, path}));
}

TEST_F(MainWindowTest, SaveAsWritesTheChosenFileAndMakesItsFolderTheWorkingFolder) {
    QString before = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<std::string> written;
    Main_Form()->WriteProjectFile = [&](const std::string& path) { written.push_back(path); };

    // Save As without a plan name shows a message worded differently from Save's.
    Main_Form()->SaveAs1->action()->trigger();
    ASSERT_EQ(responder.of(DialogKind::Information).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::Information)[0].text, "依頼人名がありません。保存をキャンセルします！");

    setPlanName("山田邸");
    // A name typed without an extension is written exactly as typed; nothing is appended.
    std::string chosen = QDir(dir.path()).canonicalPath().toStdString() + "/別名";  // no extension: used as typed
    responder.answer(Answer::Ok, chosen);
    Main_Form()->SaveAs1->action()->trigger();
    EXPECT_EQ(written, (std::vector<std::string>{chosen}));
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -" + chosen);
    EXPECT_EQ(TheProject().ProjectFileName, chosen);  // a later Save writes the same file
    // After the write, the chosen file's folder becomes the working folder. The old one is
    // restored on the next line so later tests start where they should.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    QDir::setCurrent(before);
}

}  // namespace
}  // namespace rk::gui
