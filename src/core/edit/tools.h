#pragma once
// The tool panel of the plan window as plain data.
//
// The pressed tool button is the current tool and the selected item of each
// list is the current choice; no other variable holds them. The window shows
// this state and writes the user's own choices into it; core routines read
// the tool and the codes from here, never from widgets.
//
// Tool buttons are numbered as the window names them: SpeedButton1 ..
// SpeedButton10 and SpeedButton51 .. SpeedButton59 (19 in all, in that fixed
// order); lists likewise ListBox1 .. ListBox12 and ListBox51 .. ListBox59 (21).
#include <array>

#include "core/canvas/canvas.h"

namespace rk {

struct ToolButton {
    bool Enabled = false;
    bool Down = false;
    bool operator==(const ToolButton&) const = default;
};

struct ToolList {
    bool Enabled = false;
    Color color = clBtnFace;
    int ItemIndex = -1;  // -1: nothing selected
    bool operator==(const ToolList&) const = default;
};

inline constexpr int kToolButtonCount = 19;
inline constexpr int kToolListCount = 21;

// The button numbers and list numbers in their fixed order.
inline constexpr std::array<int, kToolButtonCount> kToolButtonNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                                                       51, 52, 53, 54, 55, 56, 57, 58, 59};
inline constexpr std::array<int, kToolListCount> kToolListNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                   12, 51, 52, 53, 54, 55, 56, 57, 58, 59};

// Position of SpeedButtonN / ListBoxN in the fixed order; -1 for a number the
// panel does not have.
constexpr int ToolButtonIndex(int n) {
    return n >= 1 && n <= 10 ? n - 1 : n >= 51 && n <= 59 ? 10 + (n - 51) : -1;
}
constexpr int ToolListIndex(int n) {
    return n >= 1 && n <= 12 ? n - 1 : n >= 51 && n <= 59 ? 12 + (n - 51) : -1;
}

struct PlanTools {
    // As the window is created: SpeedButton1..4 and 51..54 enabled, the
    // others disabled, all up; every list disabled, clBtnFace, nothing
    // selected; neither radio button checked; the tab page 壁仕様 (TabSheet2)
    // shown until a sheet is chosen.
    PlanTools();

    std::array<ToolButton, kToolButtonCount> buttons;
    std::array<ToolList, kToolListCount> lists;
    // RadioButton1 "方向調査-済", RadioButton2 "方向調査-未": at most one checked.
    bool RadioButton1 = false;
    bool RadioButton2 = false;
    // TabSheetN of PageControl1, 1..9.
    int ActivePage = 2;

    // SpeedButtonN, ListBoxN; std::out_of_range for a number the panel lacks.
    ToolButton& SpeedButton(int n);
    const ToolButton& SpeedButton(int n) const;
    ToolList& ListBox(int n);
    const ToolList& ListBox(int n) const;

    // Whether SpeedButtonN is down.
    bool down(int n) const { return SpeedButton(n).Down; }
    // The number of the first button that is down in the fixed order, 0 when
    // none is (after any tool click exactly one is).
    int pressedTool() const;
    // ItemIndex of ListBoxN.
    int item(int n) const { return ListBox(n).ItemIndex; }

    // Checks RadioButton1 or RadioButton2 and unchecks the other.
    void checkRadio(int n);

    bool operator==(const PlanTools&) const = default;
};

}  // namespace rk
