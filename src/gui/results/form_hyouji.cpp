#include "gui/results/form_hyouji.h"

namespace rk::gui {

namespace {
TForm_Hyouji* g_instance = nullptr;
}

TForm_Hyouji* Form_Hyouji() { return g_instance; }

TForm_Hyouji::TForm_Hyouji() : Form(FormKind::ToolWindow, "詳細表示", 976, 167) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Hyouji"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
    centreOnDesktop();
}

TForm_Hyouji::~TForm_Hyouji() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
