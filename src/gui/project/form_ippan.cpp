/*
 * Gives the general-items window its behaviour; CreateControls builds the controls elsewhere. The
 * constructor builds the controls, wires the handlers and puts the start values, and from then on
 * each deactivation applies the items to the project. Values travel between the controls and the
 * core's plain GeneralItemsForm through ReadForm, PutForm and PutCombo. The core computes
 * defaults, checks, presets and the derived model values; the handlers here read the form, call
 * the core, show its messages and write any corrected values back.
 */
#include "gui/project/form_ippan.h"

#include <QResizeEvent>

#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

// True only for Edit11..15 and Edit21..25; 16..20, whose slots are null, give false.
bool IsFloorArea(int n) { return (n >= 11 && n <= 15) || (n >= 21 && n <= 25); }

}  // namespace

TForm_Ippan* Form_Ippan() { return TForm_Ippan::instance(); }

TForm_Ippan::TForm_Ippan() : Form(FormKind::MdiChild, "一般事項", 980, 639) {
    setObjectName(QStringLiteral("Form_Ippan"));
    setColor(clSilver);
    CreateControls();
    WireHandlers();
    setVisibleAtCreation(true);
    FillGeneralItemsForm();
    // Each deactivation reads all controls and applies them to the project, showing any messages.
    OnDeactivate = [this] { ApplyGeneralItems(); };
}

void TForm_Ippan::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // The guard makes a resize harmless if it arrives before CreateControls has set PageControl1;
    // after that, the pages fill the whole window.
    if (PageControl1) PageControl1->setBounds(0, 0, width(), height());
}

// ---- Plain values in and out

ComboValue TForm_Ippan::ReadCombo(int n) const {
    const ComboBox* c = comboBox(n);
    // Both the text and the index are kept, so a typed text that no entry holds survives a read
    // and put back.
    return {c->text(), c->itemIndex()};
}

void TForm_Ippan::PutCombo(int n, const ComboValue& v) {
    ComboBox* c = comboBox(n);
    // An index in range selects that entry. Any other index, such as -1 or an index beyond a
    // shortened list, selects nothing and puts the saved text in the box instead.
    if (v.index >= 0 && v.index < c->itemCount()) {
        c->setItemIndex(v.index);
    } else {
        c->setItemIndex(-1);
        c->setText(v.text);
    }
    // A long entry shows its beginning.
    if (c->lineEdit()) c->lineEdit()->setCursorPosition(0);
}

GeneralItemsForm TForm_Ippan::ReadForm() const {
    GeneralItemsForm f;
    // Null slots (Edit7..10 and others) are skipped and keep their default text.
    for (int n = 1; n <= GeneralItemsForm::lastEdit; ++n)
        if (edit(n)) f.edit(n) = edit(n)->text();
    f.MemoLines = Memo1->lines();
    for (int n = 1; n <= GeneralItemsForm::lastCombo; ++n) f.comboBox(n) = ReadCombo(n);
    for (int n = 1; n <= GeneralItemsForm::lastCheckBox; ++n) f.checkBox(n) = checkBox(n)->checked();
    return f;
}

void TForm_Ippan::PutForm(const GeneralItemsForm& f) {
    // The fixed fields are listed because a loop over 1..lastEdit would reach the null slots; the
    // user-defined elements are put last, after the check boxes.
    for (int n : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) edit(n)->setText(f.edit(n));
    Memo1->setLines(f.MemoLines);
    for (int n = 1; n <= GeneralItemsForm::lastCombo; ++n) PutCombo(n, f.comboBox(n));
    for (int n = 1; n <= GeneralItemsForm::lastCheckBox; ++n) checkBox(n)->setChecked(f.checkBox(n));
    for (int n = kFirstUserElementEdit; n <= kLastUserElementEdit; ++n) edit(n)->setText(f.edit(n));
}

void TForm_Ippan::PutUnitLoads(const GeneralItemsForm& f) {
    // Only the unit-load boxes are rewritten; every other control keeps what the user set.
    for (FormCombo load : kUnitLoadCombos) PutCombo(ComboNumber(load), f.combo(load));
}

