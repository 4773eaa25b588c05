/*
 * Builds the version window from three fixed labels, the first in a bold 14 font. It keeps a
 * global pointer to the window from construction until the destructor, which clears the pointer
 * only while it still points there.
 */
#include "gui/shell/form_ver.h"

#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {
TForm_Ver* g_instance = nullptr;
}

TForm_Ver* Form_Ver() { return g_instance; }

TForm_Ver::TForm_Ver() : Form(FormKind::StayOnTop, "バージョン情報", 360, 150) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Ver"));
    setColor(clSilver);
    Label1 = new Label(this, "ロクサム  バージョン 5");
    Label1->setBounds(24, 20, 320, 24);
    Label1->setFont(MakeFont("ＭＳ Ｐゴシック", 14, FontBold));
    Label2 = new Label(this, "木造住宅の耐震診断（保有耐力診断法）");
    Label2->setBounds(24, 60, 320, 20);
    Label3 = new Label(this, "「木造住宅の耐震診断と補強方法」2012年改訂版による");
    Label3->setBounds(24, 88, 320, 20);
}

TForm_Ver::~TForm_Ver() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
