#pragma once
// The general-items window (一般事項): an MDI child, open from start-up, the
// front window after start-up. Three pages of labels, edit fields, a memo,
// combo boxes and check boxes; the items themselves, their lists and what the
// handlers compute live in core (core/model/general_items.h).
#include <array>
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

class QResizeEvent;

namespace rk::gui {

class TForm_Ippan : public Form, public SingleInstance<TForm_Ippan> {
public:
    TForm_Ippan();

    // Puts the start values of the general items into the controls. Runs at
    // creation and on New.
    void FillGeneralItemsForm();
    // Derives the model values from the controls and shows each message of
    // the derivation. Runs before the plan window, the input check and
    // printing, and when the window is deactivated.
    void ApplyGeneralItems();
    // The plan name (計画名), the text of Edit2; empty while there is none.
    std::string PlanName() const;

    // The controls as a plain value (texts, list positions, ticks).
    GeneralItemsForm ReadForm() const;
    // Sets the controls in the given order, as code sets them: the edit,
    // memo and check-box handlers run. Used when a project file is opened.
    void PutFormAssignments(const std::vector<FormAssignment>& assignments);

    // The controls by designer number (Edit1..Edit54, ComboBox1..ComboBox63,
    // CheckBox1..CheckBox108); index 0 and the numbers the window does not
    // have (Edit7..Edit10, Edit16..Edit20, Edit26..Edit30) are null. Each
    // control also carries its designer name as its object name.
    std::array<gui::Edit*, GeneralItemsForm::lastEdit + 1> Edits{};
    std::array<gui::ComboBox*, GeneralItemsForm::lastCombo + 1> ComboBoxes{};
    std::array<gui::CheckBox*, GeneralItemsForm::lastCheckBox + 1> CheckBoxes{};
    // The same, checked (std::out_of_range outside the arrays).
    gui::Edit*& edit(int n) { return Edits.at(static_cast<size_t>(n)); }
    gui::Edit* edit(int n) const { return Edits.at(static_cast<size_t>(n)); }
    gui::ComboBox*& comboBox(int n) { return ComboBoxes.at(static_cast<size_t>(n)); }
    gui::ComboBox* comboBox(int n) const { return ComboBoxes.at(static_cast<size_t>(n)); }
    gui::CheckBox*& checkBox(int n) { return CheckBoxes.at(static_cast<size_t>(n)); }
    gui::CheckBox* checkBox(int n) const { return CheckBoxes.at(static_cast<size_t>(n)); }
    // The controls the core names (FormCombo, Stage).
    gui::ComboBox* combo(FormCombo c) const { return comboBox(ComboNumber(c)); }
    gui::CheckBox* mark(FormCombo row, Stage stage) const { return checkBox(MarkBox(row, stage)); }
    Memo* Memo1 = nullptr;
    // The plan-name field (Edits[2]).
    gui::Edit* Edit2 = nullptr;
    PageControl* PageControl1 = nullptr;
    TabSheet* TabSheet1 = nullptr;  // 一般事項(1)
    TabSheet* TabSheet2 = nullptr;  // 一般事項(2), in front at the first show
    TabSheet* TabSheet3 = nullptr;  // 一般事項(3)

    // ---- Handlers (wired to the controls; public so that tests can see them run).

    // The plan number decides which column is being worked on.
    void Edit1Change();
    // Enter in one of the sixteen text fields moves to the next of its chain.
    void EditKeyPress(int editNumber, int& key);
    // Floor-area fields Edit11..15, Edit21..25: on change and on leaving.
    void FloorAreaCheck(int editNumber);
    // Leaving a user-defined element field Edit31..54.
    void UserElementExit(int editNumber);
    // The memo keeps eight lines.
    void Memo1Change();
    void Memo1KeyPress(int& key);
    // 建物仕様 rows: the change handlers set the weight class and preset the
    // unit loads; the clicks of CheckBox37..40 only preset.
    void WeightComboChange();
    void WeightBoxClick();
    // ComboBox57..60 changed by the user: the one-storey guard.
    void SecondStoreyLoadChange(int comboNumber);

    // The next field of an Enter chain, 0 for a field outside the chains.
    static int NextInEnterChain(int editNumber);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Builds the pages and their controls (form_ippan_layout.cpp).
    void CreateControls();
    void WireHandlers();
    void SetPlanColumn(PlanColumn column);
    ComboValue ReadCombo(int n) const;
    // Puts a combo value as code does: the entry it selects, or its text
    // with no entry selected. Runs no handler.
    void PutCombo(int n, const ComboValue& v);
    // Puts a whole window value, in the order of the start values: edit
    // fields, memo, combo boxes, check boxes, user-defined elements.
    void PutForm(const GeneralItemsForm& f);
    void PutUnitLoads(const GeneralItemsForm& f);
};

// The one instance, created at start-up; null before and after the run.
TForm_Ippan* Form_Ippan();

}  // namespace rk::gui
