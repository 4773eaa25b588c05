// The general-items window: its pages and controls, the start values, the
// plain value in and out, the handlers and the deactivation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <set>
#include <string>
#include <vector>

#include "gui/results/form_fes.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// Converts an int index to size_t for indexing the control arrays; a negative value would wrap to
// a huge index.
size_t At(int i) { return static_cast<size_t>(i); }

using Texts = std::vector<std::string>;

class FormIppanTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_Ippan();
        // The main form becomes the active window so that the focus changes the tests make take
        // effect.
        QApplication::setActiveWindow(Main_Form());
    }
    void TearDown() override { EndProgram(); }

    // The texts of the message boxes shown so far.
    Texts messages() const {
        Texts out;
        // Only Information dialogs are collected, so error dialogs never appear in this list.
        for (const auto& r : responder.of(DialogKind::Information)) out.push_back(r.text);
        return out;
    }

    static void key(QWidget* target, Qt::Key k, const QString& text) {
        // Press and release are delivered at once with sendEvent, so the handlers have run when
        // key returns.
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    // The user picks entry i of a combo box.
    static void pick(ComboBox* c, int i) {
        c->setItemIndex(i);
        // Setting the index by code stands for a change with no handlers; emitting activated by
        // hand makes the window's pick handlers run, as a user's choice would.
        emit c->activated(i);
    }

    // The user types a text into a combo box.
    static void typeInto(ComboBox* c, const std::string& text) {
        QString q = QString::fromStdString(text);
        c->lineEdit()->setText(q);
        // QLineEdit::setText does not emit textEdited, so the signal is emitted here to run the
        // handlers for typed text.
        emit c->lineEdit()->textEdited(q);
    }

    // Moves the focus into a field and out again, to another field of its page.
    void focusInAndOut(Edit* e) {
        // The field's page is brought to the front first, because a field on a hidden page cannot
        // take the focus.
        w->PageControl1->setActivePage(static_cast<TabSheet*>(e->parentWidget()));
        e->setFocus();
        QApplication::processEvents();
        // The focus moves to a partner field on the same page: Edit1 and Edit2 are partners, and
        // when that pair lies on another page, Edit31 and Edit32 are used instead.
        Edit* other = e == w->Edits[1] ? w->Edits[2] : w->Edits[1];
        if (other->parentWidget() != e->parentWidget()) other = e == w->Edits[31] ? w->Edits[32] : w->Edits[31];
        other->setFocus();
        QApplication::processEvents();
    }

    std::vector<int> unitLoadIndexes() const {
        std::vector<int> out;
        // Reads the item indexes of combo boxes 57 to 63 in order, seven values.
        for (int n = 57; n <= 63; ++n) out.push_back(w->ComboBoxes[At(n)]->itemIndex());
        return out;
    }

    TForm_Ippan* w = nullptr;
    test::ScriptedResponder responder;
};

// ---------------------------------------------------------------- window and controls

TEST_F(FormIppanTest, PagesControlsAndListsUnderTheirDesignerNames) {
    EXPECT_EQ(w->caption(), "一般事項");
    EXPECT_EQ(w->PageControl1->pageCount(), 3);
    EXPECT_EQ(w->TabSheet1->caption(), "一般事項(1)");
    EXPECT_EQ(w->TabSheet2->caption(), "一般事項(2)");
    EXPECT_EQ(w->TabSheet3->caption(), "一般事項(3)");
    // The second page is in front at start, not the first.
    EXPECT_EQ(w->PageControl1->activePage(), w->TabSheet2);
    EXPECT_EQ(w->font().family().toStdString(), "IPAPGothic");

    int edits = 0;
    for (size_t n = 0; n < w->Edits.size(); ++n) {
        // Edits is sparse: unused numbers hold null and are skipped, and exactly 40 entries are
        // filled.
        if (!w->Edits[n]) continue;
        ++edits;
        EXPECT_EQ(w->findChild<Edit*>(QString("Edit%1").arg(n)), w->Edits[n]);
    }
    EXPECT_EQ(edits, 40);
    EXPECT_EQ(w->Edit2, w->Edits[2]);
    ASSERT_NE(w->Memo1, nullptr);
    for (int n = 1; n <= 63; ++n) {
        ComboBox* c = w->ComboBoxes[At(n)];
        ASSERT_NE(c, nullptr) << n;
        EXPECT_EQ(w->findChild<ComboBox*>(QString("ComboBox%1").arg(n)), c);
        EXPECT_TRUE(c->isEditable()) << n;
        Texts items;
        for (int i = 0; i < c->itemCount(); ++i) items.push_back(c->item(i));
        // The entries of each combo box must match ComboEntries for its number, in the same order.
        EXPECT_EQ(items, ComboEntries(n)) << n;
    }
    for (int n = 1; n <= 108; ++n) {
        CheckBox* b = w->CheckBoxes[At(n)];
        ASSERT_NE(b, nullptr) << n;
        EXPECT_EQ(w->findChild<CheckBox*>(QString("CheckBox%1").arg(n)), b);
        EXPECT_EQ(b->caption(), "");
    }

    // Every item the table keeps in a control finds that control on the window.
    for (int k = 1; k <= 250; ++k) {
        const ItemSlot& s = ItemTable()[At(k)];
        QString name;
        // Each item kind maps to the object name of the control that keeps it; kinds with no
        // control are skipped.
        switch (s.control) {
            case ItemControl::Edit: name = QString("Edit%1").arg(s.number); break;
            case ItemControl::ComboText:
            case ItemControl::ComboIndex:
            case ItemControl::UnitLoad: name = QString("ComboBox%1").arg(s.number); break;
            case ItemControl::CheckBox: name = QString("CheckBox%1").arg(s.number); break;
            case ItemControl::MemoLine: name = "Memo1"; break;
            default: continue;
        }
        EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << "item " << k;
    }
}

