// Unsaved work: whether the project differs from the file image of its last
// New, Open or successful save.
#include "core/model/project_changes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "project_file_fixture.h"

namespace rk {
namespace {

namespace fs = std::filesystem;

// What the user does, as the main window's commands do it to the project
// and the general-items window.
enum class Step {
    New,             // reset, start values, marked
    TypePlanName,    // the plan name typed in the general-items window
    AddColumn,       // a column drawn on the first storey
    RemoveColumn,    // that column deleted again
    MoveReserved,    // a record of the reserved third storey changed (only the file carries it)
    Save,            // written to plan.rk5, marked
    SaveAs,          // written to other.rk5, marked
    OpenSaved,       // plan.rk5 read back, marked
    OpenPrevious,    // a previous-format file read, marked
    Bookkeeping,     // state outside the file: file name, input-check flag, a wall table row
    ApplyItems,      // the general items applied, as leaving their window does
};

class Session {
public:
    Session() {
        static int n = 0;
        dir_ = fs::temp_directory_path() / ("rk_changes_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Session() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run(Step s) {
        Project& p = *p_;
        switch (s) {
            case Step::New:
                ClearProjectData(p);
                ClearReservedStoreySlot(p);
                SetGeneralItemDefaults(p);
                form_ = DefaultGeneralItemsForm();
                MarkProjectUnchanged(p, form_);
                break;
            case Step::TypePlanName:
                form_.Edit[2] = "山田邸";
                break;
            case Step::AddColumn: {
                auto& c = p.Plans[Storey1F].Columns;
                ++c.count;
                c[c.count] = {910, 1820, 1, 0, 0, 0};
                break;
            }
            case Step::RemoveColumn: {
                auto& c = p.Plans[Storey1F].Columns;
                c[c.count] = {};
                --c.count;
                break;
            }
            case Step::MoveReserved:
                p.ReservedStoreySlot.Walls[DirY][0].X1 += 910;
                break;
            case Step::Save:
            case Step::SaveAs:
                SaveProjectToImages(p, form_);
                WriteProjectFile(p, at(s == Step::Save ? "plan.rk5" : "other.rk5"));
                MarkProjectUnchanged(p, form_);
                break;
            case Step::OpenSaved:
                OpenLoadedProject(p, form_, ReadProjectFile(at("plan.rk5")));
                MarkProjectUnchanged(p, form_);
                break;
            case Step::OpenPrevious: {
                // Two storeys, the plan name and one column; the items beyond
                // the previous format's go into no control.
                std::vector<std::string> lines = fixture::ZeroLines(ProjectFileFormat::Rk4);
                lines[2 - 1] = "旧邸";
                lines[133 - 1] = "2";
                lines[151 - 1] = "1";
                const char* column[] = {"910", "1820", "2", "0", "0", "0"};
                for (int f = 0; f < 6; ++f) lines[static_cast<size_t>(205 + f - 1)] = column[f];
                const LoadedProject f = ReadProjectBytes(fixture::Cp932Bytes(lines), ProjectFileFormat::Rk4);
                OpenLoadedProject(p, form_, f);
                MarkProjectUnchanged(p, form_);
                break;
            }
            case Step::Bookkeeping:
                p.ProjectFileName = at("elsewhere.rk5");
                p.CalcOpenFlag = 1;
                p.wallTable(Storey1F, DirX).count = 1;
                p.wallTable(Storey1F, DirX).row[1][WallCell::X1] = "3640";
                break;
            case Step::ApplyItems: {
                std::vector<std::string> messages;
                ApplyGeneralItems(p, form_, messages);
                break;
            }
        }
    }

    bool changed() const { return ProjectChanged(*p_, form_); }
    const Project& project() const { return *p_; }
    const GeneralItemsForm& form() const { return form_; }

private:
    std::string at(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    std::unique_ptr<Project> p_ = std::make_unique<Project>();
    GeneralItemsForm form_;
};

TEST(ProjectChanges, ChangedAfterEachCommand) {
    using S = Step;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool changed;
    };
    const Case cases[] = {
        {"a project never marked", {}, true},
        {"a new project", {S::New}, false},
        {"New twice", {S::New, S::New}, false},
        {"a new project, one column drawn", {S::New, S::AddColumn}, true},
        {"a new project, the plan name typed", {S::New, S::TypePlanName}, true},
        {"a reserved-storey record changed", {S::New, S::MoveReserved}, true},
        {"a column drawn and deleted again", {S::New, S::AddColumn, S::RemoveColumn}, false},
        {"an edit, then New", {S::New, S::AddColumn, S::New}, false},
        {"state outside the file", {S::New, S::Bookkeeping}, false},
        {"the general items applied", {S::New, S::ApplyItems}, false},
        {"a previous-format file, the items applied", {S::New, S::OpenPrevious, S::ApplyItems}, false},
        {"an opened file, the items applied", {S::New, S::TypePlanName, S::Save, S::OpenSaved, S::ApplyItems}, false},
        {"after Save", {S::New, S::TypePlanName, S::AddColumn, S::Save}, false},
        {"after Save, one more column", {S::New, S::TypePlanName, S::Save, S::AddColumn}, true},
        {"after Save, the column deleted again", {S::New, S::TypePlanName, S::AddColumn, S::Save, S::RemoveColumn},
         true},
        {"after Open", {S::New, S::TypePlanName, S::AddColumn, S::Save, S::New, S::OpenSaved}, false},
        {"after Open, one more column", {S::New, S::TypePlanName, S::Save, S::OpenSaved, S::AddColumn}, true},
        {"after Open over an edited project", {S::New, S::TypePlanName, S::Save, S::AddColumn, S::OpenSaved}, false},
        {"after Open of a previous-format file", {S::New, S::OpenPrevious}, false},
        {"a previous-format file, then the plan name typed", {S::New, S::OpenPrevious, S::TypePlanName}, true},
        {"after Save As", {S::New, S::TypePlanName, S::AddColumn, S::SaveAs}, false},
        {"after Save As of an opened file", {S::New, S::TypePlanName, S::Save, S::OpenSaved, S::AddColumn, S::SaveAs},
         false},
        {"after Save As, one more column", {S::New, S::TypePlanName, S::SaveAs, S::AddColumn}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        for (Step step : c.steps) s.run(step);
        EXPECT_EQ(s.changed(), c.changed);
    }
}

// The question looks at the image only: finding it changed alters neither
// the project nor the reference.
TEST(ProjectChanges, AskingChangesNothing) {
    Session s;
    s.run(Step::New);
    s.run(Step::OpenPrevious);
    s.run(Step::TypePlanName);
    const auto items = s.project().GeneralItems;
    const std::string reference = s.project().SavedFileImage;
    EXPECT_TRUE(s.changed());
    EXPECT_EQ(s.project().GeneralItems, items);
    EXPECT_EQ(s.project().SavedFileImage, reference);
}

// The image is the file Save writes: its lines joined, the general items as
// the window holds them.
TEST(ProjectChanges, TheImageIsTheFileSaveWrites) {
    Session s;
    s.run(Step::New);
    s.run(Step::TypePlanName);
    s.run(Step::AddColumn);
    const std::string image = ProjectFileImage(s.project(), s.form());
    auto saved = std::make_unique<Project>(s.project());
    SaveProjectToImages(*saved, s.form());
    std::string joined;
    for (const std::string& line : ProjectFileLines(*saved)) joined += line + "\n";
    EXPECT_EQ(image, joined);
    EXPECT_EQ(image.substr(0, image.find('\n', image.find('\n') + 1)), "0\n山田邸");
}

}  // namespace
}  // namespace rk
