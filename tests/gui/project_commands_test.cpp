// Open, Save, Save As and the close question on real files: what they write,
// the file name and the title they leave, and what a failure leaves alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "core/text/linefile.h"
#include "gui/app/app.h"
#include "gui/platform/dialogs.h"
#include "gui/print/form_prn.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "checked.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// A small two-storey plan: two columns and a room name on the first storey,
// a wall on the second and a column of the reserved third storey.
std::unique_ptr<Project> SmallPlan() {
    auto p = std::make_unique<Project>();
    ClearProjectData(*p);
    ClearReservedStoreySlot(*p);
    SetGeneralItemDefaults(*p);
    p->Plans[0].Columns.count = 2;
    p->Plans[0].Columns[1] = {0, 0, 1, 0, 0, 0};
    p->Plans[0].Columns[2] = {3640, 0, 2, 0, 0, 0};
    p->Plans[0].RoomNames.count = 1;
    p->Plans[0].RoomNames[1] = {"100.5", "200", "居間"};
    p->Plans[1].Walls[DirX].count = 1;
    p->Plans[1].Walls[DirX][1] = {0, 0, 3640, 0, 1, 0, 0};
    p->ReservedStoreySlot.Columns.count = 1;
    p->ReservedStoreySlot.Columns[1] = {5, 6, 7, 8, 9, -10};
    return p;
}

// The lines of p as a current-format file: the window's start values with
// the plan name.
std::vector<std::string> Rk5Lines(Project& p, const std::string& plan) {
    GeneralItemsForm form = DefaultGeneralItemsForm();
    form.Edit[2] = plan;
    SaveProjectToImages(p, form);
    return ProjectFileLines(p);
}

void WriteLines(const std::vector<std::string>& lines, const std::string& path) {
    LineWriter w;
    for (const auto& l : lines) w.WriteLine(l);
    w.CommitTo(path);
}

// A previous-format file: every line "0" but the plan name, two storeys, a
// first-storey column, a reserved column and a first-storey room name.
std::vector<std::string> Rk4Lines(const std::string& plan) {
    std::vector<std::string> l(kRk4LineCount, "0");
    auto line = [&](int n) -> std::string& { return l.at(static_cast<size_t>(n - 1)); };
    line(2) = plan;
    line(133) = "2";
    line(151) = "1";  // columns, first storey
    line(153) = "1";  // columns, reserved
    line(202) = "1";  // room names, first storey
    const char* column[] = {"910", "1820", "2", "0", "0", "0"};
    for (int f = 0; f < 6; ++f) line(205 + f) = column[f];
    const char* reserved[] = {"5", "6", "7", "8", "9", "-10"};
    for (int f = 0; f < 6; ++f) line(1405 + f) = reserved[f];
    line(17538) = "100.5";
    line(17539) = "200";
    line(17540) = "居間";
    return l;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ProjectCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = QDir(dir.path()).canonicalPath().toStdString();
        StartProgram();
    }
    void TearDown() override {
        EndProgram();
        QDir::setCurrent(before);  // the dialogs make the chosen file's folder the working folder
    }

    std::string at(const std::string& name) const { return folder + "/" + name; }
    // The files in the temporary folder, sorted.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const QString& f : QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
            out.push_back(f.toStdString());
        return out;
    }
    // The plan-name field; made here when the window has no controls of its own yet.
    void setPlanName(const std::string& name) {
        if (!Form_Ippan()->Edit2) Form_Ippan()->Edit2 = new Edit(Form_Ippan());
        Form_Ippan()->Edit2->setText(name);
    }
    void open(ProjectFormat format, const std::string& path) {
        responder.answer(Answer::Ok, path);
        (format == ProjectFormat::V5 ? Main_Form()->N82 : Main_Form()->N81)->action()->trigger();
    }
    // Writes the small plan as "opened.rk5" and opens it.
    std::string openSmallPlan() {
        source = SmallPlan();
        const std::string path = at("opened.rk5");
        WriteLines(Rk5Lines(*source, "山田邸"), path);
        open(ProjectFormat::V5, path);
        setPlanName("山田邸");
        return path;
    }
    std::vector<std::string> texts(DialogKind kind) const {
        std::vector<std::string> out;
        for (const auto& r : responder.of(kind)) out.push_back(r.text);
        return out;
    }

    QString before = QDir::currentPath();
    QTemporaryDir dir;
    std::string folder;
    std::unique_ptr<Project> source;
    test::ScriptedResponder responder;
};