void TForm_Ippan::PutFormAssignments(const std::vector<FormAssignment>& assignments) {
    Project& p = TheProject();
    for (const FormAssignment& a : assignments) {
        switch (a.kind) {
            case FormAssignment::EditText:
                edit(a.number)->setText(a.text);
                break;
            case FormAssignment::MemoAppend:
                Memo1->addLine(a.text);
                break;
            case FormAssignment::MemoClear:
                Memo1->clear();
                break;
            case FormAssignment::CheckTick:
                checkBox(a.number)->setChecked(a.value != 0);
                break;
            case FormAssignment::ComboText:
            case FormAssignment::ComboIndex:
            case FormAssignment::ComboTyped: {
                // What the setting makes of the box is the core's rule.
                GeneralItemsForm scratch;
                // The box's current value is copied into a scratch form, the core applies the
                // single assignment to it, and the result is put back; the rest of the scratch
                // form is unused.
                scratch.comboBox(a.number) = ReadCombo(a.number);
                ApplyFormAssignments({a}, scratch, p);
                PutCombo(a.number, scratch.comboBox(a.number));
                break;
            }
            case FormAssignment::SetStoreyCount:
            case FormAssignment::SetGridModule: {
                GeneralItemsForm unused;
                // Storey count and grid module change only the project; the form value is thrown
                // away.
                ApplyFormAssignments({a}, unused, p);
                break;
            }
        }
    }
}

// ---- Start values, applying the items, the plan name

void TForm_Ippan::FillGeneralItemsForm() {
    Project& p = TheProject();
    // The model values first: the handlers that run while the controls are
    // set (the unit-load presets) see the start storey count.
    SetGeneralItemDefaults(p);
    PutForm(DefaultGeneralItemsForm());
    // Calling this again after PutForm returns the model to the defaults, whatever the handlers
    // set while the controls were being put.
    SetGeneralItemDefaults(p);
}

void TForm_Ippan::ApplyGeneralItems() {
    std::vector<std::string> messages;
    // rk:: selects the core's free function; unqualified, the name would resolve to this member
    // and call itself.
    rk::ApplyGeneralItems(TheProject(), ReadForm(), messages);
    for (const std::string& m : messages) Dialogs::showMessage(m);
}

// Edit2 is null until CreateControls has run.
std::string TForm_Ippan::PlanName() const { return Edit2 ? Edit2->text() : std::string(); }

// ---- Handlers

void TForm_Ippan::WireHandlers() {
    edit(1)->OnChange = [this] { Edit1Change(); };
    for (int n = 1; n <= 25; ++n) {
        // Only fields with a successor get the key handler: 1..6, 11..15 and 21..25.
        if (!edit(n) || NextInEnterChain(n) == 0) continue;
        edit(n)->OnKeyPress = [this, n](int& key) { EditKeyPress(n, key); };
    }
    for (int n = 11; n <= 25; ++n) {
        if (!IsFloorArea(n)) continue;
        edit(n)->OnChange = [this, n] { FloorAreaCheck(n); };
        edit(n)->OnExit = [this, n] { FloorAreaCheck(n); };
    }
    for (int n = kFirstUserElementEdit; n <= kLastUserElementEdit; ++n)
        edit(n)->OnExit = [this, n] { UserElementExit(n); };
    Memo1->OnChange = [this] { Memo1Change(); };
    Memo1->OnKeyPress = [this](int& key) { Memo1KeyPress(key); };
    // The two 建物仕様 rows: their boxes preset the unit loads, their combo
    // boxes set the weight class first.
    const FormCombo weight = FormCombo::BuildingWeight;
    for (FormCombo row : {weight, SecondRow(weight)}) {
        // Both stages' boxes of a row share one handler; it reads the whole form rather than which
        // box was clicked.
        for (Stage stage : {Stage::Now, Stage::After}) mark(row, stage)->OnClick = [this] { WeightBoxClick(); };
        combo(row)->OnChange = [this] { WeightComboChange(); };
    }
    // The second storey's unit loads: those one storey does not ask for.
    for (FormCombo load : kUnitLoadCombos) {
        // Loads that one storey also asks for get no guard.
        if (UnitLoadApplies(load, 1)) continue;
        const int n = ComboNumber(load);
        combo(load)->OnChange = [this, n] { SecondStoreyLoadChange(n); };
    }
}

// Four chains: 1→2→3→4→11, 5→6→1, 11→…→15→11, and 21→…→25→21. Edit4 leads into the first
// floor-area row, and each row wraps around on itself.
int TForm_Ippan::NextInEnterChain(int editNumber) {
    switch (editNumber) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 11;
        case 5: return 6;
        case 6: return 1;
        case 15: return 11;
        case 25: return 21;
        default:
            if (IsFloorArea(editNumber)) return editNumber + 1;
            return 0;
    }
}

