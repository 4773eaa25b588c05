// Projects whose elements lie at the bounds of the coordinates Open accepts
// (-100000..100000): they open, calculate and draw. Under the sanitizers
// these runs show that no arithmetic on such coordinates overflows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/result_grids.h"
#include "core/model/project_file.h"
#include "exercise_project.h"
#include "golden_project.h"
#include "project_file_fixture.h"

namespace rk {
namespace {

using test::Calculated;

// Every cell of every result grid, as "form.grid[col,row]=text" lines.
std::vector<std::string> GridCells(const Project& p) {
    std::vector<std::string> cells;
    ForEachResultGrid(p.Grids, [&](const char* form, const char* name, const TextGrid& g) {
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                cells.push_back(std::string(form) + "." + name + "[" + std::to_string(c) + "," + std::to_string(r) +
                                "]=" + g.cell(c, r));
    });
    return cells;
}

// coordinates_at_bounds.rk5 is two_storey_finished.rk5 with two columns, a
// footing stone and a room name at the bounds. None of them enters the score
// run: the columns stand at no wall end (so no row takes their joint kind),
// the first storey's column extends only the column extent the views place
// their dimension lines by (x 100000), the second storey's lies left of
// x 0 and below y 1566, which the extents ignore; footing stones and room
// names enter no calculation. So every result grid is that of the fixture.
TEST(CoordinateRangeTest, ElementsAtTheBoundsLeaveTheScoreResultsAsTheyWere) {
    for (int32_t snow : {0, 1}) {
        SCOPED_TRACE(snow);
        const auto atBounds = Calculated("coordinates_at_bounds", snow);
        const auto plain = Calculated("two_storey_finished", snow);
        EXPECT_EQ(GridCells(*atBounds), GridCells(*plain));
        EXPECT_EQ(atBounds->Extents.ColumnsMaxX, 100000);
    }
}

// The golden files at the bounds through every calculation and drawing.
TEST(CoordinateRangeTest, GoldenFilesAtTheBoundsCalculateAndDraw) {
    for (const char* name : {"coordinates_at_bounds.rk5", "room_name_y_int_max.rk5"}) {
        SCOPED_TRACE(name);
        test::ExerciseProject(ReadProjectFile(test::Golden(name)));
    }
}

// two_storey_finished with every register filled to capacity: the records
// it has, then copies of them (their codes cycled) whose coordinates are at a
// bound, alternating so that the spans, areas and moments are as large as
// the range allows. The file is accepted, and every calculation and drawing
// runs on it.
TEST(CoordinateRangeTest, AFullPlanAtTheBoundsCalculatesAndDraws) {
    auto p = std::make_unique<Project>();
    GeneralItemsForm form = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, form, ReadProjectFile(test::Golden("two_storey_finished.rk5")));
    int k = 0;
    const auto bound = [&k] { return ++k % 3 == 0 ? kCoordMin : k % 3 == 1 ? kCoordMax : 72; };
    const auto fill = [&](auto& reg, auto&& place) {
        const int used = reg.count;
        for (int i = used + 1; i <= reg.capacity; ++i) {
            if (used > 0) reg[i] = reg[1 + (i - 1) % used];
            place(reg[i]);
        }
        reg.count = reg.capacity;
    };
    const auto segment = [&](auto& r) { r.X1 = bound(), r.Y1 = bound(), r.X2 = bound(), r.Y2 = bound(); };
    for (StoreyRegisters* s : {&p->Plans[0], &p->Plans[1]}) {
        fill(s->Columns, [&](TPlanColumn& c) { c.X = bound(), c.Y = bound(); });
        for (int d = 0; d < 2; ++d) {
            fill(s->Walls[d], segment), fill(s->Openings[d], segment), fill(s->OuterSpecs[d], segment);
            fill(s->PartitionSpecs[d], segment), fill(s->Braces[d], segment), fill(s->MudWalls[d], segment);
            fill(s->GableWalls[d], segment);
        }
        fill(s->ReqAreaRects, segment), fill(s->GravityRects, segment), fill(s->FloorSpecRects, segment);
        fill(s->LiveLoadRects, segment);
        fill(s->RoomNames, [&](TRoomName& n) { n.XText = IntToStr(bound()), n.YText = IntToStr(bound()); });
    }
    fill(p->Foundations[0], segment), fill(p->Foundations[1], segment), fill(p->FootingStones, segment);
    SaveProjectToImages(*p, form);
    const LoadedProject f = ReadProjectBytes(fixture::Cp932Bytes(ProjectFileLines(*p)), ProjectFileFormat::Rk5);
    EXPECT_TRUE(f.Registers == RegistersOf(*p));
    test::ExerciseProject(f);
}

}  // namespace
}  // namespace rk
