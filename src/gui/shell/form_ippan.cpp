#include "gui/shell/form_ippan.h"

namespace rk::gui {

namespace {
TForm_Ippan* g_instance = nullptr;
}

TForm_Ippan* Form_Ippan() { return g_instance; }

TForm_Ippan::TForm_Ippan() : Form(FormKind::MdiChild, "一般事項", 980, 639) {
    g_instance = this;
    setObjectName(QStringLiteral("Form_Ippan"));
    setColor(clSilver);
    setVisibleAtCreation(true);
    FillGeneralItemsForm();
}

TForm_Ippan::~TForm_Ippan() {
    if (g_instance == this) g_instance = nullptr;
}

void TForm_Ippan::FillGeneralItemsForm() {
    // The controls and their start values come with the general items.
}

void TForm_Ippan::ApplyGeneralItems() {
    // The derivation of the model values comes with the general items.
}

GeneralItemsForm TForm_Ippan::ReadForm() const { return DefaultGeneralItemsForm(); }

void TForm_Ippan::PutFormAssignments(const std::vector<FormAssignment>&) {}

std::string TForm_Ippan::PlanName() const { return Edit2 ? Edit2->text() : std::string(); }

}  // namespace rk::gui
