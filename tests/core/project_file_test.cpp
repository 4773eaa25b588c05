// The current project file (.rk5): the line layout, round trips, the checks
// of the reader and the failures of saving.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "core/model/project_file.h"
#include "core/text/cp932.h"
#include "core/text/linefile.h"
#include "project_file_fixture.h"
#include "temp_folder.h"

namespace rk {
namespace {

namespace fs = std::filesystem;
using fixture::Cp932Bytes;
using fixture::ZeroLines;
// Shorthand for the current format, passed to ZeroLines and ReadProjectBytes throughout; the
// previous format is always spelled out as ProjectFileFormat::Rk4 where a case uses it.
constexpr auto kRk5 = ProjectFileFormat::Rk5;

// The test's own folder, and how many entries it holds.
class TempDir : public test::TempFolder {
public:
    TempDir() : TempFolder("rk_pf") {}
    size_t EntryCount() const {
        // directory_iterator does not recurse, so a subfolder counts as one entry however much it
        // holds; the save-failure test depends on this when it expects exactly three entries.
        return static_cast<size_t>(std::distance(fs::directory_iterator(path()), fs::directory_iterator()));
    }
};

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF pairs and CP932 bytes exactly as stored, so tests can count line
    // ends and compare two saved files byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A project and window as after start-up or New.
std::unique_ptr<Project> NewProject(GeneralItemsForm& form) {
    // The steps run in a fixed order: data cleared, then the reserved storey slot, then the
    // general-item defaults, and the window form is reset last. The caller's form is overwritten
    // through the reference, so whatever it held before is lost.
    auto p = std::make_unique<Project>();
    ClearProjectData(*p);
    ClearReservedStoreySlot(*p);
    SetGeneralItemDefaults(*p);
    form = DefaultGeneralItemsForm();
    return p;
}

// Copies back exactly the four register groups that ProjectRegisters carries. A register set taken
// with RegistersOf and edited can then be written by ProjectFileLines without touching the general
// items.
void PutRegisters(Project& p, const ProjectRegisters& r) {
    p.Plans = r.Plans;
    p.ReservedStoreySlot = r.ReservedStoreySlot;
    p.Foundations = r.Foundations;
    p.FootingStones = r.FootingStones;
}

// The registers a file of "0" lines gives.
ProjectRegisters ZeroRegisters() {
    // Reading a line of "0" into a text field keeps the text "0" rather than an empty string. So
    // the registers read from a file of "0" lines differ from a default ProjectRegisters only in
    // the room names.
    ProjectRegisters r;
    // Room names are indexed from 1 up to capacity in both plans and the reserved slot; index 0 is
    // left at its default.
    for (StoreyRegisters* s : {&r.Plans[0], &r.Plans[1], &r.ReservedStoreySlot})
        for (int i = 1; i <= RoomNameRegister::capacity; ++i) s->RoomNames[i] = {"0", "0", "0"};
    return r;
}

using R = ProjectRegisters;
template <class T>
struct LayoutCase {
    // A label for SCOPED_TRACE, the 1-based file line the field must occupy, and an accessor that
    // returns a reference to that one field so it can be both written and expected.
    const char* what;
    int line;
    std::function<T&(R&)> field;
};

// Writes a marker into one field of an empty project and finds it on its
// line; puts the marker on that line of a "0" file and finds it in that
// field, with nothing else changed.
template <class T>
void CheckLayout(const std::vector<LayoutCase<T>>& cases, const T& marker, const std::string& markerText) {
    // Each case runs two independent directions. The write direction edits a fresh project and
    // inspects ProjectFileLines. The read direction edits a "0" file and compares the whole
    // register set, so a field read from the wrong line, or a neighbour also changed, fails the
    // equality.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " on line " + std::to_string(c.line));
        GeneralItemsForm form;
        auto p = NewProject(form);
        R regs = RegistersOf(*p);
        c.field(regs) = marker;
        PutRegisters(*p, regs);
        const auto lines = ProjectFileLines(*p);
        // The line count is asserted before indexing, so a short file stops the case rather than
        // reading past the vector.
        ASSERT_EQ(lines.size(), size_t(kRk5LineCount));
        // Only lines after the general items are checked, because the items hold defaults rather
        // than zeros in a new project. Every register line other than the case's own must still be
        // "0".
        for (int n = kRk5ItemCount + 1; n <= kRk5LineCount; ++n)
            if (lines[size_t(n - 1)] != (n == c.line ? markerText : "0"))
                ADD_FAILURE() << "line " << n << " holds " << lines[size_t(n - 1)];

        // Read direction: only the case's line differs from an all-"0" file.
        auto file = ZeroLines(kRk5);
        file[size_t(c.line - 1)] = markerText;
        const LoadedProject f = ReadProjectBytes(Cp932Bytes(file), kRk5);
        // The expectation starts from ZeroRegisters, not an empty set, because the room-name texts
        // read as "0" from the untouched lines.
        R expected = ZeroRegisters();
        c.field(expected) = marker;
        EXPECT_TRUE(f.Registers == expected);
    }
}

TEST(ProjectFile, EveryBlockAndCountIsOnItsLine) {
    std::vector<LayoutCase<int32_t>> fields = {
        {"Columns1F 1 X", 314, [](R& r) -> int32_t& { return r.Plans[0].Columns[1].X; }},
        {"Columns1F 200 Extra3", 1513, [](R& r) -> int32_t& { return r.Plans[0].Columns[200].Extra3; }},
        {"Columns2F 1 X", 1514, [](R& r) -> int32_t& { return r.Plans[1].Columns[1].X; }},
        {"columns reserved 1 X", 2714, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Columns[1].X; }},
        {"Walls1FX 0 X1", 3914, [](R& r) -> int32_t& { return r.Plans[0].Walls[DirX][0].X1; }},
        {"Walls1FX 2 Code1", 3932, [](R& r) -> int32_t& { return r.Plans[0].Walls[DirX][2].Code1; }},
        {"Walls1FY 0 X1", 4621, [](R& r) -> int32_t& { return r.Plans[0].Walls[DirY][0].X1; }},
        {"Walls2FX 0 X1", 5328, [](R& r) -> int32_t& { return r.Plans[1].Walls[DirX][0].X1; }},
        {"Walls2FY 0 X1", 6035, [](R& r) -> int32_t& { return r.Plans[1].Walls[DirY][0].X1; }},
        {"walls reserved X", 6742, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Walls[DirX][0].X1; }},
        {"walls reserved Y 100 mark", 8155,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.Walls[DirY][100].VacatedMark; }},
        {"Openings1FX", 8156, [](R& r) -> int32_t& { return r.Plans[0].Openings[DirX][0].X1; }},
        {"Openings1FY", 8863, [](R& r) -> int32_t& { return r.Plans[0].Openings[DirY][0].X1; }},
        {"openings reserved Y", 11691, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Openings[DirY][0].X1; }},
        {"OuterSpecs1FX", 12398, [](R& r) -> int32_t& { return r.Plans[0].OuterSpecs[DirX][0].X1; }},
        {"OuterSpecs2FY", 13469, [](R& r) -> int32_t& { return r.Plans[1].OuterSpecs[DirY][0].X1; }},
        {"outer specs reserved Y 50 mark", 14539,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.OuterSpecs[DirY][50].VacatedMark; }},
        {"PartitionSpecs1FX", 14540, [](R& r) -> int32_t& { return r.Plans[0].PartitionSpecs[DirX][0].X1; }},
        {"partition specs reserved X", 15968,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.PartitionSpecs[DirX][0].X1; }},
        {"Braces1FY", 17039, [](R& r) -> int32_t& { return r.Plans[0].Braces[DirY][0].X1; }},
        {"braces reserved Y", 18467, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Braces[DirY][0].X1; }},
        {"MudWalls2FX", 19538, [](R& r) -> int32_t& { return r.Plans[1].MudWalls[DirX][0].X1; }},
        {"GableWalls1FX", 20966, [](R& r) -> int32_t& { return r.Plans[0].GableWalls[DirX][0].X1; }},
        {"gable walls reserved Y", 22751,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.GableWalls[DirY][0].X1; }},
        {"Foundations1FX", 23108, [](R& r) -> int32_t& { return r.Foundations[DirX][0].X1; }},
        {"Foundations1FY", 23465, [](R& r) -> int32_t& { return r.Foundations[DirY][0].X1; }},
        {"FootingStones 0 X1", 23822, [](R& r) -> int32_t& { return r.FootingStones[0].X1; }},
        {"FootingStones 200 mark", 25228, [](R& r) -> int32_t& { return r.FootingStones[200].VacatedMark; }},
        {"ReqAreaRects1F 1 X1", 25229, [](R& r) -> int32_t& { return r.Plans[0].ReqAreaRects[1].X1; }},
        {"ReqAreaRects2F 1 X1", 25369, [](R& r) -> int32_t& { return r.Plans[1].ReqAreaRects[1].X1; }},
        {"req areas reserved", 25509, [](R& r) -> int32_t& { return r.ReservedStoreySlot.ReqAreaRects[1].X1; }},
        {"GravityRects1F", 25649, [](R& r) -> int32_t& { return r.Plans[0].GravityRects[1].X1; }},
        {"gravity reserved", 25929, [](R& r) -> int32_t& { return r.ReservedStoreySlot.GravityRects[1].X1; }},
        {"FloorSpecRects2F", 26209, [](R& r) -> int32_t& { return r.Plans[1].FloorSpecRects[1].X1; }},
        {"LiveLoadRects1F", 26489, [](R& r) -> int32_t& { return r.Plans[0].LiveLoadRects[1].X1; }},
        {"live loads reserved 20 Kind", 26908,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.LiveLoadRects[20].Kind; }},
    };
    // The marker is negative, nonzero and inside -100000..100000, so it cannot be mistaken for a
    // default and the coordinate range check on reading does not refuse it.
    CheckLayout<int32_t>(fields, -4242, "-4242");

    // Count lines sit between the general items and the records, from 251 to 313. Each register
    // has one count per storey slot, e.g. columns 1F on 251 and the reserved slot on 253.
    std::vector<LayoutCase<int32_t>> counts = {
        {"ColumnCount1F", 251, [](R& r) -> int32_t& { return r.Plans[0].Columns.count; }},
        {"columns reserved", 253, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Columns.count; }},
        {"WallCount1FY", 255, [](R& r) -> int32_t& { return r.Plans[0].Walls[DirY].count; }},
        {"openings reserved Y", 265, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Openings[DirY].count; }},
        {"OuterSpecCount1FX", 266, [](R& r) -> int32_t& { return r.Plans[0].OuterSpecs[DirX].count; }},
        {"PartitionSpecCount2FY", 275, [](R& r) -> int32_t& { return r.Plans[1].PartitionSpecs[DirY].count; }},
        {"braces reserved X", 282, [](R& r) -> int32_t& { return r.ReservedStoreySlot.Braces[DirX].count; }},
        {"MudWallCount1FX", 284, [](R& r) -> int32_t& { return r.Plans[0].MudWalls[DirX].count; }},
        {"FoundationCount1FY", 291, [](R& r) -> int32_t& { return r.Foundations[DirY].count; }},
        {"FootingStoneCount", 292, [](R& r) -> int32_t& { return r.FootingStones.count; }},
        {"req areas reserved", 295, [](R& r) -> int32_t& { return r.ReservedStoreySlot.ReqAreaRects.count; }},
        {"GravityRectCount1F", 296, [](R& r) -> int32_t& { return r.Plans[0].GravityRects.count; }},
        {"FloorSpecRectCount2F", 300, [](R& r) -> int32_t& { return r.Plans[1].FloorSpecRects.count; }},
        {"RoomNameCount1F", 302, [](R& r) -> int32_t& { return r.Plans[0].RoomNames.count; }},
        {"room names reserved", 304, [](R& r) -> int32_t& { return r.ReservedStoreySlot.RoomNames.count; }},
        {"LiveLoadRectCount1F", 305, [](R& r) -> int32_t& { return r.Plans[0].LiveLoadRects.count; }},
        {"live loads reserved", 307, [](R& r) -> int32_t& { return r.ReservedStoreySlot.LiveLoadRects.count; }},
        {"GableWallCount1FX", 308, [](R& r) -> int32_t& { return r.Plans[0].GableWalls[DirX].count; }},
        {"gable walls reserved Y", 313,
         [](R& r) -> int32_t& { return r.ReservedStoreySlot.GableWalls[DirY].count; }},
    };
    // A count of 7 is within every register's capacity, so the reader's capacity check does not
    // refuse it on the read direction.
    CheckLayout<int32_t>(counts, 7, "7");

    // Room-name records are three text lines each, with 50 per storey slot: record 1 XText on
    // 26909, record 50 Name on 26909 + 149 = 27058, and the next slot from 27059.
    std::vector<LayoutCase<std::string>> rooms = {
        {"RoomNames1F 1 XText", 26909, [](R& r) -> std::string& { return r.Plans[0].RoomNames[1].XText; }},
        {"RoomNames1F 50 Name", 27058, [](R& r) -> std::string& { return r.Plans[0].RoomNames[50].Name; }},
        {"RoomNames2F 1 XText", 27059, [](R& r) -> std::string& { return r.Plans[1].RoomNames[1].XText; }},
        {"room names reserved 1 XText", 27209,
         [](R& r) -> std::string& { return r.ReservedStoreySlot.RoomNames[1].XText; }},
        {"room names reserved 50 Name", 27358,
         [](R& r) -> std::string& { return r.ReservedStoreySlot.RoomNames[50].Name; }},
    };
    // A CP932-encodable text stands for itself on its line; text fields are written without
    // quoting or conversion.
    CheckLayout<std::string>(rooms, "和室", "和室");
}

