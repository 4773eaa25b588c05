#pragma once
// The main window: the MDI frame with the program's menu.
#include <functional>
#include <string>

#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

enum class ProjectFormat { V4, V5 };

class TMain_Form : public MdiFrame, public SingleInstance<TMain_Form> {
public:
    // Runs the creation steps: maximised, shown, titled, project reset.
    TMain_Form();

    // The window titles.
    static constexpr const char* kTitleNoFile = " ロクサムv5 -  .rk5";
    static constexpr const char* kTitleOpened = " ロクサム -";
    static constexpr const char* kTitleSaved = " ロクサムv5 -";
    // The file dialogs' filters.
    static constexpr const char* kFilterV4 = "ロクサム(*.rk4)|*.rk4";
    static constexpr const char* kFilterV5 = "ロクサム(*.rk5)|*.rk5";
    // The printer set-up dialog's caption.
    static constexpr const char* kPrinterSetupCaption = "プリンタの設定";

    // Hides the input-check, version and operation-overview windows, in this order.
    void HideTransientWindows();
    // After New and Open: the result windows show nothing of the previous
    // project and wait hidden for the next run.
    void ClearResultWindows();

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

    // Attached by the project files (project_commands.h). OpenProjectFile
    // reads and checks the whole file of the format and only then loads it
    // into the model and the windows; it throws, changing nothing, when the
    // file cannot be read or does not fit. SaveProjectToImages copies the
    // general-items window into the model's items; WriteProjectFile writes
    // the current format to the path and throws when it cannot, leaving the
    // file that was there as it was.
    std::function<void(ProjectFormat format, const std::string& path)> OpenProjectFile;
    std::function<void()> SaveProjectToImages;
    std::function<void(const std::string& path)> WriteProjectFile;
    // Fails (std::logic_error) naming the first of the hooks above that is
    // not attached: the program does not start without them.
    void requireHooks() const;

    // Whether the file Save would write now differs from the one of the last
    // New, Open or successful save (the general items as their window holds
    // them), and making the project of now the unchanged one.
    bool projectChanged() const;
    void markProjectUnchanged();

    // The dialogs' proposed save name (the plan name + ".rk5").
    std::string SaveDialogFileName;

    // New and Open on a changed project ask this first.
    static constexpr const char* kSaveChangesQuestion = " 現在の計画を保存しますか？ ";
    static constexpr const char* kSaveChangesCaption = "　 ロクサムv5";

    // Shown when the plan name cannot name the file of the save, before
    // anything is saved: a folder separator, and, where the file is saved
    // under the plan name without a dialog, a leading "." (a hidden file)
    // or a control character.
    static constexpr const char* kPlanNameSeparatorMessage =
        "計画名に「/」や「\\」は使えません！（保存をキャンセルします）";
    static constexpr const char* kPlanNameHiddenFileMessage =
        "計画名が「.」で始まるか制御文字を含むため、ファイル名にできません！（保存をキャンセルします）";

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
    // New and Open: on a changed project asks whether to save it first.
    // Returns true when the command goes on: the project was unchanged, the
    // answer was No, or Yes and the save wrote its file.
    bool SaveChangesFirst();
    // Opens the chosen file through OpenProjectFile, then names it and sets the title.
    void OpenUnder(ProjectFormat format, const std::string& file);
    // Save; returns true when a file was written.
    bool SaveProject();
    // Writes the project to path and marks it unchanged; throws when it
    // cannot (see WriteProjectFile).
    void SaveUnder(const std::string& path);
    // Proposes plan + ".rk5" in the save dialog (in `folder`, or the working
    // folder) and writes the chosen file; false when the dialog was
    // cancelled. With askBeforeReplacing the dialog confirms a chosen file
    // that exists.
    bool SaveThroughDialog(const std::string& plan, bool askBeforeReplacing = false, const std::string& folder = {});
    // The main window's open and save dialogs make the folder of the file
    // chosen in them the working folder; no other dialog moves it.
    static void MoveWorkingFolderTo(const std::string& chosenFile);
    // Shows the message and returns true when the plan name cannot name the
    // file of the save (PlanNameCanNameFile).
    static bool RefusePlanName(const std::string& plan, bool withoutDialog);
};

// The one instance, created first at start-up; null before and after the run.
TMain_Form* Main_Form();

}  // namespace rk::gui