TEST_F(FormIppanTest, LabelsAndNotes) {
    std::multiset<std::string> labels;
    // A multiset is used because some captions repeat, such as "m2", which appears seven times.
    for (Label* l : w->findChildren<Label*>()) labels.insert(l->caption());
    const Texts expected = {
        "計画回数", "診断のときは”0\"入力", "補強方針", "（現況の診断のときは未記入、8行にまとめます）", "計画名",
        "設計者住所", "氏名", "階  数", "用途", "地階・地下車庫", "床面積", "1F", "2F", "BF", "延", "建築",
        "注）平屋のとき２階床面積は０ｍ2入力", "増　築", "減　築", "m2", "2階床下地", "下屋下地", "屋根下地",
        "筋カイ仕様", "2階柱頭柱脚", "1階柱頭柱脚", "建物仕様", "基礎仕様", "地　　盤", "地盤種（Rｔ計算用）",
        "地　　形", "積雪 深", "地震地域係数", "グリッド", "部位自重", "(kN/㎡)", "2階屋根", "2階外壁", "2階内壁",
        "2階　 床", "1階屋根", "1階外壁", "1階内壁", "1)一覧にない場合は数値のみ書き込み",
        "2)平屋のとき2階部位は「０」入力", "ユーザー定義耐力要素（ユーザー入力欄）", "記号", "   基準耐力",
        "   基準剛性", "U-1", "U-12", "高さ情報", "（一覧にない数値は書込む。単位m）", "最高の高さ", "軒高",
        "2F階高", "1F階高", "1F床高", "2階妻壁勾配", "2階屋根軒の出", "１階妻壁勾配", "１階屋根軒の出",
        "評点に反映しない問題点の改修", "地盤の破壊", "基礎の破壊", "床面等の損傷", "横架材の接合", "瓦等の落下防止"};
    for (const std::string& t : expected) EXPECT_EQ(labels.count(t), t == "m2" ? 7u : 1u) << t;
    // Required rows: plan number, plan name, storeys, building, ground, snow, zone and the nine heights.
    EXPECT_EQ(labels.count("（必）"), 16u);
    EXPECT_EQ(labels.count("（寸）"), 2u);
    // Headings over the boxes of each group, and over the two columns of floor areas.
    EXPECT_EQ(labels.count("現況"), 6u);
    EXPECT_EQ(labels.count("補強後"), 6u);
}