void TForm_Ippan::EditKeyPress(int editNumber, int& key) {
    // Only Enter (character 13) is handled.
    if (key != 13) return;
    const int next = NextInEnterChain(editNumber);
    if (next == 0) return;
    edit(next)->focusAtEnd();
    // Clearing the key keeps the field from also receiving Enter.
    key = 0;
}

void TForm_Ippan::Edit1Change() {
    const PlanNumberResult r = PlanNumberChanged(edit(1)->text());
    // A plan number that is not an integer is only reported: the file load
    // sets this field too, and must go on.
    if (r.message) Dialogs::showMessage(*r.message);
    // Unchanged leaves the columns' editability as it was.
    if (r.column != PlanColumn::Unchanged) SetPlanColumn(r.column);
}

void TForm_Ippan::SetPlanColumn(PlanColumn column) {
    const bool current = column == PlanColumn::Current;
    // The column not being worked on is read-only and greyed.
    auto field = [](gui::Edit* e, bool editable) {
        e->setReadOnly(!editable);
        e->setColor(editable ? clWindow : clBtnFace);
    };
    for (int n = 11; n <= 15; ++n) field(edit(n), current);
    // Current makes 11..15 editable and 21..25 read-only; otherwise it is the reverse. The memo
    // follows the 21..25 side.
    for (int n = 21; n <= 25; ++n) field(edit(n), !current);
    Memo1->setReadOnly(current);
    Memo1->setColor(current ? clBtnFace : clWindow);
    for (int n = 1; n <= GeneralItemsForm::lastCheckBox; ++n) {
        // A box is editable when its stage matches the column: Now boxes with Current, the other
        // boxes otherwise.
        const bool editable = (MarkStage(n) == Stage::Now) == current;
        CheckBox* b = checkBox(n);
        b->setEnabled(editable);
        // An editable box is white on the silver window, the other one grey.
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, ToQColor(editable ? clSilver : clGray));
        pal.setColor(QPalette::Base, ToQColor(editable ? clWindow : clGray));
        b->setPalette(pal);
        // Without autoFill, the palette's Window colour is not painted behind the box.
        b->setAutoFillBackground(true);
    }
}

void TForm_Ippan::FloorAreaCheck(int editNumber) {
    if (auto m = CheckFloorArea(editNumber, edit(editNumber)->text())) Dialogs::showMessage(*m);
}

void TForm_Ippan::UserElementExit(int editNumber) {
    if (auto m = CheckUserElement(TheProject(), editNumber, edit(editNumber)->text())) Dialogs::showMessage(*m);
}

void TForm_Ippan::Memo1Change() {
    std::vector<std::string> lines = Memo1->lines();
    // LimitMemoLines trims the lines in place; only when it returns a message is the memo
    // rewritten and the message shown.
    if (auto m = LimitMemoLines(lines)) {
        Memo1->setLines(lines);
        Dialogs::showMessage(*m);
    }
}

void TForm_Ippan::Memo1KeyPress(int& key) {
    // Enter is swallowed once the memo already has more than memoLines lines.
    if (key == 13 && Memo1->lineCount() > GeneralItemsForm::memoLines) key = 0;
}

void TForm_Ippan::WeightComboChange() {
    GeneralItemsForm f = ReadForm();
    // The same as WeightBoxClick, except that it passes true to ApplyUnitLoadPresets.
    ApplyUnitLoadPresets(TheProject(), f, true);
    PutUnitLoads(f);
}

void TForm_Ippan::WeightBoxClick() {
    GeneralItemsForm f = ReadForm();
    ApplyUnitLoadPresets(TheProject(), f, false);
    PutUnitLoads(f);
}

void TForm_Ippan::SecondStoreyLoadChange(int comboNumber) {
    GeneralItemsForm f = ReadForm();
    if (auto m = OneStoreyGuard(TheProject(), f, comboNumber)) {
        Dialogs::showMessage(*m);
        // When the guard reports, the core's corrected value is put back through PutCombo, which
        // runs no handler, so this handler is not re-entered.
        PutCombo(comboNumber, f.comboBox(comboNumber));
    }
}

}  // namespace rk::gui
