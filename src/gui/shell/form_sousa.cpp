/*
 * Creates the operation-overview window hidden and keeps a global pointer to it, which the
 * destructor clears only while it still points there.
 */
#include "gui/shell/form_sousa.h"

namespace rk::gui {

namespace {
TForm_Sousa* g_instance = nullptr;
}

TForm_Sousa* Form_Sousa() { return g_instance; }

TForm_Sousa::TForm_Sousa() : Form(FormKind::Normal, "操作の概要", 825, 443) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Sousa"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
}

TForm_Sousa::~TForm_Sousa() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