TEST_F(FormIppanTest, ControlsOfAPageNeitherOverlapNorLeaveIt) {
    w->restore();
    // A fixed client size makes the layout check independent of the screen.
    w->setClientSize(980, 639);
    for (TabSheet* page : {w->TabSheet1, w->TabSheet2, w->TabSheet3}) {
        w->PageControl1->setActivePage(page);
        QApplication::processEvents();
        std::vector<QWidget*> controls;
        for (QObject* o : page->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && dynamic_cast<ControlBase*>(o)) controls.push_back(c);
        // Requiring more than 20 controls keeps the check from passing with nothing when the
        // ControlBase filter matches no child.
        ASSERT_GT(controls.size(), 20u);
        for (size_t i = 0; i < controls.size(); ++i) {
            QRect a = controls[i]->geometry();
            EXPECT_TRUE(page->rect().contains(a)) << page->caption() << " " << controls[i]->objectName().toStdString();
            // Every pair of controls is compared once, j starting after i.
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(a.intersects(controls[j]->geometry()))
                    << page->caption() << ": " << controls[i]->objectName().toStdString() << " / "
                    << controls[j]->objectName().toStdString();
        }
    }
    // The two boxes of a row side by side, 現況 on the left.
    for (int n = 1; n <= 107; n += 2) {
        // Each odd box and the even box after it form one row: same top, with the odd box on the
        // left.
        EXPECT_EQ(w->CheckBoxes[At(n)]->top(), w->CheckBoxes[At(n + 1)]->top()) << n;
        EXPECT_LT(w->CheckBoxes[At(n)]->left(), w->CheckBoxes[At(n + 1)]->left()) << n;
    }
}

// ---------------------------------------------------------------- start values, plain value

TEST_F(FormIppanTest, StartValuesAndFillingAgainAfterChanges) {
    // Defines the start state in full, both widgets and project fields, so the same check can run
    // at start and again after the refill.
    auto expectStart = [&] {
        EXPECT_EQ(w->ReadForm(), DefaultGeneralItemsForm());
        EXPECT_EQ(w->Edits[1]->text(), "0");
        EXPECT_EQ(w->Edits[11]->text(), "001.00");
        EXPECT_EQ(w->Edits[31]->text(), "000.0");
        EXPECT_EQ(w->ComboBoxes[1]->text(), "2階建");
        EXPECT_EQ(unitLoadIndexes(), (std::vector<int>{1, 2, 1, 1, 1, 2, 1}));
        for (int n = 1; n <= 108; ++n) EXPECT_FALSE(w->CheckBoxes[At(n)]->checked()) << n;
        // The 現況 column is the one worked on.
        EXPECT_FALSE(w->Edits[11]->isReadOnly());
        EXPECT_TRUE(w->Edits[21]->isReadOnly());
        EXPECT_TRUE(w->Memo1->isReadOnly());
        EXPECT_TRUE(w->CheckBoxes[1]->isEnabled());
        EXPECT_FALSE(w->CheckBoxes[2]->isEnabled());
        const Project& p = TheProject();
        EXPECT_EQ(p.StoreyCount, 2);
        EXPECT_EQ(p.GridModule, 910);
        EXPECT_EQ(p.BuildingWeightClass, 0);
        EXPECT_EQ(p.UserStrength[3], 0);
    };
    expectStart();

    // Widgets and project fields are both changed, so FillGeneralItemsForm has to reset
    // StoreyCount, GridModule, UserStrength and BuildingWeightClass as well as the controls.
    Project& p = TheProject();
    w->Edits[1]->setText("2");
    w->Edits[2]->setText("改修計画");
    w->Memo1->setLines({"a", "b"});
    w->CheckBoxes[37]->setChecked(true);
    w->CheckBoxes[40]->setChecked(true);
    w->ComboBoxes[37]->setItemIndex(3);
    w->ComboBoxes[57]->setText("0.8");
    w->Edits[33]->setText("1.5");
    p.StoreyCount = 1;
    p.GridModule = 1000;
    p.UserStrength[2] = 1.5L;
    p.BuildingWeightClass = 3;
    w->FillGeneralItemsForm();
    expectStart();
    // Refilling the form raises no dialog.
    EXPECT_TRUE(responder.requests.empty());
}

