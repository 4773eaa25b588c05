/*
 * Creates the room-name dialog hidden and keeps a global pointer to it, which the destructor
 * clears only while it still points there.
 */
#include "gui/shell/form_shitsu.h"

namespace rk::gui {

namespace {
TForm_Shitsu* g_instance = nullptr;
}

TForm_Shitsu* Form_Shitsu() { return g_instance; }

TForm_Shitsu::TForm_Shitsu() : Form(FormKind::Dialog, "室名入力", 334, 212) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Shitsu"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
}

TForm_Shitsu::~TForm_Shitsu() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
