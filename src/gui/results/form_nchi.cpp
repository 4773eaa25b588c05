#include "gui/results/form_nchi.h"

namespace rk::gui {

TForm_Nchi* Form_Nchi() { return TForm_Nchi::instance(); }

TForm_Nchi::TForm_Nchi() : Form(FormKind::MdiChild, "診断用N値", 1275, 683) {
    setObjectName(QStringLiteral("Form_Nchi"));
    setColor(clSilver);
    setVisibleAtCreation(true, true);
}

}  // namespace rk::gui
