#pragma once
// The wall-table build behind the main window's input-check command.
namespace rk::gui {

class TMain_Form;

// Attaches the build of the wall tables of both storeys to the main window.
// A build that fails part-way clears the four tables and CalcOpenFlag before
// its error reaches the error box, so the next input check builds again.
void AttachWallTableCommands(TMain_Form& main);

}  // namespace rk::gui