// Starts from a new project with only the plan name edited, so every register line must come out
// as "0".
TEST(ProjectFile, NewProjectWithOnlyAPlanNameGivesAFileOfZeros) {
    GeneralItemsForm form;
    auto p = NewProject(form);
    form.Edit[2] = "山田邸";
    SaveProjectToImages(*p, form);
    const auto lines = ProjectFileLines(*p);
    ASSERT_EQ(lines.size(), size_t(kRk5LineCount));
    EXPECT_EQ(lines[1], "山田邸");
    // General item k is written on line k; GeneralItems is indexed from 1, so its index 0 never
    // reaches the file.
    for (int k = 1; k <= kRk5ItemCount; ++k) EXPECT_EQ(lines[size_t(k - 1)], p->GeneralItems[size_t(k)]) << k;
    // Items 221 to 250 are expected to be "0" in a new project.
    for (int k = 221; k <= 250; ++k) EXPECT_EQ(lines[size_t(k - 1)], "0") << k;
    for (int n = kRk5ItemCount + 1; n <= kRk5LineCount; ++n)
        if (lines[size_t(n - 1)] != "0") ADD_FAILURE() << "line " << n << " holds " << lines[size_t(n - 1)];
}

// A project with every register at capacity, saved, opened and saved again:
// registers and counts come back unchanged, the general items change only
// where the load rewrites them.
TEST(ProjectFile, RoundTripAtCapacityKeepsRegistersAndRewritesOnlyTheNamedItems) {
    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    // Filling every register to capacity exercises the largest file. StoreyCount is then set to 1
    // separately, so the round trip also checks that a storey count smaller than the filled plans
    // survives.
    fixture::FillAtCapacity(*p);
    p->StoreyCount = 1;
    form.Edit[2] = "～①邸";
    form.Edit[11] = "0";                           // area item 13
    form.Edit[31] = "0";                           // U-1 strength, item 134
    form.Edit[32] = "0";                           // U-1 stiffness, item 135
    form.MemoLines = {"方針A", "", "方針B"};       // items 5, 6, 7
    SetComboIndex(form, 37, 2);                    // grid 985
    SaveProjectToImages(*p, form);
    // Confirms the first save wrote the empty memo line as "0"; the changed-line table below
    // depends on it.
    ASSERT_EQ(p->GeneralItems[6], "0");
    const std::string path = dir / "a.rk5";
    WriteProjectFile(*p, path);

    const LoadedProject f = ReadProjectFile(path);
    auto q = std::make_unique<Project>();
    GeneralItemsForm form2;
    // Opens into a fresh project and form, so every checked value comes from the file and not from
    // leftover state.
    OpenLoadedProject(*q, form2, f);
    // Register equality covers all blocks and counts. The next lines spot-check a reserved count
    // at capacity and an empty room name that must come back empty, not as "0".
    EXPECT_TRUE(RegistersOf(*q) == RegistersOf(*p));
    EXPECT_EQ(q->ReservedStoreySlot.GableWalls[DirY].count, 50);
    EXPECT_EQ(q->Plans[1].RoomNames[7].Name, "");
    EXPECT_EQ(q->StoreyCount, 1);
    EXPECT_EQ(q->GridModule, 985);
    // Right after opening, the project's general items still equal what was saved; the changes
    // appear only when the reloaded form is saved again.
    EXPECT_EQ(q->GeneralItems, p->GeneralItems);
    EXPECT_EQ(form2.Edit[2], "～①邸");
    // The load formats the saved "0" of items 13 and 134 as "000.00" and "00.0", and the second
    // save writes those texts. Item 135 stays "0", so it is absent from the changed-line table.
    EXPECT_EQ(form2.Edit[11], "000.00");
    EXPECT_EQ(form2.Edit[31], "00.0");
    EXPECT_EQ(form2.Edit[32], "0");
    EXPECT_EQ(form2.MemoLines, (std::vector<std::string>{"方針A", "方針B"}));

    const auto first = ProjectFileLines(*p);
    SaveProjectToImages(*q, form2);
    const auto second = ProjectFileLines(*q);
    ASSERT_EQ(second.size(), first.size());
    // Line number to (first save, second save) for exactly the lines the load rewrites. Every
    // other line of the 27-thousand-odd must be identical in both saves.
    const std::map<int, std::pair<std::string, std::string>> changed = {
        {6, {"0", "方針B"}}, {7, {"方針B", "0"}}, {13, {"0", "000.00"}}, {134, {"0", "00.0"}}};
    for (int n = 1; n <= kRk5LineCount; ++n) {
        const auto& a = first[size_t(n - 1)];
        const auto& b = second[size_t(n - 1)];
        auto it = changed.find(n);
        if (it != changed.end()) {
            EXPECT_EQ(a, it->second.first) << n;
            EXPECT_EQ(b, it->second.second) << n;
        } else if (a != b) {
            ADD_FAILURE() << "line " << n << ": " << a << " became " << b;
        }
    }
}