TEST_F(ProjectCommandsTest, OpenThenSaveOverwritesTheOpenedFileInPlace) {
    QDir::setCurrent(test::TestFolder());  // elsewhere: not the project's folder
    const std::string path = openSmallPlan();
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + path);
    EXPECT_EQ(TheProject().ProjectFileName, path);
    EXPECT_EQ(QDir::currentPath().toStdString(), folder);
    EXPECT_EQ(RegistersOf(TheProject()), RegistersOf(*source));
    EXPECT_EQ(TheProject().StoreyCount, 2);
    EXPECT_EQ(TheProject().CalcOpenFlag, 0);

    Project& p = TheProject();
    p.Plans[0].Columns.count = 3;
    p.Plans[0].Columns[3] = {3640, 2730, 3, 0, 0, 0};
    Main_Form()->N10->action()->trigger();
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    EXPECT_TRUE(responder.of(DialogKind::Information).empty());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + path);
    EXPECT_EQ(ReadProjectFile(path).Registers, RegistersOf(p));
    EXPECT_EQ(files(), (std::vector<std::string>{"opened.rk5"}));  // no file under the plan name, no leftovers
}

TEST_F(ProjectCommandsTest, SaveOfAPreviousFormatFileWritesPlanNameRk5BesideIt) {
    const std::string old = at("old.rk4");
    WriteLines(Rk4Lines("旧邸"), old);
    const std::string oldBytes = Bytes(old);
    QDir::setCurrent(test::TestFolder());  // elsewhere: not the project's folder
    open(ProjectFormat::V4, old);
    ASSERT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + old);
    const Project& p = TheProject();
    EXPECT_EQ(p.Plans[0].Columns.count, 1);
    EXPECT_EQ(p.Plans[0].Columns[1], (TPlanColumn{910, 1820, 2, 0, 0, 0}));
    EXPECT_EQ(p.ReservedStoreySlot.Columns.count, 1);
    EXPECT_EQ(p.ReservedStoreySlot.Columns[1], (TPlanColumn{5, 6, 7, 8, 9, -10}));
    EXPECT_EQ(p.Plans[0].RoomNames[1], (TRoomName{"100.5", "200", "居間"}));

    setPlanName("旧邸");
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(texts(DialogKind::Information), (std::vector<std::string>{"ロクサムv5形式で保存します。"}));
    EXPECT_TRUE(responder.of(DialogKind::Question).empty());  // no file of that name: nothing to ask
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -旧邸.rk5");
    EXPECT_EQ(p.ProjectFileName, at("旧邸.rk5"));
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
    EXPECT_EQ(ReadProjectFile(at("旧邸.rk5")).Registers, RegistersOf(p));  // reserved member included
    EXPECT_EQ(Bytes(old), oldBytes);

    Main_Form()->N10->action()->trigger();  // the second save writes the same file without the message
    EXPECT_EQ(responder.of(DialogKind::Information).size(), 1u);
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
}

// The converted save writes under the plan name without a dialog: a plan
// name that begins with "." would make a hidden file, which the Open dialog
// does not list. It is refused with the plan-name message and nothing is
// written.
TEST_F(ProjectCommandsTest, SaveOfAPreviousFormatFileRefusesAPlanNameThatWouldHideTheFile) {
    const std::string old = at("old.rk4");
    WriteLines(Rk4Lines(".旧邸"), old);
    QDir::setCurrent(test::TestFolder());  // elsewhere: not the project's folder
    open(ProjectFormat::V4, old);
    ASSERT_TRUE(responder.of(DialogKind::Error).empty());
    setPlanName(".旧邸");
    // Every entry of the folder, hidden ones included.
    const auto everything = [this] {
        std::vector<std::string> out;
        for (const QString& f : QDir(dir.path()).entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            out.push_back(f.toStdString());
        return out;
    };
    ASSERT_EQ(everything(), std::vector<std::string>{"old.rk4"});

    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(texts(DialogKind::Information), std::vector<std::string>{TMain_Form::kPlanNameHiddenFileMessage});
    EXPECT_TRUE(responder.of(DialogKind::Question).empty());
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(everything(), std::vector<std::string>{"old.rk4"});
    EXPECT_EQ(TheProject().ProjectFileName, old);
    EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + old);
}

