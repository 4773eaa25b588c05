#include "gui/print/form_prn.h"

namespace rk::gui {

TForm_Prn* Form_Prn() { return TForm_Prn::instance(); }

TForm_Prn::TForm_Prn() : Form(FormKind::Dialog, "   印  刷", 520, 430) {
    setObjectName(QStringLiteral("Form_Prn"));
    setColor(clSilver);
    setVisibleAtCreation(false, false);
}

}  // namespace rk::gui
