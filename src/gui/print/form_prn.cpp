#include "gui/print/form_prn.h"

namespace rk::gui {

namespace {
TForm_Prn* g_instance = nullptr;
}

TForm_Prn* Form_Prn() { return g_instance; }

TForm_Prn::TForm_Prn() : Form(FormKind::Dialog, "   印  刷", 520, 430) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Prn"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
}

TForm_Prn::~TForm_Prn() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