// The folder of a previous-format file already holds a current-format file
// under the plan name, typically the newer project of the same plan.
class PreviousFormatBesideNewerTest : public ProjectCommandsTest {
protected:
    void SetUp() override {
        ProjectCommandsTest::SetUp();
        old = at("old.rk4");
        newer = at("旧邸.rk5");
        WriteLines(Rk4Lines("旧邸"), old);
        WriteLines(Rk5Lines(*SmallPlan(), "旧邸"), newer);
        newerBytes = Bytes(newer);
        QDir::setCurrent(test::TestFolder());  // elsewhere: not the project's folder
        open(ProjectFormat::V4, old);
        ASSERT_TRUE(responder.of(DialogKind::Error).empty());
        ASSERT_EQ(QDir::currentPath().toStdString(), folder);
        setPlanName("旧邸");
        // Edited, so that the project counts as changed until it is saved.
        TheProject().Plans[0].Columns.count = 2;
        TheProject().Plans[0].Columns[2] = {3640, 2730, 3, 0, 0, 0};
        ASSERT_TRUE(Main_Form()->projectChanged());
        responder.requests.clear();
    }
    // The questions asked whether to replace the file of the plan name.
    std::vector<DialogRequest> replaceQuestions() const {
        std::vector<DialogRequest> out;
        for (const auto& r : responder.of(DialogKind::Question))
            if (r.text == "「旧邸.rk5」は既にあります。置き換えますか？") out.push_back(r);
        return out;
    }
    // Nothing written, and the project still the previous-format file's.
    void expectNothingSaved() {
        EXPECT_EQ(Bytes(newer), newerBytes);
        EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
        EXPECT_EQ(TheProject().ProjectFileName, old);
        EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + old);
        EXPECT_TRUE(Main_Form()->projectChanged());
        EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    }

    std::string old;
    std::string newer;
    std::string newerBytes;
};

TEST_F(PreviousFormatBesideNewerTest, SaveAsksBeforeReplacingAndReplacesOnlyOnYes) {
    // No, then a cancelled save dialog: nothing written.
    responder.answer(Answer::Ok);  // "ロクサムv5形式で保存します。"
    responder.answer(Answer::No);
    responder.answer(Answer::Cancel);
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(texts(DialogKind::Information), (std::vector<std::string>{"ロクサムv5形式で保存します。"}));
    ASSERT_EQ(replaceQuestions().size(), 1u);
    EXPECT_EQ(replaceQuestions()[0].caption, "　 ロクサムv5");
    // Enter keeps the newer file: the question's default is No.
    EXPECT_EQ(replaceQuestions()[0].defaultAnswer, Answer::No);
    ASSERT_EQ(responder.of(DialogKind::SaveFile).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::SaveFile)[0].fileName, "旧邸.rk5");
    EXPECT_EQ(responder.of(DialogKind::SaveFile)[0].folder, folder);  // beside the .rk4
    EXPECT_TRUE(responder.of(DialogKind::SaveFile)[0].askBeforeReplacing);  // the same name is asked about again
    expectNothingSaved();

    // The close question's Yes saves as Save does: Cancel to the replace
    // question writes nothing and keeps the program open.
    responder.requests.clear();
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok);
    responder.answer(Answer::Cancel);
    EXPECT_FALSE(Main_Form()->close());
    EXPECT_FALSE(Main_Form()->closed());
    // The other questions keep Yes as their default.
    EXPECT_EQ(responder.of(DialogKind::Question).at(0).text, " 終了の前に保存しますか？ ");
    EXPECT_EQ(responder.of(DialogKind::Question).at(0).defaultAnswer, Answer::Yes);
    EXPECT_EQ(replaceQuestions().size(), 1u);
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    expectNothingSaved();

    // The next Save asks again; Yes replaces the file.
    responder.requests.clear();
    responder.answer(Answer::Ok);
    responder.answer(Answer::Yes);
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(replaceQuestions().size(), 1u);
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(ReadProjectFile(newer).Registers, RegistersOf(TheProject()));
    EXPECT_NE(Bytes(newer), newerBytes);
    EXPECT_EQ(TheProject().ProjectFileName, newer);
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -旧邸.rk5");
    EXPECT_FALSE(Main_Form()->projectChanged());
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
}

TEST_F(PreviousFormatBesideNewerTest, NoSavesUnderTheNameChosenInTheSaveDialog) {
    const std::string other = at("旧邸2.rk5");
    responder.answer(Answer::Ok);
    responder.answer(Answer::No);
    responder.answer(Answer::Ok, other);
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(replaceQuestions().size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::SaveFile).size(), 1u);
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(Bytes(newer), newerBytes);
    EXPECT_EQ(ReadProjectFile(other).Registers, RegistersOf(TheProject()));
    EXPECT_EQ(TheProject().ProjectFileName, other);
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -" + other);
    EXPECT_FALSE(Main_Form()->projectChanged());
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5", "旧邸2.rk5"}));
}

