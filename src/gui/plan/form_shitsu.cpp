#include "gui/plan/form_shitsu.h"

#include "gui/plan/form_fusezu.h"
#include "gui/platform/fonts.h"
#include "gui/project/the_project.h"

namespace rk::gui {

TForm_Shitsu* Form_Shitsu() { return TForm_Shitsu::instance(); }

const std::vector<std::string>& RoomNameEntries() {
    static const std::vector<std::string> entries = {
        "居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６", "和８", "和４５", "洗面",
        "浴室", "便所", "洋６",       "洋４５", "納戸", "階段", "ホール", "押入", "物入",
    };
    return entries;
}

TForm_Shitsu::TForm_Shitsu() : Form(FormKind::Dialog, "室名入力", 334, 212) {
    setObjectName(QStringLiteral("Form_Shitsu"));
    setColor(clSilver);
    // No system menu, so no buttons in the title bar: the dialog ends by its
    // own buttons (or Enter and Esc).
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);

    Label1 = new Label(this, "室名入力BOX");
    Label1->setBounds(32, 20, 270, 20);
    Label1->setFont(MakeFont("ＭＳ Ｐゴシック", 11, FontBold));
    Label2 = new Label(this, "（下の▼を押すと室名のリストが現れます）");
    Label2->setBounds(32, 50, 280, 16);

    ComboBox1 = new ComboBox(this, true);
    ComboBox1->setName("ComboBox1");
    ComboBox1->setBounds(32, 76, 270, 24);
    ComboBox1->setItems(RoomNameEntries());
    ComboBox1->setMaxVisibleItems(static_cast<int>(RoomNameEntries().size()));
    // Japanese names are typed through the input method, which the box
    // keeps switched on.
    ComboBox1->setAttribute(Qt::WA_InputMethodEnabled, true);
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    ComboBox1->OnClick = [this] { ComboBox1Click(); };

    Button1 = new Button(this, "OK");
    Button1->setName("Button1");
    Button1->setBounds(48, 150, 105, 32);
    Button1->setModalResult(mrOk);
    Button1->setDefaultButton(true);
    Button2 = new Button(this, "キャンセル");
    Button2->setName("Button2");
    Button2->setBounds(181, 150, 105, 32);
    Button2->setModalResult(mrCancel);
    Button2->setCancelButton(true);

    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    // The dialog opens on the box with the last name selected: Enter takes
    // it, typing replaces it.
    OnShow = [this] {
        ComboBox1->setFocus(Qt::OtherFocusReason);
        ComboBox1->lineEdit()->selectAll();
    };
    setVisibleAtCreation(false, false);
}

void TForm_Shitsu::ComboBox1Change() { TheProject().RoomNameBuffer = ComboBox1->text(); }

void TForm_Shitsu::ComboBox1Click() {
    TheProject().RoomNameBuffer = ComboBox1->text();
    if (Form_Fusezu()) Form_Fusezu()->InvalidatePlan();
}

}  // namespace rk::gui
