// Unsaved work: whether the project differs from the file image of its last
// New, Open or successful save.
#include "core/model/project_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "core/results/calc_run.h"
#include "core/tables/build_tables.h"
#include "golden_project.h"
#include "project_file_fixture.h"
#include "temp_folder.h"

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
    OpenUnsorted,    // a finished project whose walls and openings lie out of line order, marked
    Check,           // the input check: the wall tables built (the registers sorted in place)
    Calculate,       // the N-value calculation run, its result kept
    MoveWall,        // a wall's end moved by one raster step
};

class Session {
public:
    Session() = default;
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
            case Step::OpenUnsorted:
                OpenLoadedProject(p, form_, ReadProjectFile(unsortedFile()));
                MarkProjectUnchanged(p, form_);
                break;
            case Step::Check: {
                std::vector<std::string> messages;
                ApplyGeneralItems(p, form_, messages);
                p.CalcOpenFlag = 1;
                BuildWallTables(p);
                break;
            }
            case Step::Calculate:
                p = std::move(*RunCalculation(p, form_, CalcItem::NValue, 0));
                break;
            case Step::MoveWall:
                p.Plans[Storey1F].Walls[DirY][1].Y2 -= 18;
                break;
        }
    }

    bool changed() const { return ProjectChanged(*p_, form_); }
    const Project& project() const { return *p_; }
    const GeneralItemsForm& form() const { return form_; }

    std::string at(const std::string& name) const { return dir_ / name; }

private:
    std::string unsortedFile() const {
        const std::string path = at("unsorted.rk5");
        if (!fs::exists(path)) test::WriteUnsortedCopy("two_storey_finished", path);
        return path;
    }

    test::TempFolder dir_{"rk_changes"};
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
        // The table build sorts the registers: the same records in another order.
        {"after Open, the input check", {S::New, S::OpenUnsorted, S::Check}, false},
        {"after Open, the check and a calculation", {S::New, S::OpenUnsorted, S::Check, S::Calculate}, false},
        {"after Open, two checks", {S::New, S::OpenUnsorted, S::Check, S::Check}, false},
        {"an edit, then the check", {S::New, S::OpenUnsorted, S::MoveWall, S::Check}, true},
        {"the check, then an edit", {S::New, S::OpenUnsorted, S::Check, S::MoveWall}, true},
        {"the check, an edit, a calculation", {S::New, S::OpenUnsorted, S::Check, S::MoveWall, S::Calculate}, true},
        {"the check, then Save", {S::New, S::OpenUnsorted, S::Check, S::Save}, false},
        {"a new project, a wall-less check", {S::New, S::Check}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        for (Step step : c.steps) s.run(step);
        EXPECT_EQ(s.changed(), c.changed);
    }
}

// The check really reorders the fixture's registers, and Save after it writes
// them in that order: the question ignores the order, the file keeps it.
TEST(ProjectChanges, TheCheckSortsTheRegistersAndSaveWritesTheirOrder) {
    Session s;
    s.run(Step::New);
    s.run(Step::OpenUnsorted);
    const auto opened = s.project().Plans;
    s.run(Step::Check);
    const auto checked = s.project().Plans;
    for (int storey : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            EXPECT_NE(checked[storey].Walls[d], opened[storey].Walls[d]) << storey << d;
            EXPECT_EQ(checked[storey].Walls[d].count, opened[storey].Walls[d].count);
        }
    EXPECT_FALSE(s.changed());
    s.run(Step::Save);
    GeneralItemsForm f = DefaultGeneralItemsForm();
    auto back = std::make_unique<Project>();
    OpenLoadedProject(*back, f, ReadProjectFile(s.at("plan.rk5")));
    for (int storey : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            EXPECT_EQ(back->Plans[storey].Walls[d], checked[storey].Walls[d]) << storey << d;
            EXPECT_EQ(back->Plans[storey].Openings[d], checked[storey].Openings[d]) << storey << d;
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