// Only the main window's open and save dialogs move the working folder. A
// print into a PDF file in another folder leaves it where it was, and a
// project converted from the previous format is saved beside its .rk4 (by
// Save and by the close question's Yes), never into the PDF's folder.
TEST_F(ProjectCommandsTest, AConvertedProjectIsSavedBesideItsRk4AfterAPrintIntoAnotherFolder) {
    QTemporaryDir pdfDir, otherDir;
    const std::string pdfFolder = QDir(pdfDir.path()).canonicalPath().toStdString();
    const std::string otherFolder = QDir(otherDir.path()).canonicalPath().toStdString();
    const std::string old = at("old.rk4");
    WriteLines(Rk4Lines("旧邸"), old);
    ThePrinter().setOutputFormat(QPrinter::PdfFormat);
    ThePrinter().setOutputFileName(QString::fromStdString(pdfFolder + "/setup.pdf"));
    auto pdfFiles = [&] { return QDir(pdfDir.path()).entryList(QDir::Files, QDir::Name); };
    // Opens the .rk4 from elsewhere and prints the general-items sheet into
    // a PDF file in the other folder.
    auto openAndPrint = [&] {
        responder.requests.clear();
        QDir::setCurrent(test::TestFolder());  // elsewhere: not the project's folder
        open(ProjectFormat::V4, old);
        ASSERT_TRUE(responder.of(DialogKind::Error).empty());
        EXPECT_EQ(QDir::currentPath().toStdString(), folder);  // the open dialog moved it
        ASSERT_EQ(Form_Ippan()->PlanName(), "旧邸");
        TForm_Prn* prn = Form_Prn();
        prn->show();
        prn->CheckListBox1->setChecked(0, true);
        responder.answer(Answer::Ok, pdfFolder + "/旧邸.pdf");
        prn->Button4->click();
        prn->hide();
        EXPECT_EQ(pdfFiles(), QStringList{"旧邸.pdf"});
        EXPECT_TRUE(responder.messages().empty());
        EXPECT_EQ(QDir::currentPath().toStdString(), folder);  // the print-to-file dialog did not
        responder.requests.clear();
    };

    openAndPrint();
    responder.answer(Answer::Ok);  // "ロクサムv5形式で保存します。"
    Main_Form()->N10->action()->trigger();
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
    EXPECT_EQ(pdfFiles(), QStringList{"旧邸.pdf"});
    EXPECT_EQ(TheProject().ProjectFileName, at("旧邸.rk5"));
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -旧邸.rk5");

    // Save As to another folder moves the working folder there.
    responder.answer(Answer::Ok, otherFolder + "/別名.rk5");
    Main_Form()->SaveAs1->action()->trigger();
    EXPECT_EQ(QDir::currentPath().toStdString(), otherFolder);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(at("旧邸.rk5"))));
    ASSERT_TRUE(QFile::remove(QString::fromStdString(pdfFolder + "/旧邸.pdf")));

    openAndPrint();
    responder.answer(Answer::Yes);  // the close question
    responder.answer(Answer::Ok);   // "ロクサムv5形式で保存します。"
    EXPECT_TRUE(Main_Form()->close());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(files(), (std::vector<std::string>{"old.rk4", "旧邸.rk5"}));
    EXPECT_EQ(pdfFiles(), QStringList{"旧邸.pdf"});
    EXPECT_EQ(ReadProjectFile(at("旧邸.rk5")).Registers, RegistersOf(TheProject()));

    ThePrinter().setOutputFileName(QString());
    ThePrinter().setOutputFormat(QPrinter::NativeFormat);
}

TEST_F(ProjectCommandsTest, NewThenSaveWithTheDialogCancelledWritesNothingAndNamesNoFile) {
    QDir::setCurrent(QString::fromStdString(folder));
    Main_Form()->N7->action()->trigger();
    setPlanName("山田邸");
    Main_Form()->N10->action()->trigger();  // the responder cancels the dialog
    Main_Form()->N10->action()->trigger();  // so the next Save asks again
    auto saves = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].fileName, "山田邸.rk5");
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(TheProject().ProjectFileName, "");
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -  .rk5");
}