// The reader on a file of "0" lines with one change.
TEST(ProjectFile, ReaderEdgeCases) {
    // Each case changes a file of "0" lines. Either it must load and pass its check, or it must
    // fail with a ProjectFileError on errorLine whose message contains every listed part.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> change;
        size_t errorLine;  // 0: the file loads
        std::vector<std::string> messageParts;
        std::function<void(const LoadedProject&)> check;
    };
    // The truncation cases show a missing line reads as an empty text. After 250 lines the first
    // count (251) fails. After 100 lines the failure is item 133 rather than 101, so items 101 to
    // 132 accept an empty text. 4294967297 is 2^32 + 1 and is refused, not wrapped to 1.
    const std::vector<Case> cases = {
        {"extra lines after the last are ignored",
         [](auto& l) { l.insert(l.end(), {"x", "1.5", ""}); }, 0, {},
         [](const LoadedProject& f) { EXPECT_TRUE(f.Registers == ZeroRegisters()); }},
        {"an empty room name reads back empty", [](auto& l) { l[26911 - 1] = ""; }, 0, {},
         [](const LoadedProject& f) { EXPECT_EQ(f.Registers.Plans[0].RoomNames[1].Name, ""); }},
        {"a count over zero records loads as written", [](auto& l) { l[255 - 1] = "5"; }, 0, {},
         [](const LoadedProject& f) { EXPECT_EQ(f.Registers.Plans[0].Walls[DirY].count, 5); }},
        {"a count at capacity loads", [](auto& l) { l[251 - 1] = "200"; }, 0, {},
         [](const LoadedProject& f) { EXPECT_EQ(f.Registers.Plans[0].Columns.count, 200); }},
        {"LF line ends load like CR LF", nullptr, 0, {}, nullptr},
        {"a decimal point in a record field", [](auto& l) { l[3914 - 1] = "1.5"; }, 3914,
         {"3914行目: ''1.5'' は整数ではありません"}, nullptr},
        {"an empty record field", [](auto& l) { l[20000 - 1] = ""; }, 20000,
         {"20000行目: '''' は整数ではありません"}, nullptr},
        {"the file ends after its 250 items", [](auto& l) { l.resize(250); }, 251,
         {"251行目: '''' は整数ではありません"}, nullptr},
        {"the file ends before item 133", [](auto& l) { l.resize(100); }, 133,
         {"133行目: '''' は整数ではありません"}, nullptr},
        {"the file ends inside the records", [](auto& l) { l.resize(5000); }, 5001,
         {"5001行目: '''' は整数ではありません"}, nullptr},
        {"item 138 not an integer", [](auto& l) { l[138 - 1] = "グリッド"; }, 138,
         {"138行目: ''グリッド'' は整数ではありません"}, nullptr},
        {"the first bad line is reported", [](auto& l) { l[9000 - 1] = "y", l[3914 - 1] = "x"; }, 3914,
         {"3914行目: ''x'' は整数ではありません"}, nullptr},
        {"a count beyond capacity", [](auto& l) { l[251 - 1] = "201"; }, 251, {"251行目", "１階柱", "201", "200"},
         nullptr},
        {"a negative count", [](auto& l) { l[313 - 1] = "-1"; }, 313, {"313行目", "妻壁", "-1", "50"}, nullptr},
        {"a long text is cut short in the message", [](auto& l) { l[3914 - 1] = std::string(300, '9') + "x"; },
         3914, {"3914行目: ''99999", "9…'' は整数ではありません"}, nullptr},
        {"a count beyond 32 bits", [](auto& l) { l[292 - 1] = "4294967297"; }, 292,
         {"292行目: ''4294967297'' は整数ではありません"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = ZeroLines(kRk5);
        // A null change marks the LF case. Only there are the CRs stripped from the bytes, leaving
        // bare LF line ends for the reader.
        if (c.change) c.change(lines);
        std::string bytes = Cp932Bytes(lines);
        if (!c.change) std::erase(bytes, '\r');
        if (c.errorLine == 0) {
            LoadedProject f = ReadProjectBytes(bytes, kRk5);
            if (c.check) c.check(f);
            continue;
        }
        try {
            ReadProjectBytes(bytes, kRk5);
            ADD_FAILURE() << "no error";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.line(), c.errorLine);
            const std::string msg = e.what();
            // rfind with position 0 matches only at the start, so this checks that the message
            // begins with the line number and its suffix.
            EXPECT_EQ(msg.rfind(std::to_string(c.errorLine) + "行目: ", 0), 0u) << msg;
            for (const auto& part : c.messageParts) EXPECT_NE(msg.find(part), std::string::npos) << msg;
        }
    }
}

