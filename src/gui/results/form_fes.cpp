#include "gui/results/form_fes.h"

namespace rk::gui {

namespace {
TForm_Fes* g_instance = nullptr;
}

TForm_Fes* Form_Fes() { return g_instance; }

TForm_Fes::TForm_Fes() : Form(FormKind::MdiChild, "評点算定", 1279, 698) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Fes"));
    setColor(clSilver);
    setVisibleAtCreation(true, false);
}

TForm_Fes::~TForm_Fes() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