TEST_F(ProjectCommandsTest, SaveAsToAnotherNameWritesThatFileAndLaterSavesGoThere) {
    const std::string opened = openSmallPlan();
    const std::string openedBytes = Bytes(opened);
    const std::string other = at("別名.rk5");
    responder.answer(Answer::Ok, other);
    Main_Form()->SaveAs1->action()->trigger();
    ASSERT_EQ(responder.of(DialogKind::SaveFile).size(), 1u);
    EXPECT_EQ(responder.of(DialogKind::SaveFile)[0].fileName, "山田邸.rk5");
    EXPECT_EQ(Main_Form()->caption(), " ロクサムv5 -" + other);
    EXPECT_EQ(TheProject().ProjectFileName, other);
    EXPECT_EQ(ReadProjectFile(other).Registers, RegistersOf(*source));
    EXPECT_EQ(Bytes(opened), openedBytes);

    TheProject().Plans[1].Columns.count = 1;
    TheProject().Plans[1].Columns[1] = {910, 910, 1, 0, 0, 0};
    Main_Form()->N10->action()->trigger();
    EXPECT_EQ(responder.of(DialogKind::SaveFile).size(), 1u);
    EXPECT_EQ(ReadProjectFile(other).Registers, RegistersOf(TheProject()));
    EXPECT_EQ(Bytes(opened), openedBytes);
    EXPECT_EQ(files(), (std::vector<std::string>{"opened.rk5", "別名.rk5"}));
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
}

TEST_F(ProjectCommandsTest, AFileThatCannotBeOpenedChangesNothing) {
    const std::string good = openSmallPlan();
    std::vector<std::string> rk5 = Rk5Lines(*source, "山田邸");
    auto damaged = [&](std::vector<std::string> lines, int line, const std::string& text) {
        lines.at(static_cast<size_t>(line - 1)) = text;
        return lines;
    };
    auto cut = [](std::vector<std::string> lines, size_t n) {
        lines.resize(n);
        return lines;
    };
    struct Case {
        const char* file;
        ProjectFormat format;
        std::vector<std::string> lines;  // none: the file does not exist
        std::string where;               // expected in the message
        std::string what;
    };
    const Case cases[] = {
        {"decimal.rk5", ProjectFormat::V5, damaged(rk5, 3914, "1.5"), "3914行目", "''1.5'' は整数ではありません"},
        {"storeys.rk5", ProjectFormat::V5, damaged(rk5, 133, "二"), "133行目", "''二'' は整数ではありません"},
        {"too_many.rk5", ProjectFormat::V5, damaged(rk5, 251, "201"), "251行目", "201"},
        {"items_only.rk5", ProjectFormat::V5, cut(rk5, 250), "251行目", "'''' は整数ではありません"},
        {"too_many.rk4", ProjectFormat::V4, damaged(Rk4Lines("旧邸"), 151, "101"), "151行目", "101"},
        {"cut_short.rk4", ProjectFormat::V4, cut(Rk4Lines("旧邸"), 2000), "2001行目", "'''' は整数ではありません"},
        {"missing.rk5", ProjectFormat::V5, {}, "missing.rk5", ""},
    };

    const Project& p = TheProject();
    const ProjectRegisters registers = RegistersOf(p);
    const GeneralItemsForm form = Form_Ippan()->ReadForm();
    const auto items = p.GeneralItems;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.lines.empty()) WriteLines(c.lines, at(c.file));
        responder.requests.clear();
        open(c.format, at(c.file));
        auto errors = texts(DialogKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.where), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.what), std::string::npos) << errors[0];
        EXPECT_TRUE(responder.of(DialogKind::Information).empty());
        EXPECT_EQ(RegistersOf(p), registers);
        EXPECT_EQ(p.GeneralItems, items);
        EXPECT_EQ(p.StoreyCount, 2);
        EXPECT_EQ(Form_Ippan()->ReadForm(), form);
        EXPECT_EQ(Form_Ippan()->PlanName(), "山田邸");
        EXPECT_EQ(p.ProjectFileName, good);
        EXPECT_EQ(Main_Form()->caption(), " ロクサム -" + good);
    }
}

// Bytes that are not CP932 in the plan name: the file opens with "?" in
// their place, one message names the line, and the project saves.
TEST_F(ProjectCommandsTest, OpenWithUnreadableBytesTellsTheLinesAndSaves) {
    source = SmallPlan();
    std::string bytes;
    {
        LineWriter w;
        for (const auto& l : Rk5Lines(*source, "山田#邸")) w.WriteLine(l);
        bytes = w.Bytes();
    }
    bytes.replace(bytes.find('#'), 1, "\x81\xFF");
    const std::string path = at("broken.rk5");
    std::ofstream(path, std::ios::binary) << bytes;
    open(ProjectFormat::V5, path);
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(texts(DialogKind::Information),
              std::vector<std::string>{"2行目: 読めない文字を「?」に置き換えました"});
    EXPECT_EQ(TheProject().ProjectFileName, path);
    EXPECT_EQ(TheProject().GeneralItems[2], "山田?邸");

    Main_Form()->N10->action()->trigger();
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
    EXPECT_EQ(ReadProjectFile(path).GeneralItems[2], "山田?邸");
}

