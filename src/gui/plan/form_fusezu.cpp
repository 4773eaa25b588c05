#include "gui/plan/form_fusezu.h"

namespace rk::gui {

TForm_Fusezu* Form_Fusezu() { return TForm_Fusezu::instance(); }

TForm_Fusezu::TForm_Fusezu() : Form(FormKind::MdiChild, "プラン入力", 1000, 700) {
    setObjectName(QStringLiteral("Form_Fusezu"));
    setColor(clSilver);
    setVisibleAtCreation(true, true);
}

void TForm_Fusezu::InvalidatePlan() {}

}  // namespace rk::gui
