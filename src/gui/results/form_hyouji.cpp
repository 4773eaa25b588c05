#include "gui/results/form_hyouji.h"

namespace rk::gui {

TForm_Hyouji* Form_Hyouji() { return TForm_Hyouji::instance(); }

TForm_Hyouji::TForm_Hyouji() : Form(FormKind::ToolWindow, "詳細表示", 976, 167) {
    setObjectName(QStringLiteral("Form_Hyouji"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
    centreOnDesktop();
}

}  // namespace rk::gui
