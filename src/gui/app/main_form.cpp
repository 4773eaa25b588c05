#include "gui/app/main_form.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cctype>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_changes.h"
#include "core/model/project_file.h"
#include "core/tables/build_tables.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/fonts.h"
#include "gui/plan/form_fusezu.h"
#include "gui/print/form_prn.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_hyouji.h"
#include "gui/results/form_nchi.h"
#include "gui/project/form_ippan.h"
#include "gui/app/form_sousa.h"
#include "gui/app/form_ver.h"
#include "gui/project/the_project.h"

namespace rk::gui {

namespace {

bool EndsWithRk4(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".rk4";
}

// The general items as their window holds them now.
GeneralItemsForm ItemsOfTheWindow() {
    const TForm_Ippan* items = Form_Ippan();
    if (!items) throw std::logic_error("the general-items window does not exist");
    return items->ReadForm();
}

}  // namespace

TMain_Form* Main_Form() { return SingleInstance<TMain_Form>::instance(); }

TMain_Form::TMain_Form() {
    setObjectName(QStringLiteral("Main_Form"));
    setFont(MakeFont("ＭＳ Ｐゴシック", 9));
    setClientColor(clBtnShadow);

    File1 = addSubmenu(nullptr, "ファイル(&F)");
    N7 = addItem(File1, "新 規(&N)");
    N8 = addSubmenu(File1, "既存ファイル(&O)");
    N81 = addItem(N8, "ロクサムv4(&L)");
    N82 = addItem(N8, "ロクサムv5(&V)");
    N9 = addItem(File1, "-");
    N10 = addItem(File1, "上書保存(&S)");
    SaveAs1 = addItem(File1, "名前を付けて保存(&A)");
    N11 = addItem(File1, "-");
    N12 = addItem(File1, "印 刷(&P)");
    N13 = addItem(File1, "プリンタの設定(&U)");
    N14 = addItem(File1, "-");
    N22 = addItem(File1, "終 了(&X)");
    N2 = addItem(nullptr, "　一般事項(&G)");
    N3 = addItem(nullptr, "　プラン入力(&P)");
    N5 = addItem(nullptr, " 入力チェック(&I)");
    About1 = addSubmenu(nullptr, " ヘルプ(&H)");
    N1 = addItem(About1, "操作の概要");
    About2 = addItem(About1, "バージョン情報");

    File1->OnClick = [this] { File1Click(); };
    N8->OnClick = [this] { N8Click(); };
    N7->OnClick = [this] { N7Click(); };
    N81->OnClick = [this] { N81Click(); };
    N82->OnClick = [this] { N82Click(); };
    N10->OnClick = [this] { N10Click(); };
    SaveAs1->OnClick = [this] { SaveAs1Click(); };
    N12->OnClick = [this] { N12Click(); };
    N13->OnClick = [this] { N13Click(); };
    N22->OnClick = [this] { N22Click(); };
    N2->OnClick = [this] { N2Click(); };
    N3->OnClick = [this] { N3Click(); };
    N5->OnClick = [this] { N5Click(); };
    N1->OnClick = [this] { N1Click(); };
    About2->OnClick = [this] { About2Click(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };

    // Creation: maximised, shown, titled, and the project reset.
    if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    showMaximized();
    setCaption(kTitleNoFile);
    ClearProjectData(TheProject());
}

void TMain_Form::requireHooks() const {
    const std::pair<const char*, bool> hooks[] = {{"OpenProjectFile", static_cast<bool>(OpenProjectFile)},
                                                  {"SaveProjectToImages", static_cast<bool>(SaveProjectToImages)},
                                                  {"WriteProjectFile", static_cast<bool>(WriteProjectFile)}};
    for (const auto& [name, attached] : hooks)
        if (!attached) throw std::logic_error(std::string("start-up: the main window's ") + name + " is not attached");
}

bool TMain_Form::projectChanged() const { return ProjectChanged(TheProject(), ItemsOfTheWindow()); }

void TMain_Form::markProjectUnchanged() { MarkProjectUnchanged(TheProject(), ItemsOfTheWindow()); }

void TMain_Form::HideTransientWindows() {
    if (Form_nyuu_che()) Form_nyuu_che()->hide();
    if (Form_Ver()) Form_Ver()->hide();
    if (Form_Sousa()) Form_Sousa()->hide();
}

void TMain_Form::ClearResultWindows() {
    if (Form_Fes()) Form_Fes()->emptyResults();
    if (Form_Hyouji()) Form_Hyouji()->ClearAndHide();
    if (Form_Nchi()) Form_Nchi()->emptyResults();
}

void TMain_Form::File1Click() { HideTransientWindows(); }
void TMain_Form::N8Click() { HideTransientWindows(); }

bool TMain_Form::SaveChangesFirst() {
    if (!projectChanged()) return true;
    switch (Dialogs::askYesNoCancel(kSaveChangesQuestion, kSaveChangesCaption)) {
        case Answer::Yes: return SaveProject();
        case Answer::No: return true;
        default: return false;
    }
}

void TMain_Form::N7Click() {
    if (!SaveChangesFirst()) return;
    Form_Ippan()->maximize();
    Form_Ippan()->show();
    setCaption(kTitleNoFile);
    Project& p = TheProject();
    ClearProjectData(p);
    ClearReservedStoreySlot(p);
    Form_Ippan()->FillGeneralItemsForm();
    HideTransientWindows();
    ClearResultWindows();
    // The plan canvas shows the new project (nothing, until a sheet is chosen).
    if (Form_Fusezu()) Form_Fusezu()->ProjectReset();
    markProjectUnchanged();
}

void TMain_Form::N81Click() {
    if (!SaveChangesFirst()) return;
    std::string file;
    if (!Dialogs::openFile(kFilterV4, file)) return;
    MoveWorkingFolderTo(file);
    OpenUnder(ProjectFormat::V4, file);
}

void TMain_Form::N82Click() {
    if (!SaveChangesFirst()) return;
    std::string file;
    if (!Dialogs::openFile(kFilterV5, file)) return;
    MoveWorkingFolderTo(file);
    OpenUnder(ProjectFormat::V5, file);
}

void TMain_Form::OpenUnder(ProjectFormat format, const std::string& file) {
    // Throws, with the project, the windows, the file name and the title as
    // they were, when the file cannot be read or does not fit the format.
    OpenProjectFile(format, file);
    markProjectUnchanged();
    ClearResultWindows();
    if (Form_Fusezu()) Form_Fusezu()->ProjectReset();
    TheProject().ProjectFileName = file;
    setCaption(kTitleOpened + file);
}

void TMain_Form::SaveUnder(const std::string& path) {
    WriteProjectFile(path);
    markProjectUnchanged();
}

void TMain_Form::MoveWorkingFolderTo(const std::string& chosenFile) {
    if (!chosenFile.empty()) QDir::setCurrent(QFileInfo(QString::fromStdString(chosenFile)).absolutePath());
}

bool TMain_Form::SaveThroughDialog(const std::string& plan, bool askBeforeReplacing, const std::string& folder) {
    SaveDialogFileName = plan + ".rk5";
    std::string file = SaveDialogFileName;
    if (!Dialogs::saveFile(kFilterV5, file, {}, askBeforeReplacing, folder)) return false;
    MoveWorkingFolderTo(file);
    SaveUnder(file);
    TheProject().ProjectFileName = file;
    setCaption(kTitleSaved + file);
    return true;
}

bool TMain_Form::RefusePlanName(const std::string& plan, bool withoutDialog) {
    if (!PlanNameCanNameFile(plan, PlanNameUse::SaveDialog)) {
        Dialogs::showMessage(kPlanNameSeparatorMessage);
        return true;
    }
    if (withoutDialog && !PlanNameCanNameFile(plan, PlanNameUse::SaveWithoutDialog)) {
        Dialogs::showMessage(kPlanNameHiddenFileMessage);
        return true;
    }
    return false;
}

void TMain_Form::N10Click() { SaveProject(); }

// The file name is changed only once a file has been written, to the file
// written: a cancelled dialog or a failed write leaves the name and the title
// as they were.
bool TMain_Form::SaveProject() {
    Project& p = TheProject();
    SaveProjectToImages();
    std::string plan = Form_Ippan()->PlanName();
    if (plan.empty()) {
        Dialogs::showMessage("依頼人名が未入力です！（保存をキャンセルします）");
        return false;
    }
    const bool converting = EndsWithRk4(p.ProjectFileName);
    if (RefusePlanName(plan, converting)) return false;
    if (converting) {
        // A previous-format project is saved in the current format under the
        // plan name, beside the file it was opened from, without a dialog. A
        // file already there under that name (often the newer project of the
        // same plan) is replaced only when the user says so, and Enter says
        // No: No chooses another name through the save dialog, Cancel saves
        // nothing.
        Dialogs::showMessage("ロクサムv5形式で保存します。");
        const std::string name = plan + ".rk5";
        SaveDialogFileName = name;
        const QDir besideOld = QFileInfo(QString::fromStdString(p.ProjectFileName)).absoluteDir();
        const QFileInfo info(besideOld, QString::fromStdString(name));
        const std::string path = info.absoluteFilePath().toStdString();
        if (info.exists()) {
            switch (Dialogs::askYesNoCancel("「" + name + "」は既にあります。置き換えますか？", kSaveChangesCaption,
                                            Answer::No)) {
                case Answer::Yes: break;
                // Another name; the same one chosen again is asked about again.
                case Answer::No: return SaveThroughDialog(plan, true, besideOld.absolutePath().toStdString());
                default: return false;
            }
        }
        SaveUnder(path);
        p.ProjectFileName = path;
        setCaption(kTitleSaved + name);
        return true;
    }
    if (!p.ProjectFileName.empty()) {
        SaveUnder(p.ProjectFileName);
        return true;
    }
    return SaveThroughDialog(plan);
}

void TMain_Form::SaveAs1Click() {
    SaveProjectToImages();
    std::string plan = Form_Ippan()->PlanName();
    if (plan.empty()) {
        Dialogs::showMessage("依頼人名がありません。保存をキャンセルします！");
        return;
    }
    if (RefusePlanName(plan, false)) return;
    SaveThroughDialog(plan);
}

void TMain_Form::N12Click() { Form_Prn()->showModal(); }
void TMain_Form::N13Click() { Dialogs::printerSetup(kPrinterSetupCaption); }
void TMain_Form::N22Click() { close(); }

void TMain_Form::FormCloseQuery(bool& canClose) {
    Answer a = Dialogs::askYesNoCancel(" 終了の前に保存しますか？ ", "　 ロクサムv5  の終了");
    if (a == Answer::Cancel) {
        canClose = false;
        return;
    }
    if (a == Answer::No) return;
    // Yes saves as Save does: to the file the project was opened from or
    // saved to, or through the save dialog for a project never saved.
    // Whenever nothing could be saved the program stays open, so the work is
    // not lost (a failed write ends this handler with its error; the frame
    // then keeps the window open).
    if (Form_Ippan()->PlanName().empty()) {
        Dialogs::showMessage("計画名が未入力です！（保存をキャンセルします）");
        canClose = false;
        return;
    }
    if (!SaveProject()) canClose = false;
}

void TMain_Form::N2Click() {
    Form_Ippan()->maximize();
    Form_Ippan()->show();
    HideTransientWindows();
}

void TMain_Form::N3Click() {
    Form_Ippan()->ApplyGeneralItems();
    Form_Fusezu()->maximize();
    Form_Fusezu()->show();
    HideTransientWindows();
}

void TMain_Form::N5Click() {
    Project& p = TheProject();
    if (p.CalcOpenFlag == 0) {
        p.CalcOpenFlag = 1;
        // The tables are built from the general items as their window holds
        // them. The input-check window applies the items again as it opens
        // and shows their messages then; here they are shown only where that
        // does not follow (the window is open already, or the build fails),
        // so that each message is shown once.
        std::vector<std::string> messages;
        rk::ApplyGeneralItems(p, Form_Ippan()->ReadForm(), messages);
        const bool opening = !Form_nyuu_che()->visible();
        const auto tell = [&messages] {
            for (const std::string& m : messages) Dialogs::showMessage(m);
        };
        if (!opening) tell();
        try {
            BuildWallTables(p);
        } catch (...) {
            if (opening) tell();
            throw;
        }
    }
    Form_Ver()->hide();
    Form_Sousa()->hide();
    Form_nyuu_che()->show();
}

void TMain_Form::N1Click() {
    Form_Sousa()->show();
    Form_Ver()->hide();
}

void TMain_Form::About2Click() {
    Form_Ver()->show();
    Form_Sousa()->hide();
}

}  // namespace rk::gui
