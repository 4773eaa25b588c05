#include "gui/results/form_nchi.h"

namespace rk::gui {

namespace {
TForm_Nchi* g_instance = nullptr;
}

TForm_Nchi* Form_Nchi() { return g_instance; }

TForm_Nchi::TForm_Nchi() : Form(FormKind::MdiChild, "診断用N値", 1275, 683) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Nchi"));
    setColor(clSilver);
    setVisibleAtCreation(true, true);
}

TForm_Nchi::~TForm_Nchi() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
