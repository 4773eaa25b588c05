// The previous project file (.rk4): read into the current model, then saved
// in the current format.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/model/project_file.h"
#include "project_file_fixture.h"

namespace rk {
namespace {

using fixture::Cp932Bytes;
using fixture::ZeroLines;
constexpr auto kRk4 = ProjectFileFormat::Rk4;

// One register block: where it starts in each format, its first index, the
// last index the previous format holds, and the lines per record.
struct Block {
    int rk4Start, rk5Start, first, rk4Last, fields;
};

const std::vector<Block>& Blocks() {
    static const std::vector<Block> blocks = [] {
        std::vector<Block> b = {{205, 314, 1, 100, 6}, {805, 1514, 1, 100, 6}, {1405, 2714, 1, 100, 6}};
        // walls, openings, outer specs, partition specs, braces, mud walls:
        // 1FX, 1FY, 2FX, 2FY, reserved X, reserved Y
        const int rk4[6] = {2005, 4147, 6289, 8431, 10573, 12715};
        const int rk5[6] = {3914, 8156, 12398, 14540, 16682, 18824};
        for (int k = 0; k < 6; ++k) {
            const int size5 = k < 2 ? 707 : 357;
            for (int j = 0; j < 6; ++j) b.push_back({rk4[k] + j * 357, rk5[k] + j * size5, 0, 50, 7});
        }
        b.push_back({14857, 23108, 0, 50, 7});  // foundations X
        b.push_back({15214, 23465, 0, 50, 7});  // foundations Y
        b.push_back({15571, 23822, 0, 100, 7});  // footing stones
        for (int j = 0; j < 3; ++j) {
            b.push_back({16278 + j * 140, 25229 + j * 140, 1, 20, 7});  // required areas
            b.push_back({16698 + j * 140, 25649 + j * 140, 1, 20, 7});  // gravity
            b.push_back({17118 + j * 140, 26069 + j * 140, 1, 20, 7});  // floor specs
            b.push_back({17538 + j * 150, 26909 + j * 150, 1, 50, 3});  // room names
        }
        return b;
    }();
    return blocks;
}

// The previous format's capacity of count p (1..54).
int Rk4Capacity(int p) {
    if (p <= 3) return 100;   // columns
    if (p <= 41) return 50;   // line elements, foundations
    if (p == 42) return 100;  // footing stones
    if (p <= 51) return 20;   // rectangles
    return 50;                // room names
}

// An .rk4 file at the previous format's capacities: every integer field
// holds its own line number, room names "x<line>", "y<line>", "室<line>".
std::vector<std::string> FullRk4Lines() {
    auto lines = ZeroLines(kRk4);
    lines[2 - 1] = "旧邸";
    lines[133 - 1] = "1";
    lines[138 - 1] = "1";
    lines[139 - 1] = "9.9";  // item 139: into no control
    for (int p = 1; p <= 54; ++p) lines[size_t(150 + p - 1)] = std::to_string(Rk4Capacity(p));
    for (const Block& b : Blocks()) {
        for (int i = b.first; i <= b.rk4Last; ++i) {
            for (int f = 0; f < b.fields; ++f) {
                const int n = b.rk4Start + (i - b.first) * b.fields + f;
                std::string v = std::to_string(n);
                if (b.fields == 3) v = (f == 0 ? "x" : f == 1 ? "y" : "室") + v;
                lines[size_t(n - 1)] = v;
            }
        }
    }
    return lines;
}

TEST(ProjectFileV4, FullFileLoadsIntoTheCurrentModelAndSavesAsRk5) {
    const auto rk4 = FullRk4Lines();
    ASSERT_EQ(rk4.size(), size_t(kRk4LineCount));
    const LoadedProject f = ReadProjectBytes(Cp932Bytes(rk4), kRk4);
    EXPECT_EQ(f.format, kRk4);

    auto q = std::make_unique<Project>();
    GeneralItemsForm form;
    OpenLoadedProject(*q, form, f);
    EXPECT_EQ(q->StoreyCount, 1);
    EXPECT_EQ(q->GridModule, 940);
    EXPECT_EQ(form.Edit[2], "旧邸");
    EXPECT_EQ(q->GeneralItems[139], "9.9");
    for (int k = 151; k <= 250; ++k) EXPECT_EQ(q->GeneralItems[size_t(k)], "0") << k;

    // Items 139..220 go into no control: heights, slopes, eaves, U-3..U-12,
    // their boxes and the unit loads keep the window's start values.
    const GeneralItemsForm start = DefaultGeneralItemsForm();
    for (int n = 38; n <= 63; ++n) EXPECT_EQ(form.ComboBox[size_t(n)], start.ComboBox[size_t(n)]) << n;
    for (int n = 35; n <= 54; ++n) EXPECT_EQ(form.Edit[size_t(n)], start.Edit[size_t(n)]) << n;
    for (int n = 73; n <= 108; ++n) EXPECT_EQ(form.CheckBox[size_t(n)], start.CheckBox[size_t(n)]) << n;

    for (const StoreyRegisters* s : {&q->Plans[0], &q->Plans[1], &q->ReservedStoreySlot}) {
        EXPECT_EQ(s->Columns.count, 100);
        EXPECT_EQ(s->Walls[DirY].count, 50);
        EXPECT_EQ(s->Columns[101], TPlanColumn{});
        EXPECT_EQ(s->Columns[200], TPlanColumn{});
        EXPECT_EQ(s->Walls[DirX][51], TPlanSegment{});
        EXPECT_EQ(s->Openings[DirY][100], TPlanSegment{});
        for (int d = 0; d < 2; ++d) EXPECT_EQ(s->GableWalls[size_t(d)].count, 0);
        EXPECT_EQ(s->LiveLoadRects.count, 0);
    }
    EXPECT_EQ(q->FootingStones.count, 100);
    EXPECT_EQ(q->FootingStones[101], TPlanSegment{});

    // Saved in the current format, every value moves to its block's place;
    // what the previous format lacks is "0".
    SaveProjectToImages(*q, form);
    const auto rk5 = ProjectFileLines(*q);
    ASSERT_EQ(rk5.size(), size_t(kRk5LineCount));
    std::vector<std::string> expected(size_t(kRk5LineCount), "0");
    for (int p = 1; p <= 54; ++p) expected[size_t(250 + p - 1)] = rk4[size_t(150 + p - 1)];
    for (const Block& b : Blocks())
        for (int i = b.first; i <= b.rk4Last; ++i)
            for (int fld = 0; fld < b.fields; ++fld) {
                const int off = (i - b.first) * b.fields + fld;
                expected[size_t(b.rk5Start + off - 1)] = rk4[size_t(b.rk4Start + off - 1)];
            }
    for (int n = 251; n <= kRk5LineCount; ++n)
        if (rk5[size_t(n - 1)] != expected[size_t(n - 1)])
            ADD_FAILURE() << "line " << n << " holds " << rk5[size_t(n - 1)] << ", expected "
                          << expected[size_t(n - 1)];
    EXPECT_EQ(rk5[1], "旧邸");
}

TEST(ProjectFileV4, ReaderRefusals) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> change;
        size_t line;
        std::vector<std::string> messageParts;
    };
    const std::vector<Case> cases = {
        {"101 first-storey columns", [](auto& l) { l[151 - 1] = "101"; }, 151, {"１階柱", "101", "100"}},
        {"51 walls", [](auto& l) { l[154 - 1] = "51"; }, 154, {"１階X方向壁", "51", "50"}},
        {"101 footing stones", [](auto& l) { l[192 - 1] = "101"; }, 192, {"束石", "101", "100"}},
        {"a decimal point in a record field", [](auto& l) { l[2005 - 1] = "0.5"; }, 2005,
         {"2005行目: ''0.5'' は整数ではありません"}},
        {"the file ends after its 150 items", [](auto& l) { l.resize(150); }, 151,
         {"151行目: '''' は整数ではありません"}},
        {"the file ends before item 133", [](auto& l) { l.resize(100); }, 133, {"133行目: '''' は整数ではありません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lines = ZeroLines(kRk4);
        c.change(lines);
        try {
            ReadProjectBytes(Cp932Bytes(lines), kRk4);
            ADD_FAILURE() << "no error";
        } catch (const ProjectFileError& e) {
            EXPECT_EQ(e.line(), c.line);
            for (const auto& part : c.messageParts)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
}

// A current-format file opened as a previous-format one stops at line 151,
// the first count there and a height text in the current format.
TEST(ProjectFileV4, CurrentFormatFileOpenedAsPreviousStopsAtLine151) {
    auto p = std::make_unique<Project>();
    ClearProjectData(*p);
    SetGeneralItemDefaults(*p);
    GeneralItemsForm form = DefaultGeneralItemsForm();
    form.Edit[2] = "邸";
    SetComboText(form, 50, "0.3");  // item 151
    SaveProjectToImages(*p, form);
    try {
        ReadProjectBytes(Cp932Bytes(ProjectFileLines(*p)), kRk4);
        ADD_FAILURE() << "no error";
    } catch (const ProjectFileError& e) {
        EXPECT_EQ(std::string(e.what()), "151行目: ''0.3'' は整数ではありません");
    }
}

}  // namespace
}  // namespace rk