// Open reads and checks before it touches anything: a damaged file leaves
// the open project and window as they were.
TEST(ProjectFile, DamagedFileLeavesTheOpenProjectUnchanged) {
    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    fixture::FillAtCapacity(*p);
    form.Edit[2] = "元の邸";
    SaveProjectToImages(*p, form);
    // The project is first given a good file on disk and its file name, so the failed opens below
    // can be checked against that name.
    p->ProjectFileName = dir / "good.rk5";
    WriteProjectFile(*p, p->ProjectFileName);
    const ProjectRegisters before = RegistersOf(*p);
    const auto itemsBefore = p->GeneralItems;
    const GeneralItemsForm formBefore = form;

    auto lines = ProjectFileLines(*p);
    lines[20000 - 1] = "12.0";
    const std::string bad = dir / "bad.rk5";
    {
        std::ofstream(bad, std::ios::binary) << Cp932Bytes(lines);
    }
    // The order inside the lambda matters. The file is read and checked completely before
    // OpenLoadedProject touches the project or form, and the file name is set last. A throw from
    // ReadProjectFile therefore leaves all three untouched.
    auto open = [&](const std::string& path) {
        const LoadedProject f = ReadProjectFile(path);
        OpenLoadedProject(*p, form, f);
        p->ProjectFileName = path;
    };
    EXPECT_THROW(open(bad), ProjectFileError);
    // A missing file fails as InOutError, a different type from the ProjectFileError of a damaged
    // one.
    EXPECT_THROW(open(dir / "missing.rk5"), InOutError);
    EXPECT_TRUE(RegistersOf(*p) == before);
    EXPECT_EQ(p->GeneralItems, itemsBefore);
    EXPECT_TRUE(form == formBefore);
    EXPECT_EQ(p->ProjectFileName, dir / "good.rk5");
}

