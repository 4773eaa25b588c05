/*
 * Starts and ends the program. StartProgram builds the main window, lets the caller attach its
 * project-file hooks and checks them, then creates the other windows and marks the project
 * unchanged. RunProgram wraps this around the Qt message loop, which the main window's OnClosed
 * ends, and then calls EndProgram to delete the main window.
 */
#include "gui/app/app.h"

#include <QApplication>

#include "gui/calc/form_nyuu_che.h"
#include "gui/plan/form_fusezu.h"
#include "gui/platform/application.h"
#include "gui/print/form_prn.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/project/form_ippan.h"
#include "gui/plan/form_shitsu.h"
#include "gui/app/form_sousa.h"
#include "gui/app/form_ver.h"
#include "gui/app/main_form.h"
#include "gui/app/project_commands.h"

namespace rk::gui {

TMain_Form* StartProgram(const std::function<void(TMain_Form&)>& attach) {
    auto* main = new TMain_Form();
    try {
        attach(*main);
        main->requireHooks();
    } catch (...) {
        // If attach or the hook check fails, the main window is deleted before rethrowing, so no
        // half-started main window stays behind.
        delete main;
        throw;
    }
    CreateForm<TForm_Prn>();
    CreateForm<TForm_Ver>();
    CreateForm<TForm_Shitsu>();
    CreateForm<TForm_Sousa>();
    CreateForm<TForm_nyuu_che>();
    CreateForm<TForm_Hyouji>();
    CreateForm<TForm_Fes>();
    CreateForm<TForm_Fusezu>();
    CreateForm<TForm_Nchi>();
    CreateForm<TForm_Ippan>();
    // The project of start-up is the unchanged one.
    main->markProjectUnchanged();
    return main;
}

void EndProgram() { delete Main_Form(); }

int RunProgram(QApplication& app) {
    InitApplication(app, "ロクサム");
    TMain_Form* main = StartProgram();
    // Closing the main window ends app.exec with code 0, and RunProgram returns that code after
    // EndProgram.
    main->OnClosed = [&app] { app.exit(0); };
    int rc = app.exec();
    EndProgram();
    return rc;
}

}  // namespace rk::gui
