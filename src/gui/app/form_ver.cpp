/*
 * Builds the version window: four fixed labels with the program's name, version, method and
 * standard, and an OK button that hides the window. The one instance is created at start-up and
 * reached through Form_Ver.
 */
#include "gui/app/form_ver.h"

#include "gui/platform/fonts.h"

namespace rk::gui {

TForm_Ver* Form_Ver() { return TForm_Ver::instance(); }

TForm_Ver::TForm_Ver() : Form(FormKind::StayOnTop, "バージョン情報", 400, 210) {
    setObjectName(QStringLiteral("Form_Ver"));
    setColor(clSilver);

    Label1 = new Label(this, "ロクサム");
    Label1->setBounds(32, 20, 340, 32);
    Label1->setFont(MakeFont("ＭＳ Ｐゴシック", 20, FontBold));
    Label2 = new Label(this, "バージョン 5 （ロクサムv5）");
    Label2->setBounds(32, 62, 340, 18);
    Label2->setFont(MakeFont("ＭＳ Ｐゴシック", 11));
    Label3 = new Label(this, "木造住宅の耐震診断　保有耐力診断法");
    Label3->setBounds(32, 96, 350, 16);
    Label4 = new Label(this, "「木造住宅の耐震診断と補強方法」2012年改訂版 準拠");
    Label4->setBounds(32, 118, 350, 16);

    Button1 = new Button(this, "OK");
    Button1->setName("Button1");
    Button1->setBounds(148, 160, 105, 32);
    // Being both the default and the cancel button lets Enter and Esc run the same OnClick that
    // hides the window.
    Button1->setDefaultButton(true);
    Button1->setCancelButton(true);
    Button1->OnClick = [this] { hide(); };
    setOpensInsideFrame(true);
}

}  // namespace rk::gui
