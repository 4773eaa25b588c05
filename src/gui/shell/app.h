#pragma once
class QApplication;
namespace rk::gui {
// Creates the windows, shows the main window and runs the message loop.
int RunProgram(QApplication& app);
}
