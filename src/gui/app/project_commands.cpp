#include "gui/app/project_commands.h"

#include "core/model/model.h"
#include "core/model/project_file.h"
#include "gui/platform/dialogs.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

void OpenFile(ProjectFormat format, const std::string& path) {
    // Read and check the whole file before the project or the window changes.
    const LoadedProject f = format == ProjectFormat::V5 ? ReadProjectFile(path) : ReadProjectFileV4(path);
    Project& p = TheProject();
    ClearProjectData(p);
    ClearReservedStoreySlot(p);
    Form_Ippan()->FillGeneralItemsForm();
    LoadProjectFromImages(p, f);
    Form_Ippan()->PutFormAssignments(f.FormAssignments);
    // Opened: tell which texts lost characters the file could not hold.
    if (const std::string message = ReplacedCharactersMessage(f); !message.empty()) Dialogs::showMessage(message);
}

void SaveImages() { SaveProjectToImages(TheProject(), Form_Ippan()->ReadForm()); }

void WriteFile(const std::string& path) { WriteProjectFile(TheProject(), path); }

}  // namespace

void AttachProjectCommands(TMain_Form& main) {
    main.OpenProjectFile = OpenFile;
    main.SaveProjectToImages = SaveImages;
    main.WriteProjectFile = WriteFile;
}

}  // namespace rk::gui
