#pragma once
// The project files behind the main window's Open, Save, Save As and the
// close question: reading a file into the project and the general-items
// window, and writing the project in the current format.
namespace rk::gui {

class TMain_Form;

// Attaches the project-file operations to the main window's hooks:
// - OpenProjectFile reads and checks the whole file first; a file that cannot
//   be read or does not fit the format throws (InOutError, ProjectFileError)
//   before anything changes. Then it resets the project and the general-items
//   window and loads the file into both.
// - SaveProjectToImages refreshes the project's general items from the window.
// - WriteProjectFile writes the current format (atomically; throws
//   EncodingError naming the field or InOutError, and writes nothing then).
void AttachProjectCommands(TMain_Form& main);

}  // namespace rk::gui