TEST(ProjectFile, LineBreaksInsideTextsAreWrittenAsBlanks) {
    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    // Each CR and each LF becomes one blank, so "a\r\nb" gives "a  b" with two blanks, and a
    // trailing CR in a room name becomes a trailing blank.
    form.Edit[2] = "a\r\nb";
    form.Edit[3] = "c\nd";
    p->Plans[0].RoomNames[1].Name = "玄関\r";
    SaveProjectToImages(*p, form);
    const auto lines = ProjectFileLines(*p);
    ASSERT_GE(lines.size(), 26911u);
    EXPECT_EQ(lines[1], "a  b");
    EXPECT_EQ(lines[2], "c d");
    EXPECT_EQ(lines[26911 - 1], "玄関 ");

    const std::string path = dir / "a.rk5";
    WriteProjectFile(*p, path);
    const std::string bytes = ReadBytes(path);
    size_t crlf = 0, lf = 0;
    // lf counts every LF. crlf counts only those preceded by a CR. Both equal to the line count
    // means every line, the last included, ends with CR LF and no text left a bare LF.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') ++lf;
        if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
    EXPECT_EQ(lf, size_t(kRk5LineCount));
    EXPECT_EQ(crlf, size_t(kRk5LineCount));
    // The total CR count also equals the line count, so no CR from the edited texts survived
    // inside a line.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), kRk5LineCount);
    const LoadedProject f = ReadProjectFile(path);
    EXPECT_EQ(f.GeneralItems[2], "a  b");
    EXPECT_EQ(f.Registers.Plans[0].RoomNames[1].Name, "玄関 ");
}

// A text CP932 cannot hold is refused, naming the field, and nothing is written.
TEST(ProjectFile, TextWithoutCp932FormIsRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::function<void(Project&, GeneralItemsForm&)> put;
    };
    // Four UTF-8 bytes of one character with no CP932 form. It is placed in a plan name, address,
    // name, memo line and room name in turn.
    const std::string house = "\xF0\x9F\x8F\xA0";  // U+1F3E0, not in CP932
    const std::vector<Case> cases = {
        {"計画名", [&](Project&, GeneralItemsForm& f) { f.Edit[2] = "山田" + house; }},
        {"設計者住所", [&](Project&, GeneralItemsForm& f) { f.Edit[3] = house; }},
        {"氏名", [&](Project&, GeneralItemsForm& f) { f.Edit[4] = house; }},
        {"補強方針 3行目", [&](Project&, GeneralItemsForm& f) { f.MemoLines = {"a", "b", house}; }},
        {"２階室名 5", [&](Project& p, GeneralItemsForm&) { p.Plans[1].RoomNames[5].Name = house; }},
    };
    TempDir dir;
    // Every case writes to this same path, which already holds a valid file. A refused save must
    // leave its bytes unchanged.
    const std::string path = dir / "old.rk5";
    {
        GeneralItemsForm form;
        auto p = NewProject(form);
        form.Edit[2] = "旧";
        SaveProjectToImages(*p, form);
        WriteProjectFile(*p, path);
    }
    const std::string old = ReadBytes(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        GeneralItemsForm form;
        auto p = NewProject(form);
        form.Edit[2] = "新";
        c.put(*p, form);
        SaveProjectToImages(*p, form);
        try {
            WriteProjectFile(*p, path);
            ADD_FAILURE() << "saved";
        } catch (const EncodingError& e) {
            // The message must contain the case's field label, so the user can tell which text to
            // edit.
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadBytes(path), old);
        // One entry means the refused save left no partial or temporary file beside old.rk5.
        EXPECT_EQ(dir.EntryCount(), 1u);
    }
}

// Restores the file-size limit and SIGXFSZ when it goes out of scope.
class FileSizeLimit {
public:
    // The old limit is read before anything changes, so the destructor can restore both soft and
    // hard values. Only the soft limit is lowered here.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // test process, so the save's failure path can be observed.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Restores the limit before the handler, undoing the constructor's steps in reverse order.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    // The previous SIGXFSZ disposition returned by std::signal, restored on destruction.
    void (*oldHandler_)(int) = nullptr;
};

