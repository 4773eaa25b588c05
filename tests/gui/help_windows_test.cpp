// The room-name dialog, the operation overview and the version window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <functional>
#include <string>
#include <vector>

#include "core/model/overview_text.h"
#include "gui/platform/dialogs.h"
#include "gui/app/app.h"
#include "gui/plan/form_shitsu.h"
#include "gui/app/form_sousa.h"
#include "gui/app/form_ver.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"

namespace rk::gui {
namespace {

class HelpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        // A window shown modally is answered by what the user does in it:
        // the result its buttons set. Messages are answered OK.
        Dialogs::setResponder([this](const DialogRequest& r) {
            requests.push_back(r);
            if (r.kind != DialogKind::ModalWindow) return DialogReply{Answer::Ok, {}};
            TForm_Shitsu& dlg = *Form_Shitsu();
            openedWith.push_back(dlg.ComboBox1->text());
            if (user) user(dlg);
            // The user's last action must have ended the dialog.
            EXPECT_NE(dlg.modalResult(), mrNone) << "the dialog was left open";
            return DialogReply{dlg.modalResult() == mrOk ? Answer::Ok : Answer::Cancel, {}};
        });
    }
    void TearDown() override {
        Dialogs::setResponder(nullptr);
        EndProgram();
        for (const auto& r : requests) EXPECT_NE(r.kind, DialogKind::Error) << r.text;
    }

    // Shows the room-name dialog as the plan window does, with `act` as
    // what the user does while it is open.
    int runRoomNameDialog(std::function<void(TForm_Shitsu&)> act) {
        user = std::move(act);
        int result = Form_Shitsu()->showModal();
        user = nullptr;
        EXPECT_FALSE(Form_Shitsu()->visible());
        return result;
    }