TEST_F(FormIppanTest, EveryItemGoesIntoItsControlAndReadsBack) {
    // Index 0 is unused; items 1 to 250 map to controls, and every item not set below keeps "0".
    std::array<std::string, 251> items;
    items.fill("0");
    for (int k = 1; k <= 220; ++k) {
        const ItemSlot& s = ItemTable()[At(k)];
        switch (s.control) {
            // An edit item k gets the text k plus ".5", so item 21 shows "21.5".
            case ItemControl::Edit: items[At(k)] = std::to_string(k) + ".5"; break;
            case ItemControl::ComboText: {
                const Texts& e = ComboEntries(s.number);
                // Every third combo-text item gets a text that is not in the list. The others get
                // list entry k modulo the entry count: for example, k = 4 with three entries picks
                // entry 1.
                items[At(k)] = k % 3 == 0 ? "typed " + std::to_string(k) : e[At(k % static_cast<int>(e.size()))];
                break;
            }
            // Every third check-box item is ticked ("1").
            case ItemControl::CheckBox: items[At(k)] = k % 3 == 0 ? "1" : "0"; break;
            default: break;
        }
    }
    // These overrides set the plan number, the three memo lines and the items that drive the
    // storey count and the grid module, whose values are checked after the put.
    items[1] = "2";
    items[5] = "第1行";
    items[6] = "第2行";
    items[7] = "第3行";
    items[47] = "2";
    items[133] = "1";
    items[138] = "3";
    const char* loads[7] = {"3", "0.85", "2", "1", "abc", "1", "2"};
    // Items 214 to 220 feed the seven load boxes; "0.85" is not in the list, so combo 58 shows
    // that text with index -1.
    for (int i = 0; i < 7; ++i) items[At(214 + i)] = loads[i];

    // "abc" among the loads must not raise a dialog here, as the empty request list below
    // confirms.
    w->PutFormAssignments(FormAssignmentsFromItems(items));

    EXPECT_EQ(TheProject().StoreyCount, 1);
    EXPECT_EQ(TheProject().GridModule, 1000);
    EXPECT_EQ(w->Edits[2]->text(), "2.5");
    EXPECT_EQ(w->Edits[24]->text(), "21.5");  // item 21
    EXPECT_EQ(w->Edits[54]->text(), "177.5");
    EXPECT_EQ(w->Memo1->lines(), (Texts{"第1行", "第2行", "第3行"}));
    EXPECT_EQ(w->ComboBoxes[23]->itemIndex(), 2);
    EXPECT_EQ(w->ComboBoxes[37]->text(), "@1000");
    EXPECT_EQ(w->ComboBoxes[58]->itemIndex(), -1);
    EXPECT_EQ(w->ComboBoxes[58]->text(), "0.85");
    EXPECT_FALSE(w->CheckBoxes[1]->checked());  // item 59
    EXPECT_TRUE(w->CheckBoxes[2]->checked());   // item 60
    EXPECT_TRUE(w->CheckBoxes[75]->checked());  // item 180
    EXPECT_TRUE(responder.requests.empty());

    Project& p = TheProject();
    // Every item is set to "x" first, so any item that ItemsFromForm does not write back shows up
    // as a mismatch.
    p.GeneralItems.fill("x");
    ItemsFromForm(w->ReadForm(), p);
    for (int k = 1; k <= 250; ++k) EXPECT_EQ(p.GeneralItems[At(k)], items[At(k)]) << "item " << k;
}

// ---------------------------------------------------------------- handlers

TEST_F(FormIppanTest, EnterMovesAlongItsChain) {
    // Each pair is a field and the field Enter moves to. The chains close on themselves: 11 to 15
    // lead back to 11, 21 to 25 back to 21, and 5, 6 lead to 1 and on into 11.
    const int chains[][2] = {{1, 2},   {2, 3},   {3, 4},   {4, 11},  {5, 6},   {6, 1},   {11, 12}, {12, 13},
                             {13, 14}, {14, 15}, {15, 11}, {21, 22}, {22, 23}, {23, 24}, {24, 25}, {25, 21}};
    // Non-empty texts make the cursor-at-end and no-selection checks meaningful.
    w->Edits[2]->setText("計画");
    w->Edits[11]->setText("12.50");
    w->PageControl1->setActivePage(w->TabSheet1);
    for (const auto& c : chains) {
        Edit* from = w->Edits[At(c[0])];
        Edit* to = w->Edits[At(c[1])];
        const std::string before = from->text();
        from->setFocus();
        QApplication::processEvents();
        key(from, Qt::Key_Return, "\r");
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), to) << c[0] << " -> " << c[1];
        // After the move, the cursor sits at the end of the target's text, with nothing selected.
        EXPECT_EQ(to->cursorPosition(), to->QLineEdit::text().size()) << c[1];
        EXPECT_FALSE(to->hasSelectedText()) << c[1];
        EXPECT_EQ(from->text(), before) << c[0];  // the key is swallowed
    }
    // Another key stays in its field.
    w->Edits[3]->setFocus();
    // A key other than Enter is typed into the field and leaves the focus where it is.
    key(w->Edits[3], Qt::Key_A, "a");
    EXPECT_EQ(QApplication::focusWidget(), w->Edits[3]);
    EXPECT_EQ(w->Edits[3]->text(), "a");
    EXPECT_TRUE(messages().empty());
}

