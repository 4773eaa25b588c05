#pragma once
// The general-items window: an MDI child, open from start-up, the front
// window after start-up.
#include <string>

#include <vector>

#include "core/shell/general_items.h"
#include "gui/platform/form.h"

namespace rk::gui {

class TForm_Ippan : public Form {
public:
    TForm_Ippan();
    ~TForm_Ippan() override;

    // Puts the start values of the general items into the controls. Runs at
    // creation and on New.
    void FillGeneralItemsForm();
    // Derives the model values from the controls. Runs before the plan window,
    // the input check and printing, and when the window is deactivated.
    void ApplyGeneralItems();
    // The plan name (計画名), the text of Edit2; empty while there is none.
    std::string PlanName() const;

    // The controls as a plain value (texts, list positions, ticks).
    GeneralItemsForm ReadForm() const;
    // Sets the controls in the given order, as code sets them: the edit,
    // memo and check-box handlers run. Used when a project file is opened.
    void PutFormAssignments(const std::vector<FormAssignment>& assignments);

    // The plan-name field; the window's controls create it.
    Edit* Edit2 = nullptr;
};

// The one instance, created at start-up; null before and after the run.
TForm_Ippan* Form_Ippan();

}  // namespace rk::gui
