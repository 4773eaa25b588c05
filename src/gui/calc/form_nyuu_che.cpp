#include "gui/calc/form_nyuu_che.h"

namespace rk::gui {

namespace {
TForm_nyuu_che* g_instance = nullptr;
}

TForm_nyuu_che* Form_nyuu_che() { return g_instance; }

TForm_nyuu_che::TForm_nyuu_che() : Form(FormKind::StayOnTop, "入力チェック", 775, 212) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_nyuu_che"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
}

TForm_nyuu_che::~TForm_nyuu_che() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace rk::gui