TEST_F(FormIppanTest, FloorAreaAndUserElementChecks) {
    // These are the expected message texts, compared as they stand.
    const char* const area1 = "床面積の入力が正しくありません！";
    const char* const area2 = "２階の床面積が正しくありません！";
    const char* const total = "延床面積が正しくありません！";
    const char* const building = "建築面積が正しくありません！";
    const char* const strength = "ユーザー定義耐力要素の耐力が正しくありません！";
    const char* const stiffness = "ユーザー定義耐力要素の剛性が正しくありません！";
    struct Case {
        int edit;
        const char* text;
        Texts expected;  // messages of the change, then of leaving the field
        int element;     // UserStrength (odd field) or UserStiffness (even) element, 0: none
        long double value;
    };
    const Case cases[] = {
        {11, "", {area1, area1}, 0, 0},
        {21, "-", {area1, area1}, 0, 0},
        {12, "12a", {area2, area2}, 0, 0},
        {22, "1..2", {area2, area2}, 0, 0},
        {13, "x", {total, total}, 0, 0},
        {24, "", {total, total}, 0, 0},
        {15, "建築", {building, building}, 0, 0},
        {25, " ", {building, building}, 0, 0},
        {14, "123.45", {}, 0, 0},
        {33, "abc", {strength}, 2, 7.0L},  // keeps the value it had
        {34, "1.2.3", {stiffness}, 2, 7.0L},
        {31, "12.5", {}, 1, 12.5L},
        {54, "3.25", {}, 12, 3.25L},
        {53, "", {strength}, 12, 7.0L},
    };
    for (const Case& c : cases) {
        Project& p = TheProject();
        // All twelve strength and stiffness values are reset to 7 before each case, so a value
        // left untouched by an invalid text can be seen.
        for (int k = 1; k <= 12; ++k) p.UserStrength[At(k)] = p.UserStiffness[At(k)] = 7.0L;
        responder.requests.clear();
        Edit* e = w->Edits[At(c.edit)];
        e->setText(c.text);
        // A floor-area field gives its message twice, once on the change and once on leaving; a
        // user-element field gives it once.
        focusInAndOut(e);
        EXPECT_EQ(messages(), c.expected) << "Edit" << c.edit << " " << c.text;
        EXPECT_EQ(e->text(), c.text);  // the text stays as typed
        if (c.element) {
            // An odd field number selects UserStrength and an even one UserStiffness; for example,
            // Edit53 maps to strength 12 and Edit54 to stiffness 12.
            const auto& values = c.edit % 2 == 1 ? p.UserStrength : p.UserStiffness;
            EXPECT_EQ(values[At(c.element)], c.value) << "Edit" << c.edit;
        }
    }
}

TEST_F(FormIppanTest, MemoKeepsEightLogicalLines) {
    // With plan number 1 the memo is writable; with plan number 0 it is read-only.
    w->Edits[1]->setText("1");  // the memo is worked on for a reinforcement plan
    w->PageControl1->setActivePage(w->TabSheet1);
    Texts ten;
    QString pasted;
    for (int i = 1; i <= 10; ++i) {
        ten.push_back("方針" + std::to_string(i));
        // Ten lines joined by newlines, with no newline after the last.
        pasted += QString::fromStdString(ten.back()) + (i < 10 ? "\n" : "");
    }
    w->Memo1->setFocus();
    QApplication::clipboard()->setText(pasted);
    w->Memo1->paste();
    // The paste keeps the first eight lines and gives one message.
    EXPECT_EQ(w->Memo1->lines(), Texts(ten.begin(), ten.begin() + 8));
    EXPECT_EQ(messages(), Texts{"補強方針の入力は8行まで！"});

    // A long line is one line, however wide.
    responder.requests.clear();
    Texts eight(8, "x");
    // A 400-character first line counts as one logical line, however it wraps.
    eight[0] = std::string(400, 'w');
    w->Memo1->setLines(eight);
    EXPECT_EQ(w->Memo1->lineCount(), 8);
    EXPECT_TRUE(messages().empty());

    // Enter after the eighth line starts an empty ninth; typing into it is refused.
    w->Memo1->moveCursor(QTextCursor::End);
    // Enter after the eighth line gives no message yet; the refusal comes with the first character
    // typed into the ninth line.
    key(w->Memo1, Qt::Key_Return, "\r");
    EXPECT_TRUE(messages().empty());
    key(w->Memo1, Qt::Key_Y, "y");
    EXPECT_EQ(w->Memo1->lines(), eight);
    EXPECT_EQ(messages(), Texts{"補強方針の入力は8行まで！"});
    // The form read back holds the eight lines only.
    EXPECT_EQ(w->ReadForm().MemoLines, eight);
}

