#pragma once
// The print-selection dialog (印刷): two check lists on two tabs, the
// diagnosis and reinforcement sheets and the hardware plans with the
// N-value sheets. A print button prints every checked sheet of its list, in
// list order, each as one job of one print run.
#include <string>
#include <vector>

#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_Prn : public Form, public SingleInstance<TForm_Prn> {
public:
    TForm_Prn();

    // Button1 and Button3 start disabled.
    void FormCreate();
    // Empties the diagnosis list and disables Button1 and Button3.
    void ClearPrnSheetList();
    // Empties both lists, applies the general items and refreshes the
    // project's images, captions the tabs by the snow case and fills the
    // lists by the storey count and the result state.
    void FormShow();
    // 全て Check On / 全て Off / On/Off反転 of the diagnosis list.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Prints the checked sheets of the diagnosis list.
    void Button4Click();
    // Empties the diagnosis list and closes the dialog.
    void Button5Click();
    // The same three for the N-value list.
    void Button6Click();
    void Button7Click();
    void Button8Click();
    // Prints the checked sheets of the N-value list.
    void Button9Click();
    // Empties the N-value list and closes the dialog.
    void Button10Click();

    // The sheets the print buttons print now: each checked entry whose index
    // the list of the current result state holds, in list order (CheckedSheets).
    std::vector<SheetToPrint> CheckedDiagnosisSheets() const;
    std::vector<SheetToPrint> CheckedNValueSheets() const;
    // Prints the sheets as one run, each as one job, on the general-items
    // window's values as they are now; nothing to print begins no run. A
    // press that asks for a PDF file proposes the plan name with `nameTail`
    // and ".pdf" in the project's folder.
    void PrintSheetList(const std::vector<SheetToPrint>& sheets, const std::string& nameTail = {}) const;

    // The clock of the sheets' date texts: the machine's unless replaced.
    SheetClock Clock = NowLocal;

    Label* Label1;
    Panel* Shape1;
    Label* Label4;
    PageControl* PageControl1;
    TabSheet* TabSheet1;
    CheckListBox* CheckListBox1;
    Button* Button1;
    Button* Button2;
    Button* Button3;
    Button* Button4;
    Button* Button5;
    Label* Label3;
    Label* Label2;
    TabSheet* TabSheet2;
    CheckListBox* CheckListBox2;
    Button* Button6;
    Button* Button7;
    Button* Button8;
    Button* Button9;
    Button* Button10;
    Label* Label6;
    Label* Label5;

private:
    void SetAll(CheckListBox* list, bool on);
    void Invert(CheckListBox* list);
    // Fills the list with the entries' texts; whether there were any.
    bool Fill(CheckListBox* list, const std::vector<ListEntry>& entries);
    std::vector<SheetToPrint> Checked(const CheckListBox* box, PrintList list) const;
    void Close();
};

// The one instance, created at start-up; null before and after the run.
TForm_Prn* Form_Prn();

}  // namespace rk::gui
