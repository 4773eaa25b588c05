/*
 * Shows a maximised, titled main window and returns Qt's event-loop exit code.
 */
#include "gui/shell/app.h"

#include <QApplication>
#include <QMainWindow>

namespace rk::gui {
int RunProgram(QApplication& app) {
    QMainWindow w;
    w.setWindowTitle(" ロクサムv5 -  .rk5");
    w.showMaximized();
    return app.exec();
}
}  // namespace rk::gui