TEST_F(FormIppanTest, PlanNumberSwitchesTheColumnBeingWorkedOn) {
    // Ticks are set first to show that switching the column never clears them.
    w->CheckBoxes[1]->setChecked(true);
    w->CheckBoxes[73]->setChecked(true);
    // With the current column worked on, Edit11 to Edit15 are writable and Edit21 to Edit25
    // read-only, with swapped colours; the memo is read-only, and only odd boxes are enabled.
    // Otherwise the whole pattern is reversed.
    auto expectColumn = [&](bool current, const std::string& when) {
        for (int n = 11; n <= 15; ++n) {
            EXPECT_EQ(w->Edits[At(n)]->isReadOnly(), !current) << when << " Edit" << n;
            EXPECT_EQ(w->Edits[At(n)]->color(), current ? clWindow : clBtnFace) << when << " Edit" << n;
            EXPECT_EQ(w->Edits[At(n + 10)]->isReadOnly(), current) << when << " Edit" << n + 10;
            EXPECT_EQ(w->Edits[At(n + 10)]->color(), current ? clBtnFace : clWindow) << when << " Edit" << n + 10;
        }
        EXPECT_EQ(w->Memo1->isReadOnly(), current) << when;
        for (int n = 1; n <= 108; ++n) EXPECT_EQ(w->CheckBoxes[At(n)]->isEnabled(), (n % 2 == 1) == current) << when << n;
    };
    struct Step {
        const char* text;
        bool current;  // the column worked on afterwards
        Texts messages;
    };
    // Plan number 0 works on the current column and a positive number on the other one. A negative
    // number leaves the column as it was, and a non-integer gives a message and also changes
    // nothing.
    const Step steps[] = {
        {"1", false, {}},
        {"-1", false, {}},  // no change
        {"0", true, {}},
        {"-1", true, {}},
        {"3", false, {}},
        {"1a", false, {"半角整数を入力します"}},
        {"", false, {"半角整数を入力します"}},
        {"0", true, {}},
    };
    for (const Step& s : steps) {
        responder.requests.clear();
        w->Edits[1]->setText(s.text);
        expectColumn(s.current, std::string("plan number '") + s.text + "'");
        EXPECT_EQ(messages(), s.messages) << s.text;
        // The invalid text is reported as information only, never as an error.
        EXPECT_TRUE(responder.of(DialogKind::Error).empty()) << s.text;  // nothing passed on
        // Ticks stay where they were.
        EXPECT_TRUE(w->CheckBoxes[1]->checked());
        EXPECT_TRUE(w->CheckBoxes[73]->checked());
    }

    // A project whose plan number is not an integer opens all the same.
    responder.requests.clear();
    std::array<std::string, 251> items;
    items.fill("0");
    // An invalid plan number in a loaded project gives the message, yet the remaining items are
    // still put into their controls.
    items[1] = "1a";
    items[2] = "計画A";
    w->PutFormAssignments(FormAssignmentsFromItems(items));
    EXPECT_EQ(messages(), Texts{"半角整数を入力します"});
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(w->Edits[2]->text(), "計画A");
    EXPECT_EQ(w->Edits[54]->text(), "0");
}