    // A key pressed while w has the focus.
    static void press(QWidget* w, Qt::Key key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
    // Japanese text as the input method hands it over.
    static void typeJapanese(QWidget* w, const std::string& s) {
        QInputMethodEvent e;
        e.setCommitString(QString::fromStdString(s));
        QApplication::sendEvent(w, &e);
    }
    // Opens the list, moves down to entry i and takes it with Enter.
    static void pickFromList(ComboBox* box, int i) {
        box->showPopup();
        QAbstractItemView* view = box->view();
        view->setCurrentIndex(view->model()->index(0, 0));
        for (int k = 0; k < i; ++k) press(view, Qt::Key_Down);
        press(view, Qt::Key_Return);
    }

    std::function<void(TForm_Shitsu&)> user;
    std::vector<std::string> openedWith;  // the box's text as each run began
    std::vector<DialogRequest> requests;
};

TEST_F(HelpWindowsTest, RoomNameDialogOffersTheNineteenNamesAndHasNoTitleBarButtons) {
    const std::vector<std::string> expected = {"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６",
                                               "和８", "和４５", "洗面", "浴室", "便所", "洋６", "洋４５",
                                               "納戸", "階段", "ホール", "押入", "物入"};
    ComboBox* box = Form_Shitsu()->ComboBox1;
    std::vector<std::string> items;
    for (int i = 0; i < box->itemCount(); ++i) items.push_back(box->item(i));
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(Form_Shitsu()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Form_Shitsu()->windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(HelpWindowsTest, PickedNameWithOkIsTakenAndShownAgainNextTime) {
    int result = runRoomNameDialog([](TForm_Shitsu& d) {
        pickFromList(d.ComboBox1, 6);
        EXPECT_EQ(TheProject().RoomNameBuffer, "和６");  // already on picking
        d.Button1->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Form_Shitsu()->ComboBox1->text(), "和６");  // what the plan window reads
    EXPECT_EQ(TheProject().RoomNameBuffer, "和６");

    // The second opening shows the last name; OK takes it as it stands.
    TheProject().RoomNameBuffer.clear();
    result = runRoomNameDialog([](TForm_Shitsu& d) { press(d.ComboBox1, Qt::Key_Return); });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(openedWith, (std::vector<std::string>{"", "和６"}));
    EXPECT_EQ(Form_Shitsu()->ComboBox1->text(), "和６");
}

TEST_F(HelpWindowsTest, TypedNameWithEnterIsTakenAndShownAgainNextTime) {
    int result = runRoomNameDialog([](TForm_Shitsu& d) {
        typeJapanese(d.ComboBox1, "子供室");
        press(d.ComboBox1, Qt::Key_Return);
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Form_Shitsu()->ComboBox1->text(), "子供室");
    EXPECT_EQ(Form_Shitsu()->ComboBox1->itemIndex(), -1);
    EXPECT_EQ(TheProject().RoomNameBuffer, "子供室");

    // It opens with the last name, selected: typing replaces it.
    result = runRoomNameDialog([](TForm_Shitsu& d) {
        typeJapanese(d.ComboBox1, "書斎");
        d.Button1->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(openedWith, (std::vector<std::string>{"", "子供室"}));
    EXPECT_EQ(Form_Shitsu()->ComboBox1->text(), "書斎");
    EXPECT_EQ(TheProject().RoomNameBuffer, "書斎");
}

TEST_F(HelpWindowsTest, CancelByButtonOrEscTakesNothing) {
    const std::vector<std::pair<const char*, std::function<void(TForm_Shitsu&)>>> cancels = {
        {"button", [](TForm_Shitsu& d) { d.Button2->click(); }},
        {"Esc in the box", [](TForm_Shitsu& d) { press(d.ComboBox1, Qt::Key_Escape); }},
        {"Esc on the window", [](TForm_Shitsu& d) { press(&d, Qt::Key_Escape); }},
    };
    Form_Shitsu()->ComboBox1->setText("玄関");
    for (const auto& [how, act] : cancels) {
        TheProject().RoomNameBuffer = "居間";
        EXPECT_EQ(runRoomNameDialog(act), mrCancel) << how;
        EXPECT_EQ(TheProject().RoomNameBuffer, "居間") << how;
        EXPECT_EQ(Form_Shitsu()->ComboBox1->text(), "玄関") << how;
    }
}

TEST_F(HelpWindowsTest, OverviewShowsItsLinesEachTimeItOpens) {
    Memo* memo = Form_Sousa()->Memo1;
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineCount(), 0);  // written only when shown

    Main_Form()->N1->action()->trigger();
    ASSERT_TRUE(Form_Sousa()->visible());
    EXPECT_EQ(memo->lineCount(), 109);
    EXPECT_EQ(memo->lines(), OperationOverviewLines());
    EXPECT_EQ(memo->line(1), "   操作の概要");
    EXPECT_EQ(memo->line(108), "\u3000\u3000  ");

    // Hidden and shown again: the same 109 lines, not twice as many, and
    // whatever stood in the memo is gone.
    Main_Form()->About2->action()->trigger();
    ASSERT_FALSE(Form_Sousa()->visible());
    memo->addLine("余分な行");
    Main_Form()->N1->action()->trigger();
    EXPECT_EQ(memo->lineCount(), 109);
    EXPECT_EQ(memo->lines(), OperationOverviewLines());
    // Shown while already shown: nothing is added.
    Form_Sousa()->show();
    EXPECT_EQ(memo->lineCount(), 109);
}

// A continuation line lines up, in the memo's font, under the text it
// continues: the explanation after its entry's run of hyphens, or the text
// after the entry's number.
TEST_F(HelpWindowsTest, OverviewContinuationLinesLineUpUnderTheirEntries) {
    const QFontMetrics fm(Form_Sousa()->Memo1->font());
    const auto line = [](int n) { return QString::fromStdString(OperationOverviewLines().at(size_t(n - 1))); };
    const std::pair<int, int> continuations[] = {{7, 6},   {15, 14}, {36, 35},  {39, 38},
                                                 {45, 44}, {60, 59}, {105, 104}, {106, 104}};
    for (const auto& [n, entryLine] : continuations) {
        QString cont = line(n), entry = line(entryLine);
        int run = 0;
        while (run < cont.size() && (cont[run] == u' ' || cont[run] == u'\u3000')) ++run;
        int at = entry.indexOf(QStringLiteral("--"));
        if (at >= 0) {
            while (at < entry.size() && (entry[at] == u'-' || entry[at] == u' ')) ++at;
        } else {
            at = entry.indexOf(u'.') + 1;
        }
        // Within one space.
        EXPECT_NEAR(fm.horizontalAdvance(cont.left(run)), fm.horizontalAdvance(entry.left(at)),
                    fm.horizontalAdvance(u' '))
            << "line " << n << " under line " << entryLine;
    }
}

TEST_F(HelpWindowsTest, VersionWindowNamesTheProgramAndOkHidesIt) {
    Main_Form()->About2->action()->trigger();
    TForm_Ver* ver = Form_Ver();
    ASSERT_TRUE(ver->visible());
    std::string all;
    for (Label* l : {ver->Label1, ver->Label2, ver->Label3, ver->Label4}) all += l->caption() + "\n";
    EXPECT_NE(all.find("ロクサム"), std::string::npos) << all;
    EXPECT_NE(all.find("5"), std::string::npos) << all;
    EXPECT_NE(all.find("「木造住宅の耐震診断と補強方法」2012年改訂版"), std::string::npos) << all;
    EXPECT_NE(all.find("保有耐力診断法"), std::string::npos) << all;

    ver->Button1->click();
    EXPECT_FALSE(ver->visible());
    Main_Form()->About2->action()->trigger();
    press(ver, Qt::Key_Escape);
    EXPECT_FALSE(ver->visible());
}

}  // namespace
}  // namespace rk::gui
