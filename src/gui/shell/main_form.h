#pragma once
// The main window: the MDI frame with the program's menu.
#include <functional>
#include <string>

#include "gui/platform/form.h"

namespace rk::gui {

enum class ProjectFormat { V4, V5 };

class TMain_Form : public MdiFrame {
public:
    // Runs the creation steps: maximised, shown, titled, project reset.
    TMain_Form();
    ~TMain_Form() override;

    // The window titles.
    static constexpr const char* kTitleNoFile = " ロクサムv5 -  .rk5";
    static constexpr const char* kTitleOpened = " ロクサム -";
    static constexpr const char* kTitleSaved = " ロクサムv5 -";
    // The file dialogs' filters.
    static constexpr const char* kFilterV4 = "ロクサム(*.rk4)|*.rk4";
    static constexpr const char* kFilterV5 = "ロクサム(*.rk5)|*.rk5";

    // Hides the input-check, version and operation-overview windows, in this order.
    void HideTransientWindows();

    // Menu handlers.
    void File1Click();
    void N8Click();
    void N7Click();
    void N81Click();
    void N82Click();
    void N10Click();
    void SaveAs1Click();
    void N12Click();
    void N13Click();
    void N22Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N1Click();
    void About2Click();
    void FormCloseQuery(bool& canClose);

    // Attached by the project files. OpenProjectFile reads the chosen file of
    // the format into the model and the windows and sets the title;
    // SaveProjectToImages copies the windows and registers into the file
    // image; WriteProjectFile writes the current format to the path.
    std::function<void(ProjectFormat format, const std::string& path)> OpenProjectFile;
    std::function<void()> SaveProjectToImages;
    std::function<void(const std::string& path)> WriteProjectFile;
    // Attached by the wall tables: builds the tables of both storeys.
    std::function<void()> BuildWallTables;

    // The dialogs' proposed save name (the plan name + ".rk5").
    std::string SaveDialogFileName;

    MenuItem* File1;
    MenuItem* N7;
    MenuItem* N8;
    MenuItem* N81;
    MenuItem* N82;
    MenuItem* N9;
    MenuItem* N10;
    MenuItem* SaveAs1;
    MenuItem* N11;
    MenuItem* N12;
    MenuItem* N13;
    MenuItem* N14;
    MenuItem* N22;
    MenuItem* N2;
    MenuItem* N3;
    MenuItem* N5;
    MenuItem* About1;
    MenuItem* N1;
    MenuItem* About2;

private:
    void SaveUnder(const std::string& path);
};

// The one instance, created first at start-up; null before and after the run.
TMain_Form* Main_Form();

}  // namespace rk::gui