TEST_F(FormIppanTest, UnitLoadPresetsFromTheBuildingRows) {
    // -1 marks a load box left with no entry and an empty text.
    const int cleared = -1;
    struct Case {
        const char* name;
        int storeys;
        std::vector<int> ticked;  // of CheckBox37..40, ticked by code first
        int combo19, combo20;     // positions set by code, without handlers
        int userCombo;            // 19 or 20: the user picks userIndex there; 0: the last tick does it
        int userIndex;
        int weightClass;  // BuildingWeightClass afterwards
        std::vector<int> loads;
    };
    const Case cases[] = {
        {"two storeys, heavy picked in the 1st row", 2, {38}, 0, 0, 19, 1, 2, {2, 2, 2, 1, 2, 2, 2}},
        {"two storeys, very heavy", 2, {37}, 0, 0, 19, 2, 3, {3, 2, 2, 1, 3, 2, 2}},
        {"two storeys, light after heavy", 2, {37}, 1, 0, 19, 0, 1, {1, 2, 1, 1, 1, 2, 1}},
        {"one storey, very heavy", 1, {37}, 0, 0, 19, 2, 3, {cleared, cleared, cleared, cleared, 3, 2, 2}},
        {"one storey, heavy", 1, {40}, 0, 0, 20, 1, 2, {cleared, cleared, cleared, cleared, 2, 2, 2}},
        {"one storey, light", 1, {38}, 1, 0, 19, 0, 1, {cleared, cleared, cleared, cleared, 1, 2, 1}},
        // Both rows ticked: the second row has the last word, also for the class.
        {"second row wins", 2, {37, 39}, 0, 0, 19, 2, 1, {1, 2, 1, 1, 1, 2, 1}},
        {"second row wins, heavy", 2, {37, 40}, 2, 0, 20, 1, 2, {2, 2, 2, 1, 2, 2, 2}},
        // A tick presets from the row's position and leaves the class.
        {"tick of the 1st row", 2, {}, 1, 0, 0, 0, 0, {2, 2, 2, 1, 2, 2, 2}},
        {"tick, one storey", 1, {}, 2, 0, 0, 0, 0, {cleared, cleared, cleared, cleared, 3, 2, 2}},
        // No row ticked, or an unknown storey count: nothing preset.
        {"no box ticked", 2, {}, 0, 0, 19, 2, 0, {1, 2, 1, 1, 1, 2, 1}},
        {"no storeys", 0, {37}, 0, 0, 19, 1, 2, {1, 2, 1, 1, 1, 2, 1}},
        // A typed weight text: class 0 and no preset.
        {"typed class", 2, {37}, 0, 0, 19, -1, 0, {1, 2, 1, 1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        // Each case starts from a refilled form, class 0 and the case's storey count. Rows 19 and
        // 20 are positioned and the boxes ticked by code, so only the final user action runs the
        // handlers.
        w->FillGeneralItemsForm();
        Project& p = TheProject();
        p.StoreyCount = c.storeys;
        p.BuildingWeightClass = 0;
        w->ComboBoxes[19]->setItemIndex(c.combo19);
        w->ComboBoxes[20]->setItemIndex(c.combo20);
        for (int n : c.ticked) w->CheckBoxes[At(n)]->setChecked(true);
        // The last tick, when it is the user's action; the storey count of the case already applies.
        if (c.userCombo == 0) w->CheckBoxes[37]->setChecked(true);
        else if (c.userIndex >= 0) pick(w->ComboBoxes[At(c.userCombo)], c.userIndex);
        else typeInto(w->ComboBoxes[At(c.userCombo)], "木造");
        // A user pick sets the class to index plus one: index 1 gives class 2. Loads for two
        // storeys become {2,2,2,1,2,2,2} for a heavy pick and {3,2,2,1,3,2,2} for a very heavy
        // one; with one storey the first four boxes are cleared.
        EXPECT_EQ(p.BuildingWeightClass, c.weightClass) << c.name;
        EXPECT_EQ(unitLoadIndexes(), c.loads) << c.name;
        for (int i = 0; i < 7; ++i) {
            if (c.loads[At(i)] == cleared) {
                EXPECT_EQ(w->ComboBoxes[At(57 + i)]->text(), "") << c.name << " " << 57 + i;
            }
        }
    }
    // After the last case, the "typed class" case, box 57 shows its entry at index 1.
    EXPECT_EQ(w->ComboBoxes[57]->text(), "軽い屋根0.70");
    EXPECT_TRUE(messages().empty());  // presets set positions and run no guard

    // Each of the four boxes presets from its own row when the user ticks it.
    for (int box = 37; box <= 40; ++box) {
        w->FillGeneralItemsForm();
        TheProject().StoreyCount = 2;
        // Boxes 37 and 38 read row 19, and boxes 39 and 40 read row 20.
        w->ComboBoxes[box <= 38 ? 19 : 20]->setItemIndex(1);  // 重い建物, by code
        ASSERT_EQ(unitLoadIndexes(), (std::vector<int>{1, 2, 1, 1, 1, 2, 1})) << box;
        w->CheckBoxes[At(box)]->setChecked(true);
        // A tick presets the loads from row position 1, changing the start loads to
        // {2,2,2,1,2,2,2}.
        EXPECT_EQ(unitLoadIndexes(), (std::vector<int>{2, 2, 2, 1, 2, 2, 2})) << box;
    }
}

TEST_F(FormIppanTest, OneStoreyGuardOfTheSecondStoreyLoads) {
    const char* const texts[4] = {"平屋のとき2階屋根は「０」入力", "平屋のとき2階外壁は「０」入力",
                                  "平屋のとき2階内壁は「０」入力", "平屋のとき2階床は「０」入力"};
    Project& p = TheProject();
    p.StoreyCount = 1;
    for (int n = 57; n <= 60; ++n) {
        responder.requests.clear();
        // Odd boxes are changed by a pick and even boxes by typing, so both paths of the guard are
        // covered.
        if (n % 2 == 1) pick(w->ComboBoxes[At(n)], 1);
        else typeInto(w->ComboBoxes[At(n)], "0.5");
        EXPECT_EQ(messages(), Texts{texts[n - 57]}) << n;
        // The guard refuses the value, leaving neither an index nor a text in the box.
        EXPECT_EQ(w->ComboBoxes[At(n)]->itemIndex(), -1) << n;
        EXPECT_EQ(w->ComboBoxes[At(n)]->text(), "") << n;
    }
    // The first-storey loads are not guarded, nor are two storeys.
    responder.requests.clear();
    // Box 61 is not guarded, so its pick stays even with one storey.
    pick(w->ComboBoxes[61], 2);
    EXPECT_EQ(w->ComboBoxes[61]->itemIndex(), 2);
    p.StoreyCount = 2;
    pick(w->ComboBoxes[57], 2);
    EXPECT_EQ(w->ComboBoxes[57]->text(), "重い屋根0.95");
    EXPECT_TRUE(messages().empty());

    // 階数 switched to 平屋: the guard sees one storey only once the items were applied.
    w->CheckBoxes[1]->setChecked(true);
    // StoreyCount is 2 again at this point. Choosing entry 0 of the storey box leaves it at 2, so
    // the following pick passes unguarded.
    pick(w->ComboBoxes[1], 0);
    pick(w->ComboBoxes[57], 3);
    EXPECT_TRUE(messages().empty());
    // Showing another child window deactivates this one and applies the items, which sets
    // StoreyCount to 1.
    Form_Fes()->show();  // the general-items window is left
    EXPECT_EQ(p.StoreyCount, 1);
    responder.requests.clear();
    pick(w->ComboBoxes[57], 3);
    EXPECT_EQ(messages(), Texts{texts[0]});
}

TEST_F(FormIppanTest, DeactivatingTheWindowAppliesTheItems) {
    // Deactivation applies items only when this window is the active child, which is required
    // before the test starts.
    ASSERT_EQ(Main_Form()->activeChild(), w);
    pick(w->ComboBoxes[37], 2);  // @985
    w->Edits[31]->setText("x");
    typeInto(w->ComboBoxes[57], "abc");
    w->Edits[2]->setText("木造住宅");
    // Edits have not yet reached the project: GridModule keeps its start value and no message
    // appears.
    EXPECT_EQ(TheProject().GridModule, 910);
    EXPECT_TRUE(messages().empty());

    // Showing another window deactivates this one, and the items are applied only then.
    Form_Fes()->show();

    const Project& p = TheProject();
    // Index 2 of box 37 gives module 985, and item 138 stores that index as "2".
    EXPECT_EQ(p.GridModule, 985);
    EXPECT_EQ(p.GeneralItems[138], "2");
    EXPECT_EQ(p.GeneralItems[2], "木造住宅");
    // An invalid text is still stored as typed, with one message each for the user strength and
    // the load box.
    EXPECT_EQ(p.GeneralItems[134], "x");
    EXPECT_EQ(messages(), (Texts{"ユーザー入力の耐力が正しくありません！", "2階屋根荷重の数値が正しくありません！"}));

    // Coming back applies nothing; leaving again does.
    responder.requests.clear();
    w->show();
    // Coming back to the window applies nothing and gives no message.
    EXPECT_TRUE(messages().empty());
    w->ComboBoxes[37]->setItemIndex(3);
    Form_Fes()->show();
    // A change made by code is applied on the next deactivation: index 3 gives 1000, and the two
    // invalid texts report again.
    EXPECT_EQ(p.GridModule, 1000);
    EXPECT_EQ(messages().size(), 2u);
}

}  // namespace
}  // namespace rk::gui