TEST(ProjectFile, FailedSaveRaisesInOutErrorAndKeepsTheOldFile) {
    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    form.Edit[2] = "邸";
    SaveProjectToImages(*p, form);
    const std::string path = dir / "old.rk5";
    WriteProjectFile(*p, path);
    const std::string old = ReadBytes(path);

    // Filling to capacity makes the file far larger than the 4096-byte limit used below, so the
    // write fails partway through.
    fixture::FillAtCapacity(*p);
    {
        std::ofstream(dir / "plain") << "x";
    }
    // The parent path runs through a regular file, so no file can be created there.
    EXPECT_THROW(WriteProjectFile(*p, dir / "plain/x.rk5"), InOutError);  // folder is a file
    fs::create_directories(dir.path() / "folder" / "inside");
    EXPECT_THROW(WriteProjectFile(*p, dir / "folder"), InOutError);       // target is a folder
    // The refused save must not remove or replace the folder that stood at the target path.
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder" / "inside"));
    {
        FileSizeLimit limit(4096);  // the disk fills up half-way
        EXPECT_THROW(WriteProjectFile(*p, path), InOutError);
    }
    // Root ignores folder permissions, so this case runs only for other users.
    if (::geteuid() != 0) {  // permissions do not hold for root
        // old.rk5 itself keeps its write permission; only the folder loses it. The expected
        // failure shows the save needs to create or rename entries in the folder, not just rewrite
        // the file in place.
        fs::permissions(dir.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        EXPECT_THROW(WriteProjectFile(*p, path), InOutError);
        // Owner write is given back so the checks below can run and the temporary folder can be
        // removed.
        fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    EXPECT_EQ(ReadBytes(path), old);
    // Each of the four failed saves above must have left old.rk5 unchanged and no extra entry in
    // the folder.
    EXPECT_EQ(dir.EntryCount(), 3u);  // old.rk5, plain, folder: no temporary file left
}

TEST(ProjectFile, NameWithWaveDashAndCircledDigitRoundTripsByteExactly) {
    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    form.Edit[2] = "～①邸";  // U+FF5E, U+2460: CP932 81 60, 87 40
    p->Plans[0].RoomNames[1].Name = "納戸～②";
    SaveProjectToImages(*p, form);
    const std::string a = dir / "a.rk5";
    WriteProjectFile(*p, a);
    const std::string bytes = ReadBytes(a);
    const size_t line2 = bytes.find("\r\n") + 2;
    // Eight bytes: the three two-byte characters of the plan name, then CR LF with nothing
    // between. This shows the wave dash and circled digit take the stated two-byte forms.
    EXPECT_EQ(bytes.substr(line2, 8), "\x81\x60\x87\x40\x93\x40\r\n");

    const LoadedProject f = ReadProjectFile(a);
    EXPECT_EQ(f.GeneralItems[2], "～①邸");
    EXPECT_EQ(f.Registers.Plans[0].RoomNames[1].Name, "納戸～②");
    auto q = std::make_unique<Project>();
    GeneralItemsForm form2;
    // The round trip runs through a fresh project and form. The second file must equal the first
    // byte for byte, so the texts come back to the same CP932 bytes after decoding and
    // re-encoding.
    OpenLoadedProject(*q, form2, f);
    SaveProjectToImages(*q, form2);
    const std::string b = dir / "b.rk5";
    WriteProjectFile(*q, b);
    EXPECT_EQ(ReadBytes(b), bytes);
}

// Bytes that are not CP932: a text reads them as "?" and the lines are
// reported, so the project opens and can be saved; a number refuses them.
TEST(ProjectFile, BytesThatAreNotCp932) {
    auto lines = ZeroLines(kRk5);
    lines[2 - 1] = "山田#邸";
    lines[26911 - 1] = "和室#";
    // The reader stops at the last line of the layout, so this line is never decoded and must not
    // appear in ReplacedLines.
    lines.push_back("#");  // after the last line: never read
    // "#" (never part of a two-byte character) marks where the bytes go.
    auto withBadBytes = [](std::string bytes) {
        // Each '#' is swapped for a three-byte sequence after CP932 encoding. Because '#' is
        // single-byte in CP932, the swap cannot split a character.
        for (size_t at; (at = bytes.find('#')) != std::string::npos;) bytes.replace(at, 1, "\x81\xFF\xFD");
        return bytes;
    };
    const LoadedProject f = ReadProjectBytes(withBadBytes(Cp932Bytes(lines)), kRk5);
    EXPECT_EQ(f.GeneralItems[2], "山田?邸");
    EXPECT_EQ(f.Registers.Plans[0].RoomNames[1].Name, "和室?");
    // The replaced lines are reported 1-based in file order, one entry per line.
    EXPECT_EQ(f.ReplacedLines, (std::vector<size_t>{2, 26911}));
    EXPECT_EQ(ReplacedCharactersMessage(f), "2行目、26911行目: 読めない文字を「?」に置き換えました");

    TempDir dir;
    GeneralItemsForm form;
    auto p = NewProject(form);
    OpenLoadedProject(*p, form, f);
    SaveProjectToImages(*p, form);
    const std::string path = dir / "saved.rk5";
    WriteProjectFile(*p, path);
    const LoadedProject again = ReadProjectFile(path);
    EXPECT_EQ(again.GeneralItems[2], "山田?邸");
    // After the save the "?" is an ordinary character on disk, so reading it again replaces
    // nothing and the message is empty.
    EXPECT_TRUE(again.ReplacedLines.empty());
    EXPECT_EQ(ReplacedCharactersMessage(again), "");

    // Many lines: ten by number, the rest counted.
    auto many = ZeroLines(kRk5);
    for (int k = 1; k <= 12; ++k) many[size_t(26911 + 3 * (k - 1) - 1)] = "#";
    EXPECT_EQ(ReplacedCharactersMessage(ReadProjectBytes(withBadBytes(Cp932Bytes(many)), kRk5)),
              "26911行目、26914行目、26917行目、26920行目、26923行目、26926行目、26929行目、26932行目、"
              "26935行目、26938行目 ほか 2 行: 読めない文字を「?」に置き換えました");

    // In a count or item 133 the "?" is no integer.
    for (size_t line : {251u, 133u, 3914u}) {
        auto bad = ZeroLines(kRk5);
        // A replaced character becomes "?" before the integer check, so "1?" fails in a count
        // (251), item 133 and a record field (3914) alike. The message shows the text with the
        // "?".
        bad[line - 1] = "1#";
        try {
            ReadProjectBytes(withBadBytes(Cp932Bytes(bad)), kRk5);
            ADD_FAILURE() << "no error on line " << line;
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.line(), line);
            EXPECT_EQ(std::string(e.what()), std::to_string(line) + "行目: ''1?'' は整数ではありません");
        }
    }
}

// A file saved as UTF-8 with a byte-order mark is refused on line 1, and a
// control character of the file is shown as "?" so the message keeps its tail.
TEST(ProjectFile, ByteOrderMarkAndControlCharactersInMessages) {
    const std::string bytes = Cp932Bytes(ZeroLines(kRk5));
    try {
        ReadProjectBytes("\xEF\xBB\xBF" + bytes, kRk5);
        ADD_FAILURE() << "no error";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(e.line(), 1u);
        EXPECT_EQ(std::string(e.what()).rfind("1行目: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("Shift-JIS のプロジェクトファイルではありません"), std::string::npos);
    }
    for (ProjectFileFormat format : {kRk5, ProjectFileFormat::Rk4}) {
        auto zeros = ZeroLines(format);
        zeros[251 - 1] = std::string("1\0\x1b", 3) + "2";
        // In the previous format the first integer line that is checked is 151, not 251. That case
        // puts the same text on both lines and expects the earlier one, 151, to be reported.
        const size_t line = format == kRk5 ? 251 : 151;
        if (format != kRk5) zeros[151 - 1] = zeros[251 - 1];
        try {
            ReadProjectBytes(Cp932Bytes(zeros), format);
            ADD_FAILURE() << "no error";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(std::string(e.what()), std::to_string(line) + "行目: ''1??2'' は整数ではありません");
        }
    }
}

// Element coordinates must lie within -100000..100000, bounds included, in
// every register and in every record of the index range (record 0 and the
// records above the count too); the codes, marks and room-name texts are
// taken as written. The message names the line, the register and record,
// the field and the value.
TEST(ProjectFile, CoordinatesOutsideTheRangeAreRefused) {
    struct Case {
        ProjectFileFormat format;
        int line;
        const char* text;
        const char* refusal;  // nullptr: the file loads
        std::function<bool(const ProjectRegisters&)> loaded;
    };
    // Shorthand for a current-format case that must be refused with exactly the given message.
    const auto refused = [](int line, const char* text, const char* refusal) {
        return Case{kRk5, line, text, refusal, nullptr};
    };
    const std::vector<Case> cases = {
        // Columns1F record 1: X on line 314, Y on 315, the joint kind on 316.
        {kRk5, 314, "100000", nullptr, [](const R& r) { return r.Plans[0].Columns[1].X == 100000; }},
        {kRk5, 315, "-100000", nullptr, [](const R& r) { return r.Plans[0].Columns[1].Y == -100000; }},
        refused(314, "100001", "314行目: １階柱 1 の X 座標 100001 は -100000 から 100000 までの範囲を外れています"),
        refused(315, "-100001", "315行目: １階柱 1 の Y 座標 -100001 は -100000 から 100000 までの範囲を外れています"),
        {kRk5, 316, "2147483647", nullptr, [](const R& r) { return r.Plans[0].Columns[1].JointKind == 2147483647; }},
        // Walls1FX from line 3914: record 0 (never used), then record 1 from 3921.
        refused(3914, "2147483647", "3914行目: １階X方向壁 0 の X1 座標 2147483647 は -100000 から 100000 までの範囲を外れています"),
        refused(3924, "-2147483648", "3924行目: １階X方向壁 1 の Y2 座標 -2147483648 は -100000 から 100000 までの範囲を外れています"),
        {kRk5, 3925, "-2147483648", nullptr, [](const R& r) { return r.Plans[0].Walls[DirX][1].Code1 == -2147483647 - 1; }},
        // The last gable-wall block (reserved Y, 22751): Y2 of record 50 on 22751 + 350 + 3.
        refused(23104, "100001", "23104行目: ３階（予備）Y方向妻壁 50 の Y2 座標 100001 は -100000 から 100000 までの範囲を外れています"),
        // Foundations1FY (23465), record 2: X1 on 23465 + 14.
        refused(23479, "-100001", "23479行目: １階Y方向基礎 2 の X1 座標 -100001 は -100000 から 100000 までの範囲を外れています"),
        // Footing stones (23822), record 200: X2 (unused by the plan) on 23822 + 1400 + 2.
        refused(25224, "100001", "25224行目: １階束石 200 の X2 座標 100001 は -100000 から 100000 までの範囲を外れています"),
        {kRk5, 25224, "100000", nullptr, [](const R& r) { return r.FootingStones[200].X2 == 100000; }},
        // LiveLoadRects2F (26629), record 20: Y2 on 26629 + 133 + 3, Kind on + 6.
        refused(26765, "100001", "26765行目: ２階積載荷重 20 の Y2 座標 100001 は -100000 から 100000 までの範囲を外れています"),
        {kRk5, 26768, "2147483647", nullptr, [](const R& r) { return r.Plans[1].LiveLoadRects[20].Kind == 2147483647; }},
        // Room-name positions are texts: RoomNames1F record 1 YText on 26910.
        {kRk5, 26910, "2147483647", nullptr, [](const R& r) { return r.Plans[0].RoomNames[1].YText == "2147483647"; }},
        // The previous format: Columns1F from 205, footing stones from 15571 (Y1 of record 100 on + 701).
        {ProjectFileFormat::Rk4, 205, "100001", "205行目: １階柱 1 の X 座標 100001 は -100000 から 100000 までの範囲を外れています",
         nullptr},
        {ProjectFileFormat::Rk4, 16272, "-100001",
         "16272行目: １階束石 100 の Y1 座標 -100001 は -100000 から 100000 までの範囲を外れています", nullptr},
        {ProjectFileFormat::Rk4, 16272, "-100000", nullptr, [](const R& r) { return r.FootingStones[100].Y1 == -100000; }},
    };
    // Each case changes one line of a "0" file in the case's own format. A refused case must
    // report that line and the raw text, and the message must match exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        auto lines = ZeroLines(c.format);
        lines[size_t(c.line - 1)] = c.text;
        if (!c.refusal) {
            const LoadedProject f = ReadProjectBytes(Cp932Bytes(lines), c.format);
            EXPECT_TRUE(c.loaded(f.Registers));
            continue;
        }
        try {
            ReadProjectBytes(Cp932Bytes(lines), c.format);
            ADD_FAILURE() << "no error";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.line(), size_t(c.line));
            // text() holds the line as read, not a formatted number, so the caller sees exactly
            // what the file contained.
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(std::string(e.what()), c.refusal);
        }
    }
    // The first line that does not fit is reported, in file order: a
    // coordinate before a text that is no integer, and the reverse.
    const auto refusal = [](const std::vector<std::string>& lines) {
        try {
            ReadProjectBytes(Cp932Bytes(lines), kRk5);
        } catch (const ProjectFileError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    auto lines = ZeroLines(kRk5);
    // Both lines are bad: the out-of-range coordinate on 3914 comes before the non-integer on
    // 5000, and it is the one reported.
    lines[3914 - 1] = "100001";
    lines[5000 - 1] = "x";
    EXPECT_EQ(refusal(lines).rfind("3914行目: １階X方向壁 0 の X1 座標 100001", 0), 0u) << refusal(lines);
    // Now the non-integer comes first, on 3914, and the out-of-range coordinate follows on 3915.
    // The non-integer is reported, so integer parsing and range checking follow file order
    // together rather than in two passes.
    lines[3914 - 1] = "1.5";
    lines[3915 - 1] = "100001";
    EXPECT_EQ(refusal(lines), "3914行目: ''1.5'' は整数ではありません");
}

// A room name's position text is a coordinate only when it is an integer
// within the range.
TEST(ProjectFile, RoomNamePositionTexts) {
    // Texts on both sides of each bound, 32-bit extremes, a value beyond 32 bits, a decimal, an
    // empty text and a word. A leading blank is accepted, as " 36" shows.
    const struct {
        const char* text;
        bool coordinate;
        int32_t value;
    } cases[] = {{"0", true, 0},          {"100000", true, 100000},  {"-100000", true, -100000},
                 {" 36", true, 36},       {"100001", false, 0},      {"-100001", false, 0},
                 {"2147483647", false, 0}, {"-2147483648", false, 0}, {"4294967297", false, 0},
                 {"36.5", false, 0},      {"", false, 0},            {"x", false, 0}};
    for (const auto& c : cases) {
        int32_t v = -7;
        EXPECT_EQ(TryCoordText(c.text, v), c.coordinate) << c.text;
        EXPECT_EQ(v, c.coordinate ? c.value : -7) << c.text;
    }
}

// A plan name names its project file (plan name + ".rk5"). A folder
// separator is refused wherever the name is used; the save without a dialog
// also refuses a name that would be a hidden file (a leading ".") and one
// with a control character of C0 (U+0000..U+001F), DEL or C1
// (U+0080..U+009F).
TEST(ProjectFile, PlanNamesThatCannotNameTheProjectFile) {
    struct Case {
        std::string plan;
        bool inDialog, withoutDialog;
    };
    // The dialog refuses only folder separators, slash and backslash alike. The save without a
    // dialog also refuses a leading dot ("." and ".." included) and control characters. A dot
    // after the first character, or after a blank, is accepted in both.
    const Case cases[] = {
        {"山田邸", true, true},
        {"山田邸 2024.改", true, true},    // a dot inside or at the end, blanks
        {"山田邸.", true, true},
        {" .山田邸", true, true},          // the dot is not the first character
        {"a/b", false, false},
        {"a\\b", false, false},
        {"/", false, false},
        {".山田邸", true, false},
        {".", true, false},
        {"..", true, false},
        {".rk5", true, false},
        {std::string("a\0b", 3), true, false},
        {"a\tb", true, false},
        {"a\nb", true, false},
        {"a\x1F", true, false},           // the last of C0
        {"a\x7F", true, false},           // DEL
        {"a\xC2\x80", true, false},       // U+0080, the first of C1
        {"a\xC2\x85" "b", true, false},  // U+0085 (NEL)
        {"a\xC2\x9F", true, false},       // U+009F, the last of C1
        {"a\xC2\xA0" "b", true, true},   // U+00A0, a no-break space: printable
        {"a\xC3\x80", true, true},        // U+00C0 (À): its second byte is no C1
        {"邸\xE2\x80\x80", true, true},   // U+2000: the bytes 0x80 after 0xE2 are no C1
    };
    // PrintToString shows the NUL and other control bytes readably in the trace, where the raw
    // string would be cut or garbled.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.plan));
        EXPECT_EQ(PlanNameCanNameFile(c.plan, PlanNameUse::SaveDialog), c.inDialog);
        EXPECT_EQ(PlanNameCanNameFile(c.plan, PlanNameUse::SaveWithoutDialog), c.withoutDialog);
    }
}

}  // namespace
}  // namespace rk
