#include "gui/plan/form_fusezu.h"

namespace rk::gui {

namespace {
TForm_Fusezu* g_instance = nullptr;
}

TForm_Fusezu* Form_Fusezu() { return g_instance; }

TForm_Fusezu::TForm_Fusezu() : Form(FormKind::MdiChild, "プラン入力", 1000, 700) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Fusezu"));
    setColor(clSilver);
    setVisibleAtCreation(true, true);
}

TForm_Fusezu::~TForm_Fusezu() {
    if (g_instance == this) g_instance = nullptr;
}

void TForm_Fusezu::InvalidatePlan() {}

}  // namespace rk::gui