// A message keeps its tail: a NUL or escape of the file is shown as "?".
TEST_F(ProjectCommandsTest, ControlCharactersInAMessageAreShownAsQuestionMarks) {
    source = SmallPlan();
    auto lines = Rk5Lines(*source, "山田邸");
    ASSERT_GE(lines.size(), 251u);
    lines[251 - 1] = std::string("1\0\x1b", 3) + "2";
    const std::string path = at("nul.rk5");
    WriteLines(lines, path);
    open(ProjectFormat::V5, path);
    EXPECT_EQ(texts(DialogKind::Error), std::vector<std::string>{"251行目: ''1??2'' は整数ではありません"});
    Dialogs::showMessage(std::string("a\0b\x7f", 4) + "c\nd");
    EXPECT_EQ(rk::test::Last(texts(DialogKind::Information)), "a?b?c\nd");
}

TEST_F(ProjectCommandsTest, AFailedSaveLeavesTheFileTheNameAndTheTitleAsTheyWere) {
    const std::string opened = openSmallPlan();
    const std::string openedBytes = Bytes(opened);
    const std::string title = Main_Form()->caption();

    // A room name that CP932 cannot hold: refused, naming the field.
    Project& p = TheProject();
    p.Plans[1].RoomNames.count = 1;
    p.Plans[1].RoomNames[1] = {"1", "2", "和室😀"};
    Main_Form()->N10->action()->trigger();
    // A folder that is a regular file: the write fails.
    p.Plans[1].RoomNames[1].Name = "和室";
    WriteLines({"x"}, at("plain"));
    responder.answer(Answer::Ok, at("plain") + "/x.rk5");
    Main_Form()->SaveAs1->action()->trigger();

    auto errors = texts(DialogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("室名"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("保存できない文字があります"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("書き込めません"), std::string::npos) << errors[1];
    EXPECT_EQ(Bytes(opened), openedBytes);
    EXPECT_EQ(p.ProjectFileName, opened);
    EXPECT_EQ(Main_Form()->caption(), title);
    EXPECT_EQ(files(), (std::vector<std::string>{"opened.rk5", "plain"}));
}

// A write that fails, by any command that writes and however it fails (a
// read-only file, a full disk, the folder moved away under the save and the
// file's place there taken by a folder, so that the rename fails): the
// project stays changed, so New and Open ask about it again; the file name,
// the title and the files on disk stay as they were.
TEST_F(ProjectCommandsTest, AFailedWriteLeavesTheProjectChangedAndAllElseAsItWas) {
    enum class Command { Save, SaveAs, ConvertedSave, CloseQuestionYes };
    enum class Failure { ReadOnlyFile, DiskFull, FolderMoved };
    const std::pair<Command, const char*> commands[] = {{Command::Save, "Save"},
                                                        {Command::SaveAs, "Save As"},
                                                        {Command::ConvertedSave, "the converted .rk4 save"},
                                                        {Command::CloseQuestionYes, "the close question's Yes"}};
    const std::pair<Failure, const char*> failures[] = {
        {Failure::ReadOnlyFile, "a read-only file"}, {Failure::DiskFull, "a full disk"},
        {Failure::FolderMoved, "the folder moved away"}};
    // The folder the save writes in, where a moved one goes, and the name
    // of the file the command writes.
    static std::string sub, moved, targetName;
    int n = 0;
    for (const auto& [command, commandName] : commands)
        for (const auto& [failure, failureName] : failures) {
            SCOPED_TRACE(std::string(commandName) + ", " + failureName);
            sub = at("case" + std::to_string(++n));
            moved = sub + "-moved";
            ASSERT_TRUE(QDir().mkdir(QString::fromStdString(sub)));
            const std::string project = sub + (command == Command::ConvertedSave ? "/old.rk4" : "/opened.rk5");
            if (command == Command::ConvertedSave) WriteLines(Rk4Lines("旧邸"), project);
            else WriteLines(Rk5Lines(*SmallPlan(), "山田邸"), project);
            if (Main_Form()->projectChanged()) responder.answer(Answer::No);  // the case before's project
            open(command == Command::ConvertedSave ? ProjectFormat::V4 : ProjectFormat::V5, project);
            ASSERT_EQ(TheProject().ProjectFileName, project);
            // The file the command writes.
            const std::string target = command == Command::SaveAs          ? sub + "/別名.rk5"
                                       : command == Command::ConvertedSave ? sub + "/旧邸.rk5"
                                                                           : project;
            if (failure == Failure::ReadOnlyFile) {
                if (target != project) WriteLines({"x"}, target);
                ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(target), QFile::ReadOwner | QFile::ReadOther));
            }
            const std::string targetBytes = Bytes(target);
            targetName = QFileInfo(QString::fromStdString(target)).fileName().toStdString();
            TheProject().Plans[0].Columns.count = 2;
            TheProject().Plans[0].Columns[2] = {3640, 2730, 3, 0, 0, 0};
            ASSERT_TRUE(Main_Form()->projectChanged());
            const std::string name = TheProject().ProjectFileName;
            const std::string title = Main_Form()->caption();
            responder.requests.clear();

            // The failure, while the command writes.
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            void (*sigxfsz)(int) = SIG_DFL;
            if (failure == Failure::DiskFull) {
                sigxfsz = std::signal(SIGXFSZ, SIG_IGN);
                struct rlimit small = limit;
                small.rlim_cur = 256;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            // The save goes on in the folder it opened, wherever that is
            // moved; there a folder that is not empty takes the file's place.
            namespace fs = std::filesystem;
            if (failure == Failure::FolderMoved)
                detail::beforeCommitRename = [] {
                    fs::rename(sub, moved);
                    const fs::path inMoved = fs::path(moved) / fs::u8path(targetName);
                    if (fs::exists(inMoved)) fs::rename(inMoved, fs::path(moved) / "kept");
                    fs::create_directory(inMoved);
                    std::ofstream(inMoved / "x") << "x";
                };
            switch (command) {
                case Command::Save: Main_Form()->N10->action()->trigger(); break;
                case Command::SaveAs:
                    responder.answer(Answer::Ok, target);
                    Main_Form()->SaveAs1->action()->trigger();
                    break;
                case Command::ConvertedSave:
                    responder.answer(Answer::Ok);  // "ロクサムv5形式で保存します。"
                    if (failure == Failure::ReadOnlyFile) responder.answer(Answer::Yes);  // replace it
                    Main_Form()->N10->action()->trigger();
                    break;
                case Command::CloseQuestionYes:
                    responder.answer(Answer::Yes);
                    EXPECT_FALSE(Main_Form()->close());
                    EXPECT_FALSE(Main_Form()->closed());
                    break;
            }
            detail::beforeCommitRename = nullptr;
            if (failure == Failure::DiskFull) {
                setrlimit(RLIMIT_FSIZE, &limit);
                std::signal(SIGXFSZ, sigxfsz);
            }
            if (failure == Failure::FolderMoved) {
                const fs::path inMoved = fs::path(moved) / fs::u8path(targetName);
                ASSERT_EQ(fs::remove_all(inMoved), 2u);
                if (fs::exists(fs::path(moved) / "kept")) fs::rename(fs::path(moved) / "kept", inMoved);
                fs::rename(moved, sub);
            }

            const auto errors = texts(DialogKind::Error);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(failure == Failure::ReadOnlyFile ? "読み取り専用" : "書き込めません"),
                      std::string::npos)
                << errors[0];
            EXPECT_TRUE(Main_Form()->projectChanged());
            EXPECT_EQ(TheProject().ProjectFileName, name);
            EXPECT_EQ(Main_Form()->caption(), title);
            EXPECT_EQ(Bytes(target), targetBytes);
            std::vector<std::string> there;
            for (const QString& f :
                 QDir(QString::fromStdString(sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
                there.push_back(f.toStdString());
            std::vector<std::string> want = {QFileInfo(QString::fromStdString(project)).fileName().toStdString()};
            if (target != project && failure == Failure::ReadOnlyFile)
                want.push_back(QFileInfo(QString::fromStdString(target)).fileName().toStdString());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(there, want);

            // New and Open ask about the changed project again (Cancel keeps it).
            for (MenuItem* item : {Main_Form()->N7, Main_Form()->N82}) {
                responder.requests.clear();
                item->action()->trigger();
                ASSERT_EQ(responder.requests.size(), 1u);
                EXPECT_EQ(responder.requests[0].text, TMain_Form::kSaveChangesQuestion);
                EXPECT_EQ(TheProject().ProjectFileName, name);
                EXPECT_EQ(Main_Form()->caption(), title);
            }
            QFile::setPermissions(QString::fromStdString(target), QFile::ReadOwner | QFile::WriteOwner);
        }
}

TEST_F(ProjectCommandsTest, APlanNameWithAFolderSeparatorIsRefusedBeforeSaving) {
    QDir::setCurrent(QString::fromStdString(folder));
    for (const std::string name : {"a/b", "a\\b"}) {
        SCOPED_TRACE(name);
        setPlanName(name);
        responder.requests.clear();
        Main_Form()->N10->action()->trigger();
        Main_Form()->SaveAs1->action()->trigger();
        responder.answer(Answer::Yes);
        EXPECT_FALSE(Main_Form()->close());
        EXPECT_EQ(texts(DialogKind::Information), std::vector<std::string>(3, TMain_Form::kPlanNameSeparatorMessage));
        EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
        EXPECT_TRUE(responder.of(DialogKind::Error).empty());
        EXPECT_FALSE(Main_Form()->closed());
    }
    EXPECT_EQ(std::string(TMain_Form::kPlanNameSeparatorMessage), "計画名に「/」や「\\」は使えません！（保存をキャンセルします）");
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(TheProject().ProjectFileName, "");
}

TEST_F(ProjectCommandsTest, CloseQuestionYesWithAFailingWriteKeepsTheProgramOpen) {
    QDir::setCurrent(QString::fromStdString(folder));
    ASSERT_TRUE(QDir(dir.path()).mkdir("山田邸.rk5"));  // the file cannot replace a folder
    setPlanName("山田邸");
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok, at("山田邸.rk5"));
    EXPECT_FALSE(Main_Form()->close());
    auto errors = texts(DialogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("書き込めません"), std::string::npos) << errors[0];
    EXPECT_FALSE(Main_Form()->closed());
    EXPECT_TRUE(Main_Form()->isVisible());
    EXPECT_EQ(TheProject().ProjectFileName, "");
    EXPECT_EQ(files(), (std::vector<std::string>{"山田邸.rk5"}));  // no temporary file left

    // With the way clear the same answer saves and closes.
    ASSERT_TRUE(QDir(dir.path()).rmdir("山田邸.rk5"));
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok, at("山田邸.rk5"));
    EXPECT_TRUE(Main_Form()->close());
    EXPECT_EQ(TheProject().ProjectFileName, at("山田邸.rk5"));
    EXPECT_EQ(ReadProjectFile(at("山田邸.rk5")).Registers, RegistersOf(TheProject()));
}

TEST_F(ProjectCommandsTest, OpenWithYesSavesTheChangedProjectFirst) {
    const std::string opened = openSmallPlan();
    auto other = SmallPlan();
    other->Plans[1].Columns.count = 1;
    other->Plans[1].Columns[1] = {1820, 910, 3, 0, 0, 0};
    const std::string second = at("second.rk5");
    WriteLines(Rk5Lines(*other, "鈴木邸"), second);

    Project& p = TheProject();
    p.Plans[0].Columns.count = 3;
    p.Plans[0].Columns[3] = {3640, 2730, 3, 0, 0, 0};
    const ProjectRegisters edited = RegistersOf(p);
    responder.requests.clear();
    responder.answer(Answer::Yes);
    responder.answer(Answer::Ok, second);
    Main_Form()->N82->action()->trigger();

    ASSERT_EQ(responder.requests.size(), 2u);
    EXPECT_EQ(responder.requests[0].kind, DialogKind::Question);
    EXPECT_EQ(responder.requests[0].text, " 現在の計画を保存しますか？ ");
    EXPECT_EQ(responder.requests[1].kind, DialogKind::OpenFile);
    EXPECT_EQ(ReadProjectFile(opened).Registers, edited);  // saved in place, as Save does
    EXPECT_EQ(RegistersOf(p), RegistersOf(*other));
    EXPECT_EQ(Form_Ippan()->PlanName(), "鈴木邸");
    EXPECT_EQ(p.ProjectFileName, second);
    EXPECT_EQ(files(), (std::vector<std::string>{"opened.rk5", "second.rk5"}));
}

TEST_F(ProjectCommandsTest, CloseQuestionYesOnAnOpenedFileWritesThatFileAndNoOther) {
    const std::string opened = openSmallPlan();
    ASSERT_EQ(QDir::currentPath().toStdString(), folder);  // a file under the plan name would land here
    Project& p = TheProject();
    p.Plans[0].Columns.count = 3;
    p.Plans[0].Columns[3] = {3640, 2730, 3, 0, 0, 0};
    responder.requests.clear();
    responder.answer(Answer::Yes);
    EXPECT_TRUE(Main_Form()->close());
    EXPECT_EQ(responder.requests.size(), 1u);  // the close question only: no dialog, no message
    EXPECT_EQ(ReadProjectFile(opened).Registers, RegistersOf(p));
    EXPECT_EQ(p.ProjectFileName, opened);
    EXPECT_EQ(files(), (std::vector<std::string>{"opened.rk5"}));
}

}  // namespace
}  // namespace rk::gui
