#pragma once
// Start-up of the program: the application, the windows, the message loop.
#include <functional>

#include "gui/app/project_commands.h"

class QApplication;

namespace rk::gui {

class TMain_Form;

// Initialises the application, creates the windows, runs the message loop
// until the main window has closed and then destroys the windows.
int RunProgram(QApplication& app);

// Creates the eleven windows in their order (the main window first, the
// general-items window last, so it is the front child) and returns the main
// window. The application must be initialised. `attach` gives the main
// window its project-file hooks; a hook it leaves out stops the start-up
// with std::logic_error naming it, before any other window exists.
TMain_Form* StartProgram(const std::function<void(TMain_Form&)>& attach = AttachProjectCommands);
// Destroys the windows.
void EndProgram();

}  // namespace rk::gui
